/*
 * Reads and writes SQLite files through Qt, on the calling thread or on a worker. Each statement
 * passes through one method that opens the database on first use, binds the parameters and
 * collects the rows; a transaction is a series of such calls. Errors travel back in the result,
 * and a failed statement ends its transaction. The background variant creates, uses and destroys
 * its connection on the worker's thread.
 */
#include "platform/storage/SqlConnection.h"

#include "platform/events/Worker.h"

#include <QFile>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <atomic>
#include <cmath>
#include <filesystem>

namespace orvanta {

namespace {

constexpr int sqliteCorrupt = 11;
// SQLite takes a negative cache_size as KiB and a positive one as pages, hence the minus sign
// where this is used.
constexpr int cacheKiB = 256;
constexpr int sqliteNotADatabase = 26;

QString journalOf(const QString& path)
{
    return path + "-journal";
}

/// Qt would bind an empty text or byte array that was never assigned as NULL.
QVariant toSql(const Value& value)
{
    if (value.isNull())
        return {};
    if (const auto* bytes = value.as<QByteArray>())
        return bytes->isEmpty() ? QByteArray("") : *bytes;
    // Whole numbers are stored as integers: 3.0 is bound as 3, while 2.5 stays a double. The limit
    // keeps the cast within qint64, and infinity and NaN fail the test.
    if (const auto* number = value.as<double>())
        return *number == std::trunc(*number) && std::abs(*number) < 1e18 ? QVariant(qint64(*number)) : *number;
    const QString text = value.toText();
    return text.isEmpty() ? QString("") : text;
}

Value fromSql(const QVariant& cell)
{
    if (cell.isNull())
        return {};
    if (cell.typeId() == QMetaType::QByteArray)
        return cell.toByteArray();
    return cell.typeId() == QMetaType::QString ? Value(cell.toString()) : Value(cell.toDouble());
}

SqlResult failure(const QSqlError& error)
{
    // SQLite's extended codes carry the primary code in their low byte: 267 & 0xFF is 11, a
    // corrupt file.
    const int code = error.nativeErrorCode().toInt() & 0xFF;
    return {"Database error: " + error.text(), code == sqliteCorrupt || code == sqliteNotADatabase};
}

} // namespace

bool SqlConnection::copy(const QString& from, const QString& to)
{
    // Reading undoes what a crash has left half written.
    if (QFile::exists(journalOf(from)))
        SqlConnection(from).run({"PRAGMA schema_version"});

    // The copy is completed beside the target and then renamed over it, so a failed copy leaves
    // the target untouched. QFile::copy refuses to overwrite, so a leftover draft has to go first.
    const QString draft = to + ".new";
    QFile::remove(draft);
    if (!QFile::copy(from, draft))
        return false;
    std::error_code error;
    std::filesystem::rename(QFile(draft).filesystemFileName(), QFile(to).filesystemFileName(), error);
    // After the rename, a journal of the replaced database must not be applied to the new one.
    // After a failed rename, that journal stays with its database and only the draft goes.
    QFile::remove(error ? draft : journalOf(to));
    return !error;
}

void SqlConnection::remove(const QString& path)
{
    QFile::remove(path);
    QFile::remove(journalOf(path));
}

void SqlConnection::loadDriver()
{
    // Qt keeps a driver's plug-in once a connection has used it.
    const QString name = "orvanta-driver";
    QSqlDatabase::addDatabase("QSQLITE", name);
    QSqlDatabase::removeDatabase(name);
}

SqlConnection::SqlConnection(const QString& path)
{
    // Connection names are global in Qt, and adding a name twice replaces the earlier connection.
    // The counter is atomic because connections may be made on several threads.
    static std::atomic<int> connections = 0;
    name_ = QString("orvanta-%1").arg(++connections);
    // NewOnly fails on an existing file and so leaves it as it is. A new file starts empty and
    // owner-only, which SQLite accepts as an empty database.
    QFile(path).open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner);
    QSqlDatabase::addDatabase("QSQLITE", name_).setDatabaseName(path);
}

SqlConnection::~SqlConnection()
{
    QSqlDatabase::removeDatabase(name_);
}

SqlResult SqlConnection::run(const SqlStatement& statement)
{
    QSqlDatabase database = QSqlDatabase::database(name_, false);
    if (!database.isOpen()) {
        if (!database.open())
            return failure(database.lastError());
        // Each connection would keep up to two megabytes of the pages that it has touched, for the whole run. What
        // is stored here is read once, or written in the background, and the system keeps the file at hand anyway.
        QSqlQuery(database).exec(QString("PRAGMA cache_size = -%1").arg(cacheKiB));
    }

    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.prepare(statement.text))
        return failure(query.lastError());
    for (const auto& [name, value] : statement.parameters)
        query.bindValue(name, toSql(value));
    if (!query.exec())
        return failure(query.lastError());

    SqlResult result;
    while (query.next()) {
        List& row = result.rows.emplace_back();
        for (int column = 0; column < query.record().count(); ++column)
            row.push_back(fromSql(query.value(column)));
    }
    // next() returns false at the end and on an error alike; after an error the rows read so far
    // are dropped.
    return query.lastError().isValid() ? failure(query.lastError()) : result;
}

SqlResult SqlConnection::transact(const std::vector<SqlStatement>& statements)
{
    SqlResult result = run({"BEGIN"});
    for (auto statement = statements.begin(); result.ok() && statement != statements.end(); ++statement)
        result = run(*statement);
    if (result.ok()) {
        // The commit has a result of its own, so that on success the rows of the last statement
        // survive.
        if (SqlResult committed = run({"COMMIT"}); !committed.ok())
            result = std::move(committed);
    }
    // This also covers a failed COMMIT, which can leave the transaction open. The outcome of the
    // rollback is ignored, so the caller sees the first error.
    if (!result.ok())
        run({"ROLLBACK"});
    return result;
}

AsyncSqlConnection::AsyncSqlConnection(QString path) : path_(std::move(path)) {}

AsyncSqlConnection::~AsyncSqlConnection()
{
    // Qt wants a connection closed on the thread that opened it. Without a worker no connection
    // was ever made.
    if (worker_)
        worker_->runAndWait([this] { connection_.reset(); });
}

void AsyncSqlConnection::transact(std::vector<SqlStatement> statements, Callback<void(const SqlResult&)> done)
{
    if (!worker_)
        worker_ = std::make_unique<Worker>();
    // Shared by the job, which fills it, and the callback, which reads it afterwards.
    const auto result = std::make_shared<SqlResult>();
    const auto job = [this, result, statements = std::move(statements)] {
        if (!connection_)
            connection_.emplace(path_);
        *result = connection_->transact(statements);
    };
    worker_->run(job, {wholeRun(), [result, done = std::move(done)] { done(*result); }});
}

} // namespace orvanta
