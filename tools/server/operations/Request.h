#pragma once

#include "server/Fault.h"
#include "server/office/Office.h"

#include <functional>

namespace orvanta::server {

/// A call whose ticket and position, where it has them, have been checked.
struct Request {
    Office& office;
    const QVariantMap arguments;
    QString account;
    int position = 0;

    int number(const QString& name) const { return arguments[name].toInt(); }
    bool flag(const QString& name) const { return arguments[name].toBool(); }
    QString text(const QString& name) const { return arguments[name].toString(); }

    const Contact& caller() const { return office.directory.contact(position); }
    /// What the argument "letterCode" names.
    Row row() const { return office.rowOf(position, text("letterCode")); }
    Letter& letter() const { return office.state.letters[row().letter]; }
    /// What the argument "letterCodes" names; at least one.
    QList<Row> rows() const;

    /// The page that "pageIndex" and "pageSize" ask for, as a paged result. Size 0 is one page with everything.
    template <typename Item, typename ToRecord>
    QVariant page(const QList<Item>& items, ToRecord toRecord) const
    {
        const qsizetype index = number("pageIndex");
        const qsizetype size = number("pageSize") == 0 ? items.size() : number("pageSize");
        if (index < 0 || size < 0)
            throw Fault::refusal("شماره یا اندازهٔ صفحه معتبر نیست.");
        QVariantList rows;
        for (qsizetype i = index * size; i < std::min((index + 1) * size, items.size()); ++i)
            rows << toRecord(items[i], i + 1);
        return QVariantMap{{"rows", rows}, {"itemCount", items.size()}};
    }
    QVariant pageOfRows(const QList<Row>& rows) const;
};

using Handler = std::function<QVariant(const Request&)>;

/// What carries out each operation, by name.
struct Handlers {
    /// These change nothing that has to outlive the process.
    QHash<QString, Handler> queries;
    QHash<QString, Handler> commands;

    /// Adds a command that answers true.
    void addAction(const QString& name, const std::function<void(const Request&)>& action);
};

void addSessionOperations(Handlers& handlers);
void addFolderOperations(Handlers& handlers);
void addReadingOperations(Handlers& handlers);
void addWritingOperations(Handlers& handlers);
void addChoiceOperations(Handlers& handlers);
void addActionOperations(Handlers& handlers);
void addReminderOperations(Handlers& handlers);
void addSearchOperations(Handlers& handlers);

} // namespace orvanta::server
