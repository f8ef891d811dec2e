/*
 * Finds letters in the boxes of the calling position, either by one text or by a set of criteria.
 * Both operations give search a test on a letter; search walks the boxes, keeps one row per
 * letter, sorts by date and returns the requested page. Criteria reads the request's criteria once
 * and must pass a letter on all of them, without letting hidden referrals, unreadable notes or
 * masked receivers influence the result.
 */
#include "server/Text.h"
#include "server/operations/Records.h"
#include "server/operations/Request.h"

#include <QSet>

namespace orvanta::server {
namespace {

/// One row for each letter that passes, from the first box that holds it.
QVariant search(const Request& request, const std::function<bool(const Letter&)>& passes)
{
    QList<Row> found;
    QSet<int> seen;
    // The order decides which row stands for a letter held in several boxes: one in both Inbox and
    // Archive is shown by its Inbox row.
    for (const Box box : {Box::Inbox, Box::SentItem, Box::Draft, Box::PersonalArchive, Box::Archive}) {
        for (const Row& row : request.office.rowsIn(request.position, box)) {
            if (!seen.contains(row.letter) && passes(request.office.state.letters.value(row.letter)))
                found << row;
            // Marked even when the letter failed, so that it is not tested again in a later box.
            seen << row.letter;
        }
    }
    // Newest first; rows of equal date keep the order of the boxes.
    std::ranges::stable_sort(found, std::greater(), &Row::date);
    return request.pageOfRows(found);
}

QVariant searchByText(const Request& request)
{
    return search(request, [&](const Letter& letter) {
        // The fields are matched as one text, with line breaks keeping the end of one apart from
        // the start of the next.
        const QStringList texts{letter.subject(), letter.number, QString::number(letter.id),
                                letter.header["ContactNameSender"].toString(), request.office.textOf(letter)};
        return matches(texts.join('\n'), request.text("searchText"));
    });
}

/// An AdvancedSearchModel. A criterion that is nil, "", 0 or "None" lets everything pass.
class Criteria {
public:
    explicit Criteria(const Request& request) : request_(request), values_(request.arguments["criteria"].toMap()) {}

    bool passes(const Letter& letter) const
    {
        QStringList attachments;
        for (const Document& attachment : letter.attachments)
            attachments << attachment.name;
        return holds("Subject", letter.subject()) && holds("LetterNumber", letter.number) &&
               holds("LetterBody", request_.office.textOf(letter)) && holds("LetterAttach", attachments.join('\n')) &&
               is("LetterId", letter.id) && is("LetterSender", letter.header["LetterSenderCode"]) &&
               is("SecretariatToSecretariatFormatId", letter.header["SecretariatToSecretariatFormatId"]) &&
               is("LetterType", letterType(request_.office, letter)) &&
               between("StartLetterDate", "EndLetterDate", letter.isDraft() ? letter.created : letter.sent) &&
               between("StartCreateLetterDate", "EndCreateLetterDate", letter.created) &&
               between("StartLetterSend", "EndLetterSend", letter.sent) && receiversPass(letter) &&
               historyPasses(letter);
    }

private:
    // Without this, searching by receiver would reveal a blind copy to people other than the
    // creator.
    bool isMasked(const Letter& letter, const QVariantMap& receiver) const
    {
        return receiver["CopyTypeKind"] == "BlindCarbonCopy" && letter.creator != request_.position;
    }

    bool receiversPass(const Letter& letter) const
    {
        // Needed for letters with no receivers, or none unmasked: any_of over them is false even
        // when no receiver was asked for.
        return !isSet("LetterFirstReceiver") ||
               std::ranges::any_of(records(letter.receivers), [&](const auto& receiver) {
                   return !isMasked(letter, receiver) && is("LetterFirstReceiver", receiver["Code"]);
               });
    }

    // One and the same referral has to meet all the history criteria; a sender found in one step
    // and a receiver in another do not add up to a match.
    bool historyPasses(const Letter& letter) const
    {
        const Directory& directory = request_.office.directory;
        QList<Referral> history = request_.office.referrals(letter.referrals);
        history.removeIf([&](const Referral& referral) { return referral.isHiddenFrom(request_.position); });
        // An empty referral passes exactly when nothing is asked of the history.
        history << Referral();
        return std::ranges::any_of(history, [&](const Referral& step) {
            return is("ReferSender", directory.contact(step.sender).code()) &&
                   is("ReferReceiver", directory.contact(step.receiver).code()) &&
                   holds("ReferText", step.isReadableBy(request_.position) ? step.text : QString()) &&
                   is("LetterReferTypeId", step.type) && is("ReferCopyType", step.copyKind) &&
                   between("StartReferSend", "EndReferSend", step.date) &&
                   between("StartReceiveRefer", "EndReferReceive", step.date);
        });
    }

    // A missing criterion reads as "" and is therefore not set.
    bool isSet(const QString& name) const { return !QStringList{"", "0", "None"}.contains(values_[name].toString()); }
    bool is(const QString& name, const QVariant& value) const
    {
        // Both sides are compared as strings, so the number 5 equals "5" whichever type the client
        // sent.
        return !isSet(name) || values_[name].toString() == value.toString();
    }
    // Skips isSet and hands the value to matches as it is, so "0" is a text to look for here.
    bool holds(const QString& name, const QString& text) const { return matches(text, values_[name].toString()); }
    // Both ends are inclusive and a missing end is open. An end of 00:00 leaves out the later
    // hours of that day.
    bool between(const QString& startName, const QString& endName, const QDateTime& moment) const
    {
        const QDateTime start = values_[startName].toDateTime();
        const QDateTime end = values_[endName].toDateTime();
        // Something without a date, such as a letter not yet sent, passes only if neither end is
        // given.
        if (!moment.isValid())
            return !start.isValid() && !end.isValid();
        return (!start.isValid() || start <= moment) && (!end.isValid() || moment <= end);
    }

    // Held by reference, so the request has to outlive the criteria.
    const Request& request_;
    const QVariantMap values_;
};

QVariant searchByFields(const Request& request)
{
    const Criteria criteria(request);
    return search(request, [&](const Letter& letter) { return criteria.passes(letter); });
}

} // namespace

void addSearchOperations(Handlers& handlers)
{
    handlers.queries["AdvancedStringSearchInbox"] = searchByText;
    handlers.queries["AdvancedSearchInbox"] = searchByFields;
}

} // namespace orvanta::server
