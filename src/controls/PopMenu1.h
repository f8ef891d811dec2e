#pragma once

#include "controls/popForm/PopSkin.h"

namespace orvanta {

/// The layer of dialogs, choosers and forms.
/// The static operations act on its one instance, and do nothing while there is none.
class PopMenu1 : public PopSkin {
public:
    /// See PopMenu::popUp2().
    static void popUp(const QString& title = {}, PopMenuTypes type = {}, const PopMenuContent& content = {},
                      qint64 closeOnTime = 0, PopAnswer onButtonSelects = {});
    static void close();
    static bool isOpen() { return ME1 && ME1->show; }
    /// Only while the instance exists.
    static PopMenuDispatcher& popDispatcher() { return ME1->PopMenu::popDispatcher; }

    static inline Weak<PopMenu1> ME1;

protected:
    void init() override;
};

} // namespace orvanta
