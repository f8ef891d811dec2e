/*
 * Checks how ids are joined and split, how solar dates are written and how addresses on the server
 * are built. Joining and splitting depend on their arguments alone, but the addresses also use the
 * static `http` and `IP`, so these are set before the calls.
 */
#include "base/Constants.h"

#include "support/Test.h"

namespace orvanta::test {
namespace {

TEST(Constants, JoinedIdsSplitBackIntoTheirParts)
{
    EXPECT_EQ(Constants::joinThese("Inbox", 1, 0), "Inbox_1_0");
    // An underscore separates the parts and a slash escapes, so `a_b` becomes `a/_b` and `c/d`
    // becomes `c//d`.
    EXPECT_EQ(Constants::joinThese("a_b", "c/d"), "a/_b_c//d");
    EXPECT_EQ(Constants::joinThese("", ""), "_");
    EXPECT_EQ(Constants::joinThese(), "");

    // An empty text splits into one empty part, so joining nothing does not come back as an empty
    // list. A slash before an ordinary letter or at the end is dropped.
    const std::pair<QString, QStringList> cases[] = {{"Inbox_1_0", {"Inbox", "1", "0"}},
                                                     {"a/_b_c//d", {"a_b", "c/d"}},
                                                     {"_", {"", ""}},
                                                     {"", {""}},
                                                     {"a/b/", {"ab"}}};
    for (const auto& [joined, parts] : cases)
        EXPECT_EQ(Constants::splitThese(joined), parts);
}

TEST(Constants, PictureAddressesAndSolarDates)
{
    Constants::IP = "office:81";
    EXPECT_EQ(Constants::createImage(QString("/x.png")), "http://office:81/x.png");
    EXPECT_EQ(Constants::createImage(QString()), "");
    EXPECT_FALSE(Constants::createImage(OptionalText()));

    const QDateTime newYear({2017, 3, 21}, {9, 5, 7});
    EXPECT_EQ(Constants::dateToShamsiString(newYear), "1396/1/1    9:5");
    EXPECT_EQ(Constants::dateToShamsiString(newYear, true, true), "1396/1/1    9:5:7");
    // Without the time, the request for seconds has no effect.
    EXPECT_EQ(Constants::dateToShamsiString(newYear, false, true), "1396/1/1");
}

TEST(Constants, APathFromTheServerStaysOnTheServer)
{
    // The path goes behind the server's name, with a slash put in where it lacks one, so nothing
    // in it can change the authority. The query stays, the fragment is dropped, and an existing
    // `%2F` is not encoded twice.
    const std::pair<QString, QString> cases[] = {
        {"/files/a.png?v=2", "http://office:81/files/a.png?v=2"},
        {"@elsewhere:82/x.png", "http://office:81/@elsewhere:82/x.png"},
        {"//elsewhere/x.png", "http://office:81//elsewhere/x.png"},
        {"https://elsewhere/x.png", "http://office:81/https://elsewhere/x.png"},
        {u"/نامه ۱.pdf#2"_qs, "http://office:81/%D9%86%D8%A7%D9%85%D9%87%20%DB%B1.pdf"},
        {"/a%2Fb.pdf", "http://office:81/a%2Fb.pdf"},
    };
    Constants::IP = "office:81";
    for (const auto& [path, address] : cases) {
        EXPECT_EQ(Constants::onServer(path), address);
        EXPECT_EQ(QUrl(Constants::onServer(path)).authority(), "office:81") << qPrintable(path);
    }
    Constants::http = "https://";
    Constants::IP = "office/app";
    EXPECT_EQ(Constants::onServer("@elsewhere/x.png"), "https://office/app/@elsewhere/x.png");
    // `http` is static, so it is set back for tests that run later in the same process.
    Constants::http = "http://";
}

} // namespace
} // namespace orvanta::test
