#include "service/webService/AnswerRules.h"

#include "base/Constants.h"
#include "content/Lang.h"
#include "platform/device/Log.h"

namespace orvanta {

namespace {

using soap::XmlNode;

/// In an answer that the description does not type, these are lists even when they stand alone.
const QStringList listElementNames{"EmployeePositionModel", "InboxModel"};
const QStringList loginProblemTexts{"Ticket Is not Valid", "FailedAuthentication", "تعریف نشده است"};

WebEvent result(List answer)
{
    return WebEvent(WebEvent::RESULT, std::move(answer));
}

WebEvent failure(quint32 code, const QString& hint = {})
{
    return WebEvent(WebEvent::NO_CONNECTTION, {}, CallToken::None, code, hint);
}

Value rawValue(const XmlNode& element)
{
    if (element.children.empty() || !element.text.isEmpty())
        return element.text;
    std::map<QString, List> byName;
    for (const XmlNode& child : element.children)
        byName[child.name].push_back(rawValue(child));
    Record record;
    for (const XmlNode& child : element.children) {
        List values = std::exchange(byName[child.name], {});
        if (values.size() == 1 && !listElementNames.contains(child.name))
            record.append(child.name, std::move(values.front()));
        else if (!values.empty())
            record.append(child.name, std::move(values));
    }
    return record;
}

WebEvent eventOf(const soap::NoAnswer& none)
{
    WebEvent lost = failure(WebEvent::error_connection_problem);
    lost.unreached = none.unreached;
    return lost;
}

/// The server answered, but with nothing it could have meant: asking again would bring the same, and no stored answer
/// may stand in for it. What the user reads says which of the two it was.
WebEvent eventOf(const soap::Unreadable& answer)
{
    constexpr qint64 megabyte = 1 << 20;
    WebEvent refused =
        failure(WebEvent::error_connection_problem,
                answer.limitBytes > 0 ? Lang::t("answer_too_large").arg((answer.limitBytes + megabyte - 1) / megabyte)
                                      : Lang::t("answer_unreadable"));
    refused.failure = Failure::refusal;
    return refused;
}

WebEvent eventOf(const Value& answer)
{
    if (answer.isNull()) {
        trace("The server answered with no value");
        return result({});
    }
    if (answer == false)
        return failure(WebEvent::error_not_done);
    return result(answer.is<List>() ? answer.items() : List(1, answer));
}

WebEvent eventOf(const XmlNode& wrapper)
{
    if (wrapper.children.empty())
        return failure(WebEvent::error_loginProblem);
    const Value answer = rawValue(wrapper.children.front());
    const auto* record = answer.as<Record>();
    const bool isList = record && record->size() == 1 && record->begin()->second.is<List>();
    return result(isList ? record->begin()->second.items() : List(1, answer));
}

/// The user reads the detail's own words, or else the fault's reason; the code and any markup only reach the search
/// for a login problem. What this client refused to send is told in the user's language; its cause went to the log.
WebEvent eventOf(const soap::Fault& fault)
{
    // A call that this client would not send never reached the server, and sending it again cannot help.
    if (fault.raisedHere) {
        WebEvent refused = failure(WebEvent::error_connection_problem, Lang::t("server_activity_problem"));
        refused.failure = Failure::refusal;
        refused.unreached = true;
        return refused;
    }
    const QString fullText = QStringList{fault.reason, fault.code, fault.detail}.join(u'\n');
    if (std::ranges::any_of(loginProblemTexts, [&](const QString& text) { return fullText.contains(text); }))
        return failure(WebEvent::error_loginProblem, fault.detailText);
    WebEvent refusal =
        failure(WebEvent::error_connection_problem,
                fault.detailText.isEmpty() && Constants::prompt_server_errors ? fault.reason : fault.detailText);
    refusal.failure = Failure::refusal;
    return refusal;
}

} // namespace

WebEvent eventOfOutcome(const soap::Outcome& outcome, CallToken token)
{
    WebEvent event = std::visit([](const auto& kind) { return eventOf(kind); }, outcome);
    event.token = token;
    return event;
}

} // namespace orvanta
