#pragma once

#include "content/PageContentBaseClass.h"
#include "orvanta/pages/erja/ErjaManager.h"

namespace orvanta {

class DynamicLinks;
class GetReferReceiverContactReq;
class PopMenuEvent;
class RefferEvent;

/// The referral page: the groups of ErjaManager::refers, newest first, above a bar that adds a group and sends.
class ErjaPageFull : public PageContentBaseClass {
public:
    void setUp(const SharedPage& pageData) override;

protected:
    void init() override;

private:
    void rebuildList();
    void addGroup();
    void askToDeleteGroup(const RefferEvent& request);
    void deleteGroup();

    void pickReceiver(const RefferEvent& request);
    void waitForContacts(const QString& searchText);
    void showContacts();
    void addReceiver(const PopMenuEvent& choice);

    void send(bool andMoveIt);
    void goBack();

    /// Part of the list's page id. The list keeps its scroll position for as long as that stays the same.
    static inline quint32 erjaPageId = 0;

    Clip* bar_ = nullptr;
    DynamicLinks* list_ = nullptr;
    std::shared_ptr<GetReferReceiverContactReq> service_GetReferReceiverContactReq;
    /// The number of the group that a receiver is being picked for.
    qint32 selectedRefferCode = -1;
    /// The first record of the group that the user is asked about.
    SharedReceiver removeThisReffer;
};

} // namespace orvanta
