#include "base/dataManager/SavedDatas2.h"

#include "platform/device/Application.h"
#include "platform/device/Log.h"
#include "platform/events/Clock.h"
#include "platform/storage/Files.h"
#include "platform/storage/SqlConnection.h"

#include <QFile>
#include <QSet>

#include <deque>

namespace orvanta {

namespace {

/// Bytes of at least this size are held compressed until they are loaded or written: the values of this run stay in
/// memory for its loads, and stored answers are large and repeat their names.
constexpr qsizetype packedFrom = 1024;

/// One value that this run has saved, on its way to the write file or written.
struct SavedDataQueeItem {
    QString id;
    Value data;
    /// Milliseconds since the epoch.
    qint64 date = 0;
    bool packed = false;

    static SavedDataQueeItem holding(QString id, const Value& value, qint64 date)
    {
        const QByteArray* bytes = value.as<QByteArray>();
        if (!bytes || bytes->size() < packedFrom)
            return {std::move(id), value, date};
        QByteArray packed = qCompress(*bytes, 1);
        // The compressor writes into room for the whole input.
        packed.squeeze();
        return {std::move(id), packed, date, true};
    }

    Value value() const { return packed ? Value(qUncompress(*data.as<QByteArray>())) : data; }
};

std::vector<SqlStatement> creation()
{
    return {{"CREATE TABLE IF NOT EXISTS SAVED_DATA (ID VARCHAR(1), VALUE BLOB, DATE INT)"},
            {"CREATE INDEX IF NOT EXISTS SAVED_DATA_indexes ON SAVED_DATA (ID)"}};
}

std::vector<SqlStatement> replacement(const SavedDataQueeItem& item)
{
    return {{"DELETE FROM SAVED_DATA WHERE ID = :id", {{":id", item.id}}},
            {"INSERT INTO SAVED_DATA (ID, VALUE, DATE) VALUES (:id, :value, :date)",
             {{":id", item.id}, {":value", item.value()}, {":date", item.date}}}};
}

class Store : public Object {
public:
    Store()
    {
        Files::makeFolder(Files::inStorage("DB"));
        open();
        if (damaged_) {
            discardFiles();
            open();
        }
        Application::events().on(Application::EXITING, this, &Store::close, {.priority = -1});
    }

    void createTable()
    {
        if (reader_)
            check(reader_->transact(creation()));
    }

    void save(SavedDataQueeItem item)
    {
        // A value saved again as it was written, as counts asked for again and again, is not written again: loads of
        // this run see its new date at once, and the exit writes it.
        const bool waiting = std::ranges::find(pending_, item.id, &SavedDataQueeItem::id) != pending_.end();
        if (const auto written = written_.find(item.id);
            !waiting && written != written_.end() && written->packed == item.packed && written->data == item.data) {
            written->date = item.date;
            redated_.insert(item.id);
            return;
        }
        redated_.remove(item.id);
        pending_.push_back(std::move(item));
        writeNext();
    }

    Value load(const QString& id, std::optional<qint64> limit)
    {
        if (const auto item = std::ranges::find(pending_.rbegin(), pending_.rend(), id, &SavedDataQueeItem::id);
            item != pending_.rend())
            return item->value();
        if (const auto item = written_.constFind(id); item != written_.cend())
            return !limit || item->date > *limit ? item->value() : Value();
        if (!reader_)
            return {};
        const SqlResult result = reader_->run({"SELECT VALUE, DATE FROM SAVED_DATA WHERE ID = :id", {{":id", id}}});
        if (!check(result) || result.rows.empty())
            return {};
        const List& row = result.rows.front();
        return !limit || row[1].toNumber() >= double(*limit) ? row[0] : Value();
    }

private:
    void open()
    {
        if (QFile::exists(writeFile_) && !SqlConnection::copy(writeFile_, readFile_))
            trace("The saved data could not be copied; an older state is read");
        reader_.emplace(readFile_);
        createTable();
        if (!QFile::exists(writeFile_))
            SqlConnection::copy(readFile_, writeFile_);
        writer_.emplace(writeFile_);
    }

    void discardFiles()
    {
        reader_.reset();
        writer_.reset();
        SqlConnection::remove(readFile_);
        SqlConnection::remove(writeFile_);
        damaged_ = false;
    }

    bool check(const SqlResult& result)
    {
        if (!result.ok())
            trace(result.error);
        damaged_ |= result.damaged;
        return result.ok();
    }

    /// The write file may have lost its table, or been cut to nothing.
    static std::vector<SqlStatement> writing(const auto& items)
    {
        std::vector<SqlStatement> statements = creation();
        for (const SavedDataQueeItem& item : items)
            std::ranges::move(replacement(item), std::back_inserter(statements));
        return statements;
    }

    void writeNext()
    {
        if (isWriting_ || pending_.empty() || !writer_)
            return;
        isWriting_ = true;
        writer_->transact(writing(std::array{pending_.front()}), {this, &Store::takeWritten});
    }

    /// After a failure the entry stays at the head of the queue, until the next save tries again.
    void takeWritten(const SqlResult& result)
    {
        isWriting_ = false;
        if (!check(result))
            return;
        written_.insert(pending_.front().id, pending_.front());
        pending_.pop_front();
        writeNext();
    }

    void close()
    {
        writer_.reset();
        reader_.reset();
        if (!pending_.empty())
            check(SqlConnection(writeFile_).transact(writing(pending_)));
        if (!redated_.isEmpty()) {
            std::vector<SqlStatement> redating;
            for (const QString& id : std::as_const(redated_))
                redating.push_back({"UPDATE SAVED_DATA SET DATE = :date WHERE ID = :id",
                                    {{":id", id}, {":date", written_.value(id).date}}});
            check(SqlConnection(writeFile_).transact(redating));
        }
        // Damage deep in a file shows only on use. The next run starts with what this one has saved.
        if (damaged_) {
            discardFiles();
            SqlConnection fresh(writeFile_);
            check(fresh.transact(writing(written_)));
            check(fresh.transact(writing(pending_)));
        }
    }

    const QString readFile_ = Files::inStorage("DB/saves2");
    const QString writeFile_ = Files::inStorage("DB/updatedSaves");
    std::optional<SqlConnection> reader_;
    std::optional<AsyncSqlConnection> writer_;
    bool isWriting_ = false;
    bool damaged_ = false;
    /// Oldest first.
    std::deque<SavedDataQueeItem> pending_;
    /// The newest entry of each id that this run has written.
    QHash<QString, SavedDataQueeItem> written_;
    /// Of those, the ones saved again unchanged, whose rows still hold an older date.
    QSet<QString> redated_;
};

Store& store()
{
    static Store instance;
    return instance;
}

} // namespace

void SavedDatas2::setUp(bool checkTable)
{
    Store& opened = store();
    if (checkTable)
        opened.createTable();
}

void SavedDatas2::save(const QString& id, const Value& data)
{
    store().save(SavedDataQueeItem::holding(id, data, Clock::now().toMSecsSinceEpoch()));
}

Value SavedDatas2::load(const QString& id, const std::optional<QDateTime>& lastAcceptableDate)
{
    return store().load(id, lastAcceptableDate ? std::optional(lastAcceptableDate->toMSecsSinceEpoch()) : std::nullopt);
}

} // namespace orvanta
