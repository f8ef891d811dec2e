#include "base/Constants.h"

#include "support/Test.h"

namespace orvanta::test {
namespace {

TEST(Constants, JoinedIdsSplitBackIntoTheirParts)
{
    EXPECT_EQ(Constants::joinThese("Inbox", 1, 0), "Inbox_1_0");
    EXPECT_EQ(Constants::joinThese("a_b", "c/d"), "a/_b_c//d");
    EXPECT_EQ(Constants::joinThese("", ""), "_");
    EXPECT_EQ(Constants::joinThese(), "");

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
    EXPECT_EQ(Constants::dateToShamsiString(newYear, false, true), "1396/1/1");
}

} // namespace
} // namespace orvanta::test
