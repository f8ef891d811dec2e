/*
 * Exercises the saved-value store through its save and load calls, and opens its SQLite file on a
 * separate connection to see what has really been written. Work inside inEarlierRun() stands for a
 * finished run, so the code after it sees what outlived that run. settle() marks the point by
 * which pending values must have reached the file; a load before it must already give the new
 * value. The tests take values through being pending, written, written at the exit, refused by the
 * database and lost to damage.
 */
#include "base/dataManager/SavedDatas2.h"

#include "platform/events/Clock.h"
#include "platform/storage/Files.h"
#include "platform/storage/SqlConnection.h"
#include "support/Test.h"
#include "support/Time.h"

namespace orvanta::test {
namespace {

QString writeFile()
{
    return Files::inStorage("DB/updatedSaves");
}

// Sorted by ID, so that comparisons with ElementsAre do not depend on the order in which rows were
// inserted.
std::vector<List> writtenRows()
{
    return SqlConnection(writeFile()).run({"SELECT ID, VALUE FROM SAVED_DATA ORDER BY ID"}).rows;
}

TEST(SavedDatas2, ValuesKeepTheirKindAndAreAllWrittenByTheExit)
{
    // Each entry would suffer from careless handling: the first id would end an SQL statement it
    // was pasted into, and 007 would lose its zeros as a number. The byte arrays are given their
    // lengths because a zero byte would otherwise end them: 8 + 2 + 9 = 19 for the letter.
    const Record values{{"'; DROP TABLE SAVED_DATA; -- \"کلید\"", "متن"},
                        {"digits", "007"},
                        {"empty text", QString()},
                        {"bytes", QByteArray("\0\xFF", 2)},
                        {"no bytes", QByteArray()},
                        {"stored answer", QByteArray("<Letter>\0\xFF</Letter>", 19).repeated(500)}};
    inEarlierRun([&] {
        for (const auto& [id, value] : values) {
            SavedDatas2::save(id, "replaced");
            SavedDatas2::save(id, value);
            EXPECT_EQ(SavedDatas2::load(id), value);
        }
        settle();
        for (const auto& [id, value] : values)
            EXPECT_EQ(SavedDatas2::load(id), value) << "Written: " << id.toStdString();
    });
    for (const auto& [id, value] : values)
        EXPECT_EQ(SavedDatas2::load(id), value) << id.toStdString();
    EXPECT_TRUE(SavedDatas2::load("other").isNull());
    // One row for each id: the "replaced" saved just before each value has left no row of its own.
    EXPECT_EQ(writtenRows().size(), values.size());
    EXPECT_FALSE(QFile::permissions(Files::inStorage("DB/saves2")) & (QFile::ReadGroup | QFile::ReadOther));
}

TEST(SavedDatas2, TheLimitDependsOnHowFarAValueHasCome)
{
    inEarlierRun([] { SavedDatas2::save("id", "in the table"); });
    const QDateTime saved = Clock::now();
    // For a value from an earlier run the limit is inclusive: a date equal to it passes, and a
    // limit 1 ms later refuses the value.
    EXPECT_EQ(SavedDatas2::loadIfNewer("id", saved), Value("in the table"));
    EXPECT_TRUE(SavedDatas2::loadIfNewer("id", saved.addMSecs(1)).isNull());

    SavedDatas2::save("id", "of this run");
    EXPECT_EQ(SavedDatas2::loadIfNewer("id", saved.addDays(1)), Value("of this run")) << "Still pending";
    settle();
    // Once written in this run, the value meets an exclusive limit: its own date is refused, and 1
    // ms less passes.
    EXPECT_EQ(SavedDatas2::loadIfNewer("id", saved.addMSecs(-1)), Value("of this run"));
    EXPECT_TRUE(SavedDatas2::loadIfNewer("id", saved).isNull());
}

TEST(SavedDatas2, AValueSavedAgainUnchangedIsWrittenOnlyWithItsNewDateAtTheExit)
{
    const auto rows = [] { return SqlConnection(writeFile()).run({"SELECT ID, VALUE, DATE FROM SAVED_DATA"}).rows; };
    QDateTime again;
    inEarlierRun([&] {
        SavedDatas2::save("counts", "3");
        settle();
        const std::vector<List> first = rows();
        wait(30'000);
        again = Clock::now();
        SavedDatas2::save("counts", "3");
        settle();
        // DATE is among the columns compared, so a row rewritten with nothing but a new date would
        // show here too.
        EXPECT_EQ(rows(), first) << "Written again";
        EXPECT_EQ(SavedDatas2::loadIfNewer("counts", again.addMSecs(-1)), Value("3"));
    });
    EXPECT_EQ(SavedDatas2::loadIfNewer("counts", again.addMSecs(-1)), Value("3")) << "The new date is lost";
    inEarlierRun([&] {
        // The first save equals the stored 3, the second does not: the later one must win.
        SavedDatas2::save("counts", "3");
        SavedDatas2::save("counts", "4");
        settle();
    });
    EXPECT_THAT(writtenRows(), testing::ElementsAre(List{"counts", "4"}));
}

TEST(SavedDatas2, AFailedWriteKeepsTheOldRowAndIsTriedAgainByTheNextSave)
{
    SavedDatas2::save("a", "old");
    settle();
    // Makes inserts fail inside SQLite while reads go on working, so the old row can still be
    // inspected.
    const QString refuse = "CREATE TRIGGER refuse BEFORE INSERT ON SAVED_DATA BEGIN SELECT RAISE(FAIL, 'full'); END";
    ASSERT_TRUE(SqlConnection(writeFile()).run({refuse}).ok());
    SavedDatas2::save("a", "new");
    settle();
    EXPECT_EQ(SavedDatas2::load("a"), Value("new"));
    EXPECT_THAT(writtenRows(), testing::ElementsAre(List{"a", "old"}));

    ASSERT_TRUE(SqlConnection(writeFile()).run({"DROP TRIGGER refuse"}).ok());
    SavedDatas2::save("b", "next");
    settle();
    EXPECT_THAT(writtenRows(), testing::ElementsAre(List{"a", "new"}, List{"b", "next"}));
}

/// The parameter is the first byte that is overwritten: in the header, or after the page that describes the table.
class DamagedDatabase : public testing::TestWithParam<int> {};

TEST_P(DamagedDatabase, IsEmptyAndKeepsNewValues)
{
    inEarlierRun([] { SavedDatas2::save("old", "lost"); });
    inEarlierRun([] {
        const QByteArray bytes = Files::read(writeFile()).value();
        // Keeps the first GetParam() bytes and pads with x to the old size: 0 leaves nothing of
        // the database, 4096 leaves the first 4096 bytes intact.
        ASSERT_TRUE(Files::write(writeFile(), bytes.left(GetParam()).leftJustified(bytes.size(), 'x')));
        EXPECT_TRUE(SavedDatas2::load("old").isNull());
        SavedDatas2::save("new", "kept");
        settle();
    });
    EXPECT_EQ(SavedDatas2::load("new"), Value("kept"));
}

INSTANTIATE_TEST_SUITE_P(SavedDatas2, DamagedDatabase, testing::Values(0, 4096));

} // namespace
} // namespace orvanta::test
