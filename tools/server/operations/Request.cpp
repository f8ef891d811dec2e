/*
 * Resolves the letters that a request names, builds pages of inbox records, and wraps actions as
 * commands.
 */
#include "server/operations/Request.h"

#include "server/operations/Records.h"

namespace orvanta::server {

// Keeps the order of the codes, and a code given twice yields two rows.
QList<Row> Request::rows() const
{
    QList<Row> named;
    for (const QString& code : arguments["letterCodes"].toStringList())
        named << office.rowOf(position, code);
    if (named.isEmpty())
        throw Fault::refusal("نامه‌ای انتخاب نشده است.");
    return named;
}

QVariant Request::pageOfRows(const QList<Row>& rows) const
{
    return page(rows, [this](const Row& row, qsizetype rowNumber) {
        QVariantMap record = inboxRecord(office, position, row);
        record["RowNumber"] = rowNumber;
        return record;
    });
}

void Handlers::addAction(const QString& name, const std::function<void(const Request&)>& action)
{
    // A refusal thrown by the action passes straight through, so true is answered only after it
    // has returned.
    commands[name] = [action](const Request& request) {
        action(request);
        return true;
    };
}

} // namespace orvanta::server
