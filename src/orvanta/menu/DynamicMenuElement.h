#pragma once

#include "controls/displayPages/LinkItem.h"

namespace orvanta {

class FolderCount;
class TextField;

/// An entry of the drawer: its link's name, followed by the number of unread letters when there are any.
class DynamicMenuElement : public LinkItem {
public:
    void setUp(const SharedLink& linkData) override;
    /// With `withSound`, a folder that holds more letters than at the last call sounds the in-tray's tone.
    void setUp2(const FolderCount& folderCount, bool withSound = true);

protected:
    void init() override;

private:
    void showUnread(quint32 count);

    TextField* titleField_ = nullptr;
    QString myTitleStr_;
    std::optional<qint32> lastCount_;
    std::optional<quint32> shownUnread_;
};

/// The looks of a top entry and of a folder under one.
class DynamicMenuElement_1 : public DynamicMenuElement {};
class DynamicMenuElement_2 : public DynamicMenuElement {};

} // namespace orvanta
