#pragma once

#include "orvanta/pages/erja/ErjaManager.h"

namespace orvanta {

/// What a group's row asks of the referral page, or its options menu of the row. Always bubbles.
class RefferEvent : public Event {
public:
    /// `contentId` is the group's number.
    static constexpr EventType REFFER_ADD_RECEIVER = "REFFER_ADD_RECEIVER";
    /// `receiver` is the record that has left its row.
    static constexpr EventType REFFER_DELETE_RECEIVER = "REFFER_DELETE_RECEIVER";
    /// `receiver` is the group's first record.
    static constexpr EventType REFFER_DELETE_REFFER = "REFFER_DELETE_REFFER";

    static constexpr EventType REFFER_CHANGE_COPY_TYPE = "REFFER_CHANGE_COPY_TYPE";
    static constexpr EventType REFFER_CHANGE_CONFIDENTIAL = "REFFER_CHANGE_CONFIDENTIAL";
    static constexpr EventType REFFER_CHANGE_SEND_TYPE = "REFFER_CHANGE_SEND_TYPE";
    static constexpr EventType REFFER_CHANGE_REFFER_TYPE = "REFFER_CHANGE_REFFER_TYPE";
    static constexpr EventType REFFER_CHANGE_ANSWER_DATE = "REFFER_CHANGE_ANSWER_DATE";

    explicit RefferEvent(EventType type, bool updateInstantly = false, int ContentId = -1,
                         SharedReceiver Receiver = nullptr)
        : Event(type, true), update(updateInstantly), contentId(ContentId), receiver(std::move(Receiver))
    {
    }

    bool update;
    int contentId;
    SharedReceiver receiver;
};

} // namespace orvanta
