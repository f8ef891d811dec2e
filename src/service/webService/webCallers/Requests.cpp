#include "service/webService/webCallers/Requests.h"

namespace orvanta {

const Value& firstValue(const List& answer)
{
    static const Value null;
    return answer.empty() ? null : answer.front();
}

List toList(const QStringList& texts)
{
    return List(texts.begin(), texts.end());
}

} // namespace orvanta
