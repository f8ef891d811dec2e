/*
 * Tests the download cache against a local web server whose answers and reachability each test
 * controls. A Request wraps one saver and collects what it delivers, while DownloadCache offers
 * the server and counts the files in the offlines folder. What load() returns tells whether a
 * local copy could serve the address; the number of requests the server saw tells whether the
 * network was used. Waiting past URLSaver::reloadTime gives a failed download its next attempt.
 */
#include "base/netManager/URLSaver.h"

#include "platform/storage/Files.h"
#include "platform/storage/LocalStore.h"
#include "support/LocalWeb.h"
#include "support/Test.h"

#include <QDir>

using namespace orvanta;
using namespace orvanta::test;
using namespace testing;

namespace {

/// A saver, with what it has delivered.
class Request : public Object {
public:
    // With pathOnly the saver is asked for the place of the copy rather than its bytes; the
    // listener below turns both kinds of delivery into contents.
    explicit Request(bool pathOnly = false) : saver(make<URLSaver>(pathOnly))
    {
        saver->on(URLSaverEvent::LOAD_COMPLETE, this, [this](const URLSaverEvent& event) {
            path = event.offlineTarget.isEmpty() ? QString() : URLSaver::localPath(event.offlineTarget);
            // An event without bytes is followed to its file. A file that cannot be read adds
            // "unreadable", so the failure shows in the comparison instead of passing unnoticed.
            contents << (event.loadedBytes ? *event.loadedBytes : Files::read(path).value_or("unreadable"));
        });
    }

    // Returns the answer load() gave at once, but only after settle() has let the download or read
    // finish, so contents can be checked straight away.
    template <class... Args>
    bool fetch(const Args&... args)
    {
        const bool served = saver->load(args...);
        settle();
        return served;
    }

    std::shared_ptr<URLSaver> saver;
    QByteArrayList contents;
    QString path;
};

class DownloadCache : public Test {
protected:
    QString serve(const QString& path, const QByteArray& body)
    {
        web.serve(path, body);
        return web.url(path);
    }
    // Counts every entry of the folder, so a leftover partial file would be noticed as well.
    static std::size_t copyCount() { return Files::list(Files::inStorage("offlines")).size(); }

    LocalWeb web;
};

} // namespace

TEST_F(DownloadCache, ServesAfterARestartWithTheServerDown)
{
    const QString url = serve("/a.png", "picture");
    inEarlierRun([&] { EXPECT_FALSE(Request().fetch(url)); });
    web.setReachable(false);

    Request pathOnly(true);
    // load() is called without settle(): a path-only saver has to deliver a kept copy within the
    // call itself.
    EXPECT_TRUE(pathOnly.saver->load(url));
    EXPECT_THAT(pathOnly.contents, ElementsAre("picture"));
    Request bytes;
    EXPECT_TRUE(bytes.fetch(url));
    EXPECT_THAT(bytes.contents, ElementsAre("picture"));
    EXPECT_EQ(web.requests.size(), 1);
}

TEST_F(DownloadCache, KeepsApartAddressesThatReadAlike)
{
    // Without their slashes both paths read f123.jpg. The 16 hexadecimal digits in front of the
    // file name keep the two copies apart.
    const QString first = serve("/f/1/23.jpg", "first");
    const QString second = serve("/f/12/3.jpg", "second");
    Request request;
    for (const QString& url : {first, second, first})
        request.fetch(url);
    EXPECT_THAT(request.contents, ElementsAre("first", "second", "first"));
    EXPECT_THAT(QFileInfo(request.path).fileName().toStdString(), MatchesRegex("[0-9a-f]{16}_[0-9.]+f123.jpg"));
}

TEST_F(DownloadCache, PlacesCopiesInPrivateFoldersWhateverTheirNames)
{
    // The path is where the copy must lie. Slashes in a name or extension become underscores, so
    // "../../escape" with "/../x" stays a single file name inside the folder; # and % must survive
    // although they have a meaning in addresses.
    struct Case {
        OptionalText extension;
        OptionalText name;
        QString path;
    };
    const Case cases[] = {
        {".PDF", "abc", Files::inStorage("offlines/abc.PDF")},
        {".jpg", u"نامه #1 50%"_qs, Files::inStorage(u"offlines/نامه #1 50%.jpg"_qs)},
        {"/../x", "../../escape", Files::inStorage("offlines/.._.._escape_.._x")},
    };
    for (const Case& own : cases) {
        Request request(true);
        // The number of requests so far makes a new address for each case (/0, /1, /2), so no case
        // is served from the copy of another.
        request.fetch(serve("/" + QString::number(web.requests.size()), "body"), std::nullopt, own.extension, own.name);
        EXPECT_EQ(request.path, own.path);
        EXPECT_THAT(request.contents, ElementsAre("body"));
        EXPECT_FALSE(QFile::permissions(QFileInfo(own.path).path()) & (QFile::ReadGroup | QFile::ReadOther));
    }

    Request longName(true);
    longName.fetch(serve('/' + QString(130, 'n'), "body"));
    // Skips the 16 digits and the underscore. What remains is the last 100 characters of the
    // address, as its beginning would bring in the host.
    EXPECT_EQ(QFileInfo(longName.path).fileName().mid(17), QString(100, 'n'));
}

TEST_F(DownloadCache, MovesTheDocumentsThatEarlierVersionsKeptInTheDocumentsFolderIntoThePrivateOne)
{
    // The server's text differs from the kept one, so a copy downloaded again instead of moved
    // would be recognised by its contents.
    const QString served = serve("/served.pdf", "changed since");
    const QString swept = serve("/swept.pdf", "changed since");
    const QString old = Files::inDocuments("offlines");
    inEarlierRun([&] {
        for (const QString& url : {served, swept}) {
            const QString path = old + '/' + QFileInfo(url).fileName();
            ASSERT_TRUE(Files::write(path, "kept"));
            // A kept copy is recorded in two stores under the same address: its place as a file
            // address, and its date in milliseconds.
            LocalStore::open("URLSaverSharedObject").set(url, QUrl::fromLocalFile(path).toString());
            LocalStore::open("URLSaverSharedObjectForDate").set(url, double(Clock::now().toMSecsSinceEpoch()));
        }
        LocalStore::open("URLSaverSharedObject").flush();
        LocalStore::open("URLSaverSharedObjectForDate").flush();
    });

    // Moved when it is asked for,
    Request request(true);
    EXPECT_TRUE(request.fetch(served, std::nullopt, ".pdf", "served"));
    EXPECT_EQ(request.path, Files::inStorage("offlines/served.pdf"));
    EXPECT_THAT(request.contents, ElementsAre("kept"));
    EXPECT_FALSE(QFileInfo::exists(old + "/served.pdf"));
    // or by the sweep at start-up, which leaves nothing behind.
    URLSaver::deleteDatasOlderThan(Clock::now().addDays(-30));
    // The copies are dated now and the limit lies 30 days back, so swept.pdf is young enough to be
    // moved rather than deleted.
    EXPECT_FALSE(QFileInfo::exists(old));
    Request later(true);
    // Asked for without a name or extension: the record of the address has to lead to the moved
    // file.
    EXPECT_TRUE(later.fetch(swept));
    EXPECT_EQ(later.path, Files::inStorage("offlines/swept.pdf"));
    EXPECT_THAT(later.contents, ElementsAre("kept"));
    EXPECT_TRUE(web.requests.isEmpty());
    EXPECT_FALSE(QFile::permissions(later.path) & (QFile::ReadGroup | QFile::ReadOther));
}

TEST_F(DownloadCache, NeverKeepsAFailureAndTriesAgainUntilCancelled)
{
    Request request;
    request.fetch(web.url("/late"));
    // Each answer is set before the wait that brings the next attempt. After the unserved address
    // come a body cut short, an empty body and an error status with a body; none of them may be
    // delivered or kept.
    web.serveCutShort("/late", "half of this");
    wait(URLSaver::reloadTime + 1);
    web.serve("/late", "");
    wait(URLSaver::reloadTime + 1);
    web.serve("/late", "not found", 404);
    wait(URLSaver::reloadTime + 1);
    EXPECT_EQ(web.requests.size(), 4);
    EXPECT_THAT(request.contents, IsEmpty());
    EXPECT_EQ(copyCount(), 0U);

    web.serve("/late", "at last");
    wait(URLSaver::reloadTime + 1);
    EXPECT_THAT(request.contents, ElementsAre("at last"));

    request.fetch(web.url("/never"));
    // The first request has already gone out and failed, so this cancels the attempts still to
    // come.
    request.saver->cansel();
    wait(3 * URLSaver::reloadTime);
    EXPECT_EQ(web.requests.count("/never"), 1);
}

TEST_F(DownloadCache, ACopyLargerThanItsLimitIsRefusedOnceAndNeverKept)
{
    const QString url = serve("/large", QByteArray(2000, 'l'));
    for (const bool pathOnly : {true, false}) {
        Request request(pathOnly);
        int refusals = 0;
        // Counts the event itself, since a refusal delivers no contents that could be checked.
        request.saver->on(URLSaverEvent::TOO_LARGE, &request, [&] { ++refusals; });
        request.saver->setLimit(1000);
        EXPECT_FALSE(request.fetch(url));
        wait(3 * URLSaver::reloadTime);
        EXPECT_EQ(refusals, 1);
        EXPECT_THAT(request.contents, IsEmpty());
    }
    EXPECT_EQ(web.requests.size(), 2) << "A refusal is not asked again";
    EXPECT_EQ(copyCount(), 0U);
    EXPECT_FALSE(URLSaver::deletFileIfExists(url));
}

TEST_F(DownloadCache, ASaverThatNobodyHoldsFillsTheCacheButDoesNotRetryForEver)
{
    // The temporary pointer is gone at the end of the statement, so nothing in the test keeps the
    // saver while it downloads.
    make<URLSaver>(true)->load(serve("/a", "body"));
    make<URLSaver>(true)->load(web.url("/missing"));
    wait(3 * URLSaver::reloadTime);
    EXPECT_TRUE(Request().fetch(web.url("/a")));
    // One request for each address: the missing one was not asked again in three reload times, and
    // the last fetch came from the copy.
    EXPECT_EQ(web.requests.size(), 2);
}

TEST_F(DownloadCache, ServesAStaleCopyAndThenItsRefresh)
{
    const QString url = serve("/logo", "old");
    Request(true).fetch(url);
    wait(1000);
    web.serve("/logo", "new");
    Request online(true);
    // The copy is 1000 ms older than the date asked for. It is still delivered first, which is why
    // fetch() returns true, and the download follows as a second delivery.
    EXPECT_TRUE(online.fetch(url, Clock::now()));
    EXPECT_THAT(online.contents, ElementsAre("old", "new"));

    wait(1000);
    web.serve("/logo", "gone", 500);
    // Sets the date for all savers, so the fetch below needs no date of its own to find the copy
    // stale.
    URLSaver::activateDateControll(Clock::now());
    Request failing;
    failing.fetch(url);
    wait(3 * URLSaver::reloadTime);
    EXPECT_THAT(failing.contents, ElementsAre("new"));
    // The third request is the failed refresh. As the stale copy has been delivered, it is not
    // tried again.
    EXPECT_EQ(web.requests.size(), 3);
}

TEST_F(DownloadCache, DownloadsAgainACopyThatWasLostOrEmptied)
{
    const QString url = serve("/a", "body");
    Request request;
    request.fetch(url);
    QFile::remove(request.path);
    request.fetch(url);
    ASSERT_TRUE(Files::write(request.path, ""));
    request.fetch(url);
    // Lost between the look-up and the read.
    EXPECT_TRUE(request.saver->load(url));
    // load() has already answered true on finding the copy, so the saver must turn to the network
    // when the later read fails.
    QFile::remove(request.path);
    settle();
    EXPECT_THAT(request.contents, ElementsAre("body", "body", "body", "body"));
}

TEST_F(DownloadCache, AFailedWriteIsAFailedDownloadAndRecordsNothing)
{
    const QString url = serve("/a", "body");
    // A plain file where the folder belongs makes every write of a copy fail, while the download
    // itself succeeds.
    ASSERT_TRUE(Files::write(Files::inStorage("offlines"), "in the way"));
    Request bytes;
    Request pathOnly(true);
    bytes.fetch(url);
    pathOnly.fetch(url);
    // Even the saver that has the bytes in hand delivers nothing until they are stored; both get
    // them at the next attempt, once the obstacle is gone.
    EXPECT_THAT(bytes.contents, IsEmpty());
    EXPECT_THAT(pathOnly.contents, IsEmpty());
    EXPECT_FALSE(URLSaver::deletFileIfExists(url));

    QFile::remove(Files::inStorage("offlines"));
    wait(URLSaver::reloadTime + 1);
    EXPECT_THAT(bytes.contents, ElementsAre("body"));
    EXPECT_THAT(pathOnly.contents, ElementsAre("body"));
}

TEST_F(DownloadCache, PurgesCopiesOlderThanTheDate)
{
    Request request(true);
    request.fetch(serve("/old", "old"));
    Clock::setNow(Clock::now().addDays(2));
    request.fetch(serve("/recent", "recent"));
    // At the sweep /old is 2 + 29 = 31 days old and /recent 29, one on each side of the limit of
    // 30 days.
    Clock::setNow(Clock::now().addDays(29));

    URLSaver::deleteDatasOlderThan(Clock::now().addDays(-30));
    EXPECT_EQ(copyCount(), 1U);
    EXPECT_FALSE(URLSaver::deletFileIfExists(web.url("/old")));
    EXPECT_TRUE(URLSaver::deletFileIfExists(web.url("/recent")));
    EXPECT_EQ(copyCount(), 0U);
}

TEST_F(DownloadCache, ServesLocalFilesWhereTheyLie)
{
    const QString path = Files::inApplication("Data/config.xml");
    // Three ways to name one file: relative to the application folder, as a full path and as a
    // file address.
    for (const QString& address : {QString("Data/config.xml"), path, QUrl::fromLocalFile(path).toString()}) {
        Request request;
        EXPECT_TRUE(request.fetch(address));
        EXPECT_EQ(request.path, path);
        EXPECT_THAT(request.contents, ElementsAre(*Files::read(path)));
        // There is no cached copy to delete, and the application's own file must stay: the next
        // pass reads it again.
        EXPECT_FALSE(URLSaver::deletFileIfExists(address));
    }
    EXPECT_FALSE(Request().fetch(QString()));
    EXPECT_EQ(copyCount(), 0U);
}
