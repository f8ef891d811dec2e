/*
 * Keeps answers as serialized bytes in SavedDatas2, under a key made of the two prefixes, the
 * request and the server's address. The prefixes are shared by all requests, so they must name the
 * right user and position before anything is loaded or saved.
 */
#include "service/webService/WebServiceSaver.h"

#include "base/Constants.h"
#include "base/dataManager/SavedDatas2.h"
#include "service/webService/WebServiceCaller.h"

#include <QCryptographicHash>

namespace orvanta {

namespace {

QString userPrefix;
QString positionPrefix;

QString prefixOf(const QString& index)
{
    return index.isEmpty() ? index : index + u'_';
}

QString keyOf(const WebServiceCaller& request, const List& parameters)
{
    QStringList texts;
    for (const Value& parameter : parameters)
        texts << parameter.toText();
    // The first argument is the ticket, which must not reach the disk.
    if (!texts.isEmpty())
        texts.front() = QCryptographicHash::hash(texts.front().toUtf8(), QCryptographicHash::Sha256).toHex();
    // User u1, position 7, class Inbox, arguments t and 7 and server host give u1_7_Inbox:, the
    // hash of t, then *7:host. A new ticket therefore means a new entry.
    return userPrefix + positionPrefix + request.className() + u':' + texts.join(u'*') + u':' + Constants::IP;
}

} // namespace

void WebServiceSaver::changeGlobalIndex1(const QString& newIndex)
{
    userPrefix = prefixOf(newIndex);
}

void WebServiceSaver::changeGlobalIndex2(const QString& newIndex)
{
    positionPrefix = prefixOf(newIndex);
}

std::optional<List> WebServiceSaver::load(const WebServiceCaller& ClassObject, const List& Parameters,
                                          const std::optional<QDateTime>& requiredDate)
{
    const Value stored = SavedDatas2::loadIfNewer(keyOf(ClassObject, Parameters), requiredDate);
    if (!stored.is<QByteArray>())
        return std::nullopt;
    std::optional<Value> answer = Value::deserialize(*stored.as<QByteArray>());
    // An entry that does not hold a list counts as missing, so the caller carries on as if nothing
    // were stored.
    if (!answer || !answer->is<List>())
        return std::nullopt;
    return std::move(*answer->as<List>());
}

void WebServiceSaver::save(const WebServiceCaller& ClassObject, const List& Parameters, const List& object)
{
    // The switch stops only the writing; entries already stored are still loaded.
    if (!Constants::debug_do_not_save_cash_at_all)
        SavedDatas2::save(keyOf(ClassObject, Parameters), Value(object).serialize());
}

} // namespace orvanta
