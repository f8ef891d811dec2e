#pragma once

#include "controls/displayPages/DynamicLinks.h"

namespace orvanta {

/// The counters of the desk page. The list is as tall as its rows, which move only with the page.
class ItemsLists : public DynamicLinks {
public:
    void setUp(const SharedPage& pageData) override;

protected:
    void init() override;
};

} // namespace orvanta
