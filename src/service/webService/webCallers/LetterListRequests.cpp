#include "service/webService/webCallers/LetterListRequests.h"

namespace orvanta {

LetterListRequest::LetterListRequest(QString className, QString operation, Policy policy, By by, Box box)
    : PagedRequest(std::move(className), std::move(operation), policy), by_(by), box_(box)
{
}

void LetterListRequest::load(std::optional<quint32> id, quint32 pageIndex, quint32 pageSize)
{
    // The operations by folder take two more arguments, which the client never uses.
    loadParams(by_ == By::Folder ? withSession(id, pageIndex, pageSize, nullptr, nullptr)
                                 : withSession(id, pageIndex, pageSize));
}

void LetterListRequest::manageData(const List& pureData)
{
    PagedRequest::manageData(pureData);
    for (const auto& row : data)
        row->isLoadedFromSentBox = box_ == Box::Sent;
}

void LetterSearchRequest::manageData(const List& pureData)
{
    PagedRequest::manageData(pureData);
    for (const auto& row : data)
        row->isLoadedBySearch = true;
}

void GetInboxModel::manageData(const List& pureData)
{
    RecordRequest::manageData(pureData);
    if (!data)
        data = std::make_shared<InboxModel>();
}

} // namespace orvanta
