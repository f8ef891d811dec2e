#pragma once

#include "controls/popForm/PopSkin.h"

namespace orvanta {

/// The layer of messages, waits and pickers. It lies above PopMenu1, and grows for tall content.
/// The static operations act on its one instance, and do nothing while there is none.
class PopMenu2 : public PopSkin {
public:
    /// See PopMenu::popUp2().
    static void popUp(const QString& title = {}, PopMenuTypes type = {}, const PopMenuContent& content = {},
                      qint64 closeOnTime = 0, PopAnswer onButtonSelects = {});
    static void close();
    static bool isOpen() { return ME2 && ME2->show; }
    static quint64 dialogsOpened() { return dialogsOpened_; }
    /// Only while the instance exists.
    static PopMenuDispatcher& popDispatcher() { return ME2->PopMenu::popDispatcher; }

    static inline Weak<PopMenu2> ME2;

protected:
    void init() override;

private:
    void rise(double distance);
    void growForContent();

    static inline quint64 dialogsOpened_ = 0;
};

} // namespace orvanta
