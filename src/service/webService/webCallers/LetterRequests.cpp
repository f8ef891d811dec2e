#include "service/webService/webCallers/LetterRequests.h"

#include "content/PageData.h"

namespace orvanta {

SharedPage GetLetterReferReq::pageData() const
{
    auto page = std::make_shared<PageData>();
    for (const auto& row : data)
        page->links1.push_back(row->linkdata());
    return page;
}

} // namespace orvanta
