#include "service/webService/webCallers/DraftRequests.h"

namespace orvanta {

bool WholeLetterRequest::accepts(const List& pureData) const
{
    const auto* letter = firstValue(pureData).as<Record>();
    return letter && !letter->empty();
}

void WholeLetterRequest::manageData(const List& pureData)
{
    RecordRequest::manageData(pureData);
    if (!data)
        data = std::make_shared<LetterDetailModel>();
    if (!data->Letter)
        data->Letter = std::make_shared<LetterModel>();
    if (!data->Attachments)
        data->Attachments.emplace();
    if (!data->Relations)
        data->Relations.emplace();
}

void SubmitLetterRequest::load(const LetterDetailModel& sendMailModel, bool stayInInbox, bool followup)
{
    Record letter = sendMailModel.toServerRecord();
    if (sendMailModel.Letter && sendMailModel.Letter->LetterTemplateId.toNumber() < 0) {
        Record header = sendMailModel.Letter->toServerRecord();
        header.set("LetterTemplateId", nullptr);
        letter.set("Letter", std::move(header));
    }
    loadParams(withSession(std::move(letter), stayInInbox, followup));
}

void GetLetterTemplateFileReq::manageData(const List& pureData)
{
    const auto* content = firstValue(pureData)[u"Content"].as<QByteArray>();
    data = makeBytes(content ? *content : QByteArray());
}

} // namespace orvanta
