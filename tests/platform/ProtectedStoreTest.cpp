/*
 * Checks that named secrets outlive the run that wrote them, both in files under the storage
 * directory and in the desktop's keyring. The tests fill the store through storeInEarlierRun, then
 * read it back and look at what lies in the secrets directory.
 */
#include "platform/storage/ProtectedStore.h"

#include "platform/storage/Files.h"
#include "support/SessionBus.h"
#include "support/Test.h"

namespace orvanta::test {
namespace {

const QString secret = "گذرواژه pass-4711";

// Sets "kept" twice, so that the later value has to win, and removes a name that was really
// stored, so that its absence afterwards is the work of remove.
void storeInEarlierRun()
{
    inEarlierRun([] {
        ProtectedStore::set("kept", "replaced");
        ProtectedStore::set("removed", "x");
        ProtectedStore::set("kept", secret);
        ProtectedStore::remove("removed");
        EXPECT_EQ(ProtectedStore::get("kept"), secret);
    });
}

QStringList secretFiles()
{
    return QDir(Files::inStorage("secrets")).entryList(QDir::Files);
}

TEST(ProtectedStore, FallsBackToASealedOwnerOnlyFile)
{
    if (!isEarlierRun())
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + Files::inHome("no-bus").toUtf8());
    storeInEarlierRun();
    EXPECT_EQ(ProtectedStore::get("kept"), secret);
    EXPECT_EQ(ProtectedStore::get("removed"), std::nullopt);

    ASSERT_THAT(secretFiles(), testing::ElementsAre("key", "sealed"));
    for (const Files::Entry& file : Files::list(Files::inStorage("secrets")))
        EXPECT_FALSE(QFile::permissions(file.path) & (QFile::ReadGroup | QFile::ReadOther));
    EXPECT_FALSE(Files::read(Files::inStorage("secrets/sealed"))->contains("kept"));
}

TEST(ProtectedStore, AChangedFileHoldsNothing)
{
    storeInEarlierRun();
    QByteArray sealed = Files::read(Files::inStorage("secrets/sealed")).value();
    // Inverting the last byte changes it whatever it was and keeps the length, so only the content
    // can give the change away.
    sealed.back() = char(~sealed.back());
    ASSERT_TRUE(Files::write(Files::inStorage("secrets/sealed"), sealed));
    EXPECT_EQ(ProtectedStore::get("kept"), std::nullopt);
}

TEST(ProtectedStore, UsesTheDesktopsKeyring)
{
    // Without a bus of its own the test judges only the exit status and the keyring file; the
    // checks below need that bus.
    if (!hasOwnSessionBus()) {
        EXPECT_EQ(runWithOwnKeyring(), EXIT_SUCCESS);
        EXPECT_TRUE(QFile::exists(Files::inHome("data/keyrings/login.keyring")));
        return;
    }
    storeInEarlierRun();
    EXPECT_THAT(secretFiles(), testing::ElementsAre("in-keyring"));
    EXPECT_EQ(ProtectedStore::get("kept"), secret);
    EXPECT_EQ(ProtectedStore::get("removed"), std::nullopt);
}

} // namespace
} // namespace orvanta::test
