#include "service/webService/webCallers/Requests.h"

#include "base/dataManager/SavedDatas2.h"
#include "platform/events/Clock.h"

namespace orvanta {

namespace {

const QString lettersChangedKey = "letters_changed_webService";

} // namespace

const Value& firstValue(const List& answer)
{
    static const Value null;
    return answer.empty() ? null : answer.front();
}

List toList(const QStringList& texts)
{
    return List(texts.begin(), texts.end());
}

std::optional<QDateTime> lettersChangedAt()
{
    const Value stored = SavedDatas2::load(lettersChangedKey);
    const auto* moment = stored.as<QDateTime>();
    return moment ? std::optional(*moment) : std::nullopt;
}

void noteLettersChanged()
{
    SavedDatas2::save(lettersChangedKey, Clock::now());
}

} // namespace orvanta
