#pragma once

#include "platform/events/Callback.h"
#include "platform/values/Value.h"

namespace orvanta {

class Worker;

struct SqlStatement {
    QString text;
    /// Texts, bytes and numbers, under names such as ":id".
    Record parameters;
};

struct SqlResult {
    bool ok() const { return error.isEmpty(); }

    QString error;
    /// The error is that the file is no database, or a broken one.
    bool damaged = false;
    /// Of the last statement.
    std::vector<List> rows;
};

/// An SQLite file, created when missing. Use a connection on one thread only, and destroy it while Qt is still up.
class SqlConnection {
public:
    /// Replaces one database by a copy of another; neither may be open. A failure keeps the old one.
    static bool copy(const QString& from, const QString& to);
    static void remove(const QString& path);
    /// Loads the database driver, which is most of what the first connection costs. Safe on any thread, once Qt's
    /// application object exists.
    static void loadDriver();

    explicit SqlConnection(const QString& path);
    SqlConnection(const SqlConnection&) = delete;
    SqlConnection& operator=(const SqlConnection&) = delete;
    ~SqlConnection();

    SqlResult run(const SqlStatement& statement);
    /// All of the statements, or after an error none.
    SqlResult transact(const std::vector<SqlStatement>& statements);

private:
    QString name_;
};

/// The same in the background. Its destructor waits for the transactions that were started.
class AsyncSqlConnection {
public:
    explicit AsyncSqlConnection(QString path);
    ~AsyncSqlConnection();

    void transact(std::vector<SqlStatement> statements, Callback<void(const SqlResult&)> done);

private:
    QString path_;
    /// Belongs to the worker's thread.
    std::optional<SqlConnection> connection_;
    std::unique_ptr<Worker> worker_;
};

} // namespace orvanta
