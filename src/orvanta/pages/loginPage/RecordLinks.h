#pragma once

#include "content/PageData.h"

namespace orvanta {

/// What a list takes to show records: one link for each, which carries it.
template <class M>
SharedPage pageOfRecords(const Models<M>& records)
{
    auto page = std::make_shared<PageData>();
    for (const auto& record : records)
        page->links1.emplace_back(std::make_shared<LinkData>())->dynamicData = record;
    return page;
}

} // namespace orvanta
