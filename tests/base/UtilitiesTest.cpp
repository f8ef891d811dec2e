/*
 * Tests small helpers that share no state with one another: JSON reading and writing, object
 * storage across runs, a load counter, a log marker and file saving. Note is the model for the
 * JSON and storage tests, with a field of each kind they must handle. Several expectations concern
 * what stays unchanged after bad input, so the old state is recorded first and compared
 * afterwards.
 */
#include "base/FileManager.h"
#include "base/TimeTracer.h"
#include "base/dataManager/GlobalStorage.h"
#include "base/zentrik/JSONParser.h"
#include "base/zentrik/Syncer.h"
#include "platform/storage/Files.h"
#include "platform/values/Dates.h"
#include "platform/values/Fields.h"
#include "support/Test.h"

#include <sys/resource.h>

#include <csignal>

namespace orvanta::test {

namespace {

// The default of 5 for number matters: it tells a field left alone from one set to 0.
struct Note : Model {
    OptionalText text;
    qint32 number = 5;
    std::optional<QDateTime> due;
    Value extra;
    List tags;
    std::shared_ptr<Note> parent;
    Models<Note> children;

    const FieldTable& fields() const override
    {
        // Built once and shared by all notes, as it holds pointers to members and no values.
        static const FieldTable table{field("text", &Note::text),        field("number", &Note::number),
                                      field("due", &Note::due),          field("extra", &Note::extra),
                                      field("tags", &Note::tags),        field("parent", &Note::parent),
                                      field("children", &Note::children)};
        return table;
    }
};

TEST(JSONParser, CopiesKeepTheirDatesInEveryZone)
{
    Note note;
    // Contains a time, quotes and a Persian letter, yet has to come back as the same text and not
    // as a date.
    note.text = "Meeting-Time: 10:30:45 \"ی\"";
    note.due = utcDateTime({2025, 12, 21, 0, 2, 37});
    note.tags = {1, "a", true, Value()};
    // The child is a copy made before it is added, so it has no children itself and the tree ends
    // there.
    note.children.push_back(std::make_shared<Note>(note));

    // The same instant, 00:02:37 UTC, is 03:32:37 in Tehran at +03:30 and 19:02:37 of the day
    // before in New York at -05:00.
    for (const auto& [zone, text] : {std::pair{"Asia/Tehran", "2025-12-21T03:32:37+03:30"},
                                     {"America/New_York", "Sat Dec 20 19:02:37 GMT-0500 2025"}}) {
        Sandbox::setTimeZone(zone);
        EXPECT_THAT(JSONParser::stringify(note).toStdString(), testing::HasSubstr(text));
        EXPECT_EQ(Value(JSONParser::makeCopy(note)->toRecord()), note.toRecord());
    }
    // A text that reads as a date is written as one. The zone is still New York, left by the last
    // pass of the loop.
    EXPECT_EQ(JSONParser::stringify("Sun Dec 21 00:02:37 GMT+0000 2025"), R"("2025-12-20T19:02:37-05:00")");
    EXPECT_EQ(JSONParser::stringify(List{NaN, 0.5, 3}), "[null,0.5,3]");
}

TEST(JSONParser, FillsInPlaceByTheKindOfEachField)
{
    Note note;
    note.tags = {1, 2};
    note.parent = std::make_shared<Note>();
    // Held separately to show that parsing fills the existing parent instead of putting a new
    // object in its place.
    const auto parent = note.parent;
    ASSERT_EQ(JSONParser::parse(R"({"text": 12, "number": "7", "due": "\/Date(0)\/", "extra": ["2024-3-5T00:00:00"],
        "tags": [9], "parent": {"text": "p"}, "children": [{"number": null}, {}], "unknown": 1})",
                                note),
              &note);
    EXPECT_EQ(note.text, "12");
    EXPECT_EQ(note.number, 7);
    EXPECT_EQ(note.due, QDateTime::fromMSecsSinceEpoch(0));
    EXPECT_EQ(note.extra, List{utcDateTime({2024, 3, 5})});
    // Lists are filled index by index: 9 replaces the 1, and the 2 stays because the text has no
    // second element.
    EXPECT_EQ(note.tags, List({9, 2}));
    EXPECT_EQ(parent->text, "p");
    ASSERT_EQ(note.children.size(), 2u);
    // An explicit null sets the number to 0, not to its default of 5.
    EXPECT_EQ(note.children[0]->number, 0);

    const Value before = note.toRecord();
    // Values of the wrong kind are passed over, and the call still succeeds.
    EXPECT_TRUE(JSONParser::parse(R"({"due": "soon", "tags": 4, "parent": 3})", note));
    // The first broken text holds nothing, the second a readable number without its closing brace.
    // As number is 7 by now, a field filled before the error was found would show in the
    // comparison.
    for (const char* broken : {"", R"({"number": 1)", "1,2", "1],[2"})
        EXPECT_FALSE(JSONParser::parse(broken, note)) << broken;
    EXPECT_EQ(before, note.toRecord());

    JSONParser::parse(R"({"parent": null, "children": null})", note);
    EXPECT_FALSE(note.parent);
    EXPECT_TRUE(note.children.empty());
}

TEST(GlobalStorage, KeepsObjectsOverARestart)
{
    inEarlierRun([] {
        Models<Note> notes{std::make_shared<Note>()};
        notes[0]->text = "سلام";
        GlobalStorage::saveObject("notes", notes);
        GlobalStorage::saveObject("array", List{1, 2.7, -1, "x"});
        GlobalStorage::saveObject("object", Record{{"a", 4}, {"b", "6"}});
    });
    // Starts with three empty entries, so the size of 1 below shows that loading replaces the list
    // instead of adding to it.
    Models<Note> notes(3);
    EXPECT_FALSE(GlobalStorage::loadObject("never", notes));
    ASSERT_TRUE(GlobalStorage::loadObject("notes", notes));
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0]->text, "سلام");
    // Each element is turned into an unsigned 32-bit number: 2.7 loses its fraction, -1 wraps
    // round to 4294967295, and text that is no number gives 0.
    EXPECT_EQ(GlobalStorage::loadObject2("array"), std::vector<quint32>({1, 2, 4294967295, 0}));
    EXPECT_EQ(GlobalStorage::loadObject2("object"), std::vector<quint32>({4, 6}));
    EXPECT_FALSE(GlobalStorage::loadObject2("never"));
}

TEST(Syncer, OpensOnceForTheLastLoad)
{
    Syncer::wait(1);
    Syncer::wait(1);
    Syncer::wait(2, 5);
    // Two loads are awaited for 1, and each call reports one as done: the first leaves one open,
    // the second completes them, and a third finds nothing left to complete.
    EXPECT_FALSE(Syncer::isFinished(1));
    EXPECT_TRUE(Syncer::isFinished(1));
    EXPECT_FALSE(Syncer::isFinished(1));
    // Five loads were awaited for 2; after the reset the very next report completes it.
    Syncer::reset(2);
    EXPECT_TRUE(Syncer::isFinished(2));
}

TEST(TimeTracer, MarksTheLogWithTheMillisecondsSinceTheStart)
{
    qputenv("ORVANTA_LOG", "1");
    testing::internal::CaptureStderr();
    TimeTracer::tr(QString("lookup"));
    const QString line = QString::fromStdString(testing::internal::GetCapturedStderr()).trimmed();
    ASSERT_TRUE(line.startsWith(u"• lookup : ")) << qPrintable(line);
    bool isNumber = false;
    // The prefix "• lookup : " is 11 characters long, so the number starts at index 11.
    line.mid(11).toLongLong(&isNumber);
    EXPECT_TRUE(isNumber) << qPrintable(line);
}

TEST(FileManager, ReplacesAFileWholeOrNotAtAll)
{
    static int saves = 0;
    const Callback<> count = [] { ++saves; };
    const QString file = Files::inDocuments("letter.txt");
    EXPECT_FALSE(FileManager::loadFile(file));
    // An empty text means success; otherwise the result describes the error.
    EXPECT_EQ(FileManager::seveFile(file, "a longer text"), "");
    EXPECT_EQ(FileManager::seveFile(file, "short", true, count), "");
    EXPECT_EQ(saves, 1);

    // A limit on the size of files stands in for a full disk.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Lowers the soft limit alone. The hard one stays, so that the usual limit can be set again
    // afterwards.
    const rlimit small{1000, usual.rlim_max};
    // By default this signal ends the process when a file grows past the limit; ignored, it lets
    // the write return an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const QString errorOfLargeWrite = FileManager::seveFile(file, QByteArray(100'000, 'x'), false, count);
    // A small write can wait in a buffer and fail only when it is flushed, so this size tests
    // another moment than the large one.
    const QString errorOfBufferedWrite = FileManager::seveFile(file, QByteArray(2000, 'x'), false, count);
    setrlimit(RLIMIT_FSIZE, &usual);

    // Checked after the limit is lifted, because it holds for every file the process writes,
    // including a redirected test report.
    EXPECT_NE(errorOfLargeWrite, "");
    EXPECT_NE(errorOfBufferedWrite, "");
    // A path below a plain file cannot be created, whatever the limit.
    EXPECT_NE(FileManager::seveFile(file + "/below", "x", false, count), "");
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(*FileManager::loadFile(file), "short");
}

} // namespace

} // namespace orvanta::test
