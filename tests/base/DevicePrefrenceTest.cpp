/*
 * Sets device profiles and checks what the application then reports about the device and which
 * address its rating call opens. On iOS the store id comes from a web lookup, which the test
 * answers itself.
 */
#include "base/DevicePrefrence.h"

#include "platform/device/Device.h"
#include "platform/device/Settings.h"
#include "support/LocalWeb.h"
#include "support/Test.h"

namespace orvanta::test {
namespace {

TEST(DeviceFacts, ALinuxDesktopIsAPcAndNoAndroid)
{
    EXPECT_TRUE(DevicePrefrence::isItPC());
    EXPECT_FALSE(DevicePrefrence::isAndroid());
    EXPECT_EQ(DevicePrefrence::appVersion(), "1.0.0");
    EXPECT_FALSE(DevicePrefrence::isFullScreen());

    // The same questions now get the opposite answers, so they follow the profile in force at the
    // time of the call.
    Device::setProfile({"Linux 5.10", {500, 390}, 100});
    EXPECT_TRUE(DevicePrefrence::isAndroid());
    EXPECT_FALSE(DevicePrefrence::isItPC());
    EXPECT_FALSE(DevicePrefrence::isTablet());
    DevicePrefrence::rankThisApp();
    EXPECT_THAT(Sandbox::openedUrls(), testing::ElementsAre(QUrl("market://details?id=org.orvanta.Orvanta")));
}

TEST(DeviceFacts, RatingOnIOSLooksTheIdUpOnce)
{
    LocalWeb web;
    Device::setProfile({"iPhone OS 17", {}, 300});
    Settings::set("store.iosLookup", web.url("/lookup"));
    Settings::set("store.iosPage", "itms-apps://store/id");
    Object owner;
    QString outcomes;
    // The first answer is unreadable and fails, the second brings the id, and the third is not
    // fetched because the id is kept, which leaves two requests. The id is above the 32-bit range,
    // so a cut number would show in the address.
    for (const char* answer : {"not json", R"({"resultCount":1,"results":[{"trackId":5000000000}]})", "unused"}) {
        EXPECT_EQ(DevicePrefrence::isRankedBefor(), outcomes.contains("done"));
        web.serve("/lookup", answer);
        DevicePrefrence::rankThisApp({&owner, [&] { outcomes += "failed "; }}, {&owner, [&] { outcomes += "done "; }});
        settle();
    }
    EXPECT_EQ(outcomes, "failed done done ");
    EXPECT_EQ(web.requests, QStringList(2, "/lookup?bundleId=org.orvanta.Orvanta"));
    EXPECT_EQ(Sandbox::openedUrls().back(), QUrl("itms-apps://store/id5000000000"));
}

} // namespace
} // namespace orvanta::test
