#pragma once

#include "controls/displayPages/LinkItem.h"

namespace orvanta {

/// One receiver of a group. Its delete button sends a page request with the row's link, which the group intercepts.
class ReceiverListItem : public LinkItem {
public:
    ReceiverListItem() : LinkItem(true) {}

    void setUp(const SharedLink& linkData) override;
};

} // namespace orvanta
