/*
 * Checks what is kept on disk and what is fetched over HTTP, chiefly when a write or an answer
 * breaks off. The storage tests reopen a store or its file to see what survived. The HTTP tests
 * set up a local web server, start a transfer whose callback fills an optional result, and wait
 * for that result before judging it. Time is read from the program's own clock, which the tests
 * move on with wait.
 */
#include "platform/device/Settings.h"
#include "platform/net/HttpTransfer.h"
#include "platform/storage/Files.h"
#include "platform/storage/LocalStore.h"
#include "platform/storage/SqlConnection.h"
#include "support/LocalWeb.h"
#include "support/Test.h"

namespace orvanta::test {
namespace {

TEST(Storage, AStoreSurvivesARestartAndIsPrivate)
{
    inEarlierRun([] {
        LocalStore& store = LocalStore::open("a/b");
        // Overwrites one key 1001 times with a flush after each, so a journal that only grew would
        // have about 20 bytes an entry before it broke the size limit below.
        for (int count = 0; count <= 1000; ++count) {
            store.set("http://x/y", count);
            ASSERT_TRUE(store.flush());
        }
        // Nothing flushes this value explicitly, so it reaches the next run only if the store
        // writes it out by the time the run ends.
        store.setIn("map", "کلید", "unflushed");
    });
    EXPECT_EQ(LocalStore::open("a/b").get("http://x/y"), Value(1000));
    EXPECT_EQ(LocalStore::open("a/b").getIn("map", "کلید"), Value("unflushed"));

    const QFileInfo file(Files::list(Files::inStorage("stores")).at(0).path);
    EXPECT_LT(file.size(), 20'000) << "The journal is compacted";
    for (const QString& path : {file.filePath(), file.path(), Files::inStorage()})
        EXPECT_FALSE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther)) << qPrintable(path);
}

TEST(Storage, TheMachinesSettingsLieBetweenTheShippedOnesAndTheUsers)
{
    // The machine's file sets both keys and the user's only the host, so the host shows which of
    // them wins and the id shows that the lower layer still counts.
    ASSERT_TRUE(Files::write(Files::inMachineSettings("settings.ini"),
                             "# for the whole office\nservice.applicationId = MACHINE\nupdate.host = updates:81\n"));
    ASSERT_TRUE(Files::write(Files::inStorage("settings.ini"), "update.host = mine:82\n"));
    EXPECT_EQ(Settings::text("service.applicationId"), "MACHINE");
    EXPECT_EQ(Settings::text("update.host"), "mine:82");
    EXPECT_EQ(Settings::text("service.answerLimitMegabytes"), "64") << "What neither names comes with the program";
}

TEST(Storage, ACutFlushIsIgnoredAndADamagedStoreOpensEmpty)
{
    const QString path = Files::inStorage("store");
    LocalStore store(path);
    // Flushing after each key puts the two into separate flushes, so that damage to the end of the
    // file can touch the second alone.
    for (const char* key : {"first", "second"}) {
        store.set(key, 1);
        store.flush();
    }
    QByteArray bytes = Files::read(path).value();

    // Three bytes less leave the second flush incomplete, as if the program had stopped while
    // writing.
    ASSERT_TRUE(Files::write(path, bytes.chopped(3)));
    LocalStore cut(path);
    cut.set("third", 3);
    cut.flush();
    // The third key is found again only if the broken tail was dropped before the new flush was
    // written; behind the tail it would be lost.
    EXPECT_THAT(LocalStore(path).keys(), testing::ElementsAre("first", "third"));

    // Now the file has its full length but a wrong byte. That counts as damage and not as a cut,
    // so even the intact first key is given up.
    bytes[bytes.size() - 3] = char(~bytes[bytes.size() - 3]);
    ASSERT_TRUE(Files::write(path, bytes));
    EXPECT_TRUE(LocalStore(path).keys().isEmpty());
}

TEST(Storage, ADatabaseKeepsAQuarterMegabyteOfItsPagesAtMost)
{
    SqlConnection database(Files::inStorage("pages"));
    // A negative size is in kibibytes.
    EXPECT_THAT(database.run({"PRAGMA cache_size"}).rows, testing::ElementsAre(List{-256}));
}

TEST(Http, OnlyAWholeGoodAnswerIsContent)
{
    LocalWeb web;
    web.serve("/good", "content");
    web.serve("/fault", "fault", 500);
    web.serveCutShort("/cut", "0123456789");
    web.stall("/stalled");
    struct Case {
        QString url;
        QByteArray body;
        QByteArray errorBody;
        // Time that should pass on the program's clock before the result; zero for those that end
        // at once.
        qint64 afterMs = 0;
    };
    for (const Case& expected : {Case{web.url("/good"), "content"}, Case{web.url("/fault"), {}, "fault"},
                                 Case{web.url("/cut")}, Case{"file:///etc/passwd"}, Case{"http://127.0.0.1:1/"},
                                 Case{web.url("/stalled"), {}, {}, HttpTransfer::stallLimitMs}}) {
        SCOPED_TRACE(qPrintable(expected.url));
        HttpTransfer transfer;
        std::optional<HttpResult> result;
        const qint64 startMs = Clock::elapsedMs();
        transfer.get(expected.url, {&transfer, [&](const HttpResult& answer) { result = answer; }});
        // The callback must not run within get itself, even for an address that is refused at
        // once, so a caller can finish its own work first.
        EXPECT_FALSE(result);
        waitUntil([&] { return result.has_value(); }, 40'000);
        EXPECT_EQ(result->ok, !expected.body.isEmpty());
        EXPECT_EQ(result->body, expected.body);
        EXPECT_EQ(result->errorBody, expected.errorBody);
        // The margin of 20 ms proves both that failures are reported without delay and that a
        // stalled server is given the whole stall limit.
        EXPECT_NEAR(Clock::elapsedMs() - startMs, expected.afterMs, 20);
    }
}

TEST(Http, AnAnswerOverItsLimitIsGivenUpAndADownloadReplacesItsFileOnlyWhenWhole)
{
    constexpr qint64 limit = 1000;
    LocalWeb web;
    web.serve("/whole", QByteArray(limit, 'w'));
    web.serve("/large", QByteArray(limit + 1, 'l'));
    web.serveUnannounced("/unannounced", QByteArray(3 * limit, 'u'));
    web.serveCutShort("/cut", QByteArray(limit, 'c'));
    web.serve("/missing", "not here", 404);
    const QString path = Files::inStorage("copies/file");
    struct Case {
        QString path;
        bool ok = false;
        bool tooLarge = false;
    };
    // The limit is inclusive: 1000 bytes pass and 1001 are too many. Without an announced length
    // the excess shows only as the bytes come in.
    for (const Case& expected : {Case{"/large", false, true}, Case{"/unannounced", false, true}, Case{"/cut"},
                                 Case{"/missing"}, Case{"/whole", true}}) {
        SCOPED_TRACE(qPrintable(expected.path));
        for (const bool toFile : {false, true}) {
            // The old content is put back each time, so a failed download can be seen to leave the
            // file alone.
            ASSERT_TRUE(Files::write(path, "old"));
            HttpTransfer transfer;
            transfer.setLimit(limit);
            std::optional<HttpResult> result;
            const HttpTransfer::Done done{&transfer, [&](const HttpResult& answer) { result = answer; }};
            if (toFile)
                transfer.download(web.url(expected.path), path, done);
            else
                transfer.get(web.url(expected.path), done);
            waitUntil([&] { return result.has_value(); });
            EXPECT_EQ(result->ok, expected.ok);
            EXPECT_EQ(result->tooLarge, expected.tooLarge);
            // A download gives its bytes to the file and leaves the body empty, even when it
            // succeeds.
            EXPECT_EQ(result->body.size(), expected.ok && !toFile ? limit : 0);
            EXPECT_EQ(Files::read(path), expected.ok && toFile ? QByteArray(limit, 'w') : "old");
            EXPECT_EQ(Files::list(Files::inStorage("copies")).size(), 1u) << "No part is left behind";
        }
    }
}

TEST(Http, AnAnswerThatEndsBeforeItsAnnouncedLengthIsNeverWholeHoweverQtTakesTheClose)
{
    // Qt reports such an answer as whole about once in a hundred, more often on a loaded machine; each try here
    // takes a millisecond or two.
    constexpr int tries = 1000;
    LocalWeb web;
    web.serveCutShort("/cut", QByteArray(200, 'c'));
    const QString path = Files::inStorage("copies/cut");
    for (int attempt = 0; attempt < tries; ++attempt) {
        // Odd tries download to a file and even ones post, so both ways are tried 500 times.
        const bool toFile = attempt % 2;
        ASSERT_TRUE(Files::write(path, "old"));
        HttpTransfer transfer;
        std::optional<HttpResult> result;
        const HttpTransfer::Done done{&transfer, [&](const HttpResult& answer) { result = answer; }};
        if (toFile)
            transfer.download(web.url("/cut"), path, done);
        else
            transfer.post(web.url("/cut"), {{"Content-Type", "text/xml"}}, "call", done);
        waitUntil([&] { return result.has_value(); });
        ASSERT_FALSE(result->ok) << "try " << attempt;
        ASSERT_FALSE(result->complete) << "try " << attempt;
        // The server did answer, though not in full, so the result must not claim that it was
        // never reached.
        ASSERT_FALSE(result->unreached) << "try " << attempt;
        ASSERT_EQ(Files::read(path), "old") << "try " << attempt;
    }
}

TEST(Http, TheStallLimitRunsFromTheLastByteSentThoughTheServerHoldsTheAnswerBeforeTheBodyIsIn)
{
    LocalWeb web;
    web.stall("/held");
    HttpTransfer transfer;
    std::optional<HttpResult> result;
    transfer.post(web.url("/held"), {{"Content-Type", "application/octet-stream"}},
                  QByteArray(16 * HttpTransfer::megabyte, 'b'),
                  {&transfer, [&](const HttpResult& answer) { result = answer; }});
    // One second before the limit the call must still be open; the next wait ends one second after
    // it. A limit counted from a later progress report would not have run out by then.
    wait(HttpTransfer::stallLimitMs - 1000);
    EXPECT_FALSE(result);
    wait(2000);
    EXPECT_TRUE(result) << "The body's progress, reported late, moved the limit on";
}

TEST(Http, ACallThatTricklesEndsWhenItsSizeIsTakingTooLong)
{
    LocalWeb web;
    const QByteArray body(1000, 't');
    web.trickle("/slow", body, 1000);
    HttpTransfer transfer;
    std::optional<HttpResult> result;
    qint64 received = 0;
    transfer.get(web.url("/slow"), {&transfer, [&](const HttpResult& answer) { result = answer; }},
                 {&transfer, [&](qint64 bytes, qint64) { received = bytes; }});
    const qint64 startMs = Clock::elapsedMs();
    // Each byte reaches the transfer before time moves on, as it would on a line that is merely slow.
    for (qint64 second = 1; !result && second <= 600; ++second) {
        // The program's clock moves on by a second, then real time is given for that second's byte
        // to arrive. Without the second wait the call could seem stalled.
        wait(1000);
        waitInRealTime([&] { return result || received >= second; });
    }
    ASSERT_TRUE(result) << "A call whose every byte comes in time goes on for ever";
    EXPECT_FALSE(result->ok);
    // About one byte comes each second, so this many bytes mean that the call outlived the stall
    // limit and was ended by the other one.
    EXPECT_GT(received, HttpTransfer::stallLimitMs / 1000) << "Every byte counts as progress";
    // The limit for the whole call depends on the size, here 1000 bytes, and the margin is one
    // step of the loop.
    EXPECT_NEAR(Clock::elapsedMs() - startMs, HttpTransfer::wholeCallLimitMs(0, body.size()), 1000);
    // Even 64 megabytes, the answer limit that ships with the program, may take no more than six
    // minutes.
    EXPECT_LE(HttpTransfer::wholeCallLimitMs(0, 64 * HttpTransfer::megabyte), 6 * 60'000);
}

} // namespace
} // namespace orvanta::test
