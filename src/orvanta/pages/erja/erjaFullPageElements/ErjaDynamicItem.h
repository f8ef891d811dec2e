#pragma once

#include "controls/displayPages/LinkItem.h"
#include "orvanta/pages/erja/erjaFullPageElements/GroupNote.h"

namespace orvanta {

class AppEventContent;
class DynamicLinks;
class RefferOptionMenu;

/// One group of the referral page: its receivers, its options and its note. Its link carries the group's Receivers.
///
/// It starts as tall as its list shows, and grows with its receivers and its options menu.
class ErjaDynamicItem : public LinkItem {
public:
    ErjaDynamicItem() : LinkItem(true, false) {}

    void setUp(const SharedLink& linkData) override;
    double height() const override { return background_->height(); }

protected:
    void init() override;

private:
    void fitToList();
    void layOut();
    void reportHeight();

    void listen();
    void askForReceiver();
    void showReceivers();
    void removeReceiver(AppEventContent& request);
    void showOptions(const RefferEvent& change);
    void loadSendTypes();
    void offerSendTypes();
    void stopListening();

    std::shared_ptr<Receivers> myData;
    /// The group's first record, which holds its settings and its note.
    SharedReceiver refferInfo;

    DisplayObject* background_ = nullptr;
    DynamicLinks* receivers_ = nullptr;
    RefferOptionMenu* options_ = nullptr;
    std::optional<GroupNote> note_;
    double designedListHeight_ = 0;
    /// How far the receivers, and they and the menu together, have pushed down what lies below them.
    double listGrowth_ = 0;
    double growth_ = 0;
};

} // namespace orvanta
