#include "controls/Hints.h"
#include "controls/PopMenu1.h"
#include "journeys/Journey.h"
#include "orvanta/pages/loginPage/InputTexts.h"
#include "orvanta/pages/loginPage/LogInPage.h"
#include "orvanta/pages/loginPage/LoginItem.h"
#include "orvanta/pages/loginPage/LoginLinkData.h"
#include "platform/text/TextField.h"
#include "service/webService/myWebService.h"
#include "service/webServiceManager/WebManager.h"

#include <QLineEdit>
#include <QSslKey>
#include <QSslServer>

namespace orvanta::test {
namespace {

using server::Times;

class SigningIn : public Journey {
protected:
    static InputTexts& field(const char* name) { return find<InputTexts>(name); }
    static bool isMarked(const char* name) { return field(name).currentFrame() == field(name).totalFrames(); }
    static bool showsForm() { return has("login_mc") && !has("preLoader1_mc"); }
    static QString headline() { return gist(unshaped(textOf("types_txt"))); }
    static QString textOf(const char* holder)
    {
        return find<Container>(QString("enter2_mc/") + holder).part<TextField>(holder).text();
    }

    void reachPositions(const QString& user = "demo")
    {
        start();
        submitSignIn(user, server::sample::password);
        waitUntil([] { return has("enter_mc"); });
        tick(20);
    }

    /// Their ids count from 101, so the server knows the first two.
    void offerPositions(const QStringList& fullNames, int defaultId)
    {
        QVariantList records;
        for (const QString& fullName : fullNames) {
            const int id = server::sample::demoPosition + int(records.size());
            records << QVariantMap{{"EmployeePositionId", id}, {"FullName", fullName}, {"IsDefault", id == defaultId}};
        }
        server.answerWith("GetUserEmployeePosition", records);
    }
};

TEST_F(SigningIn, EmptyFieldsAreMarkedAndSendNothing)
{
    start();
    fill(field("user_field_mc"), "demo");
    tap("login_mc");
    EXPECT_FALSE(isMarked("user_field_mc"));
    EXPECT_TRUE(isMarked("pass_field_mc") && isMarked("ip_field_mc"));
    EXPECT_TRUE(shows(text("login_pass")) && shows(text("login_ip")));
    EXPECT_FALSE(shows(text("login_user_name")));
    EXPECT_TRUE(server.calls().isEmpty());

    // A complete form takes the marks off.
    server.hold("SignIn");
    submitSignIn("demo", "demo");
    tick(20);
    EXPECT_FALSE(isMarked("pass_field_mc") || isMarked("ip_field_mc"));
    EXPECT_TRUE(has("preLoader1_mc") && !has("login_mc"));
}

TEST_F(SigningIn, APasswordTypedOverItsHintNeverShows)
{
    start();
    fill(field("pass_field_mc"), "hunter");
    EXPECT_EQ(qobject_cast<QLineEdit*>(window().focusWidget())->echoMode(), QLineEdit::Password);
    fill(field("ip_field_mc"), "office:80");
    EXPECT_EQ(field("pass_field_mc").text(), "hunter");
    EXPECT_FALSE(shows("hunter"));

    fill(field("user_field_mc"), "sara");
    tap("reset_pass_mc");
    EXPECT_EQ(field("user_field_mc").text() + field("pass_field_mc").text(), "");
    EXPECT_TRUE(shows(text("login_user_name")) && shows(text("login_pass")) && shows("office:80"));
}

TEST_F(SigningIn, TabAndReturnLeadThroughTheForm)
{
    start();
    // Entering the filled password by Tab selects it, so that typing replaces it.
    fill(field("pass_field_mc"), "wrong");
    fill(field("user_field_mc"), "demo2");
    pressKey(Qt::Key_Tab);
    type("demo\n");
    type(" " + serverAddress + "\n");
    waitUntil([] { return has("enter_mc"); });
    EXPECT_EQ(headline(), gist("رضا کریمی"));
}

TEST_F(SigningIn, ScreensOfAFormThatIsUsableAfterEachKindOfFailure)
{
    start();
    server.stop();
    submitSignIn("demo", "demo");
    EXPECT_FALSE(showsForm());
    waitUntil(showsForm);
    ASSERT_TRUE(server.restart());

    submitSignIn("demo", "wrong");
    waitUntil(Hints::isOpen);
    tick(20);
    EXPECT_TRUE(shows(text("login_values_are_wrong")));
    savePicture("sign-in-refused");
    pressKey(Qt::Key_Escape);

    server.fault("SignIn", server::Times::Once, server::Fault{});
    submitSignIn("demo", "demo");
    waitUntil(Hints::isOpen);
    tick(20);
    EXPECT_TRUE(shows(text("server_activity_problem"))) << "a refusal without a word is no lost connection";
    EXPECT_FALSE(shows(text("server_unreachable")));
    pressKey(Qt::Key_Escape);

    server.fault("GetUserEmployeePosition");
    submitSignIn("demo", "demo");
    waitUntil(Hints::isOpen);
    tick(20);
    EXPECT_TRUE(shows(text("please_login_again")));
    savePicture("sign-in-again");
    EXPECT_FALSE(WebManager::isLogedIn());
    pressKey(Qt::Key_Escape);

    tap("login_mc");
    tap("enter_mc");
    EXPECT_EQ(pageId(), "mizKar");
}

TEST_F(SigningIn, AnAddressThatServesNothingSaysWhyAndOneCopiedFromABrowserWorks)
{
    start();
    const QString address = serverAddress;
    server.stop();
    submitSignIn("demo", "demo");
    waitUntil(showsForm);
    EXPECT_TRUE(shows(text("server_unreachable")));
    EXPECT_FALSE(Hints::isOpen());
    EXPECT_EQ(field("user_field_mc").text() + field("ip_field_mc").text(), "demo" + address);

    ASSERT_TRUE(server.restart());
    server.fault(server::description, Times::UntilCleared);
    submitSignIn("demo", "demo");
    EXPECT_FALSE(shows(text("server_unreachable"))) << "A new attempt clears the old message";
    waitUntil(showsForm);
    EXPECT_TRUE(shows(text("server_is_no_service")));
    savePicture("sign-in-no-service");

    server.stop();
    submitSignIn("demo", "demo");
    waitUntil(showsForm);
    EXPECT_TRUE(shows(text("server_unreachable"))) << "What the address once answered does not stick";
    EXPECT_FALSE(shows(text("server_is_no_service")));
    ASSERT_TRUE(server.restart());

    server.clear();
    for (const QString& typed : {"http://" + address + '/', "HTTP://" + address + "/services/MobileAppService.svc"}) {
        serverAddress = typed;
        submitSignIn("demo", "demo");
        waitUntil(
            [] { return has("enter_mc") && find<LogInPage>().currentFrame() == find<LogInPage>().totalFrames(); });
        EXPECT_FALSE(shows(text("server_is_no_service")));
        tap("back2_mc");
        waitUntil(showsForm);
        EXPECT_EQ(field("ip_field_mc").text(), typed) << "The address stays as it was typed";
    }
}

TEST_F(SigningIn, AHostWhoseIdentityCannotBeCheckedIsToldApartFromOneThatDoesNotAnswer)
{
    // A certificate that names the host, but that no authority has signed.
    const QByteArray key = "-----BEGIN PRIVATE KEY-----\n"
                           "MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQg/sDrTgePUrz+btRP\n"
                           "0gKw6XdkEn7gx0GDSN689TN9fCahRANCAATWBB1WpWP8C3V6W65khL+ekTIwqmne\n"
                           "GQ/E5TLtNZPcAjXS6cEAI4Cnoz5OKdHiYqIOsdPTgNph6RO5phU1nE6/\n"
                           "-----END PRIVATE KEY-----\n";
    const QByteArray certificate = "-----BEGIN CERTIFICATE-----\n"
                                   "MIIBkDCCATagAwIBAgIUd1RDv/JZl9EhP9gB1k/7EVAwNVQwCgYIKoZIzj0EAwIw\n"
                                   "FDESMBAGA1UEAwwJMTI3LjAuMC4xMCAXDTI2MTIyOTE5NDg0NVoYDzIxMjYxMjA1\n"
                                   "MTk0ODQ1WjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjO\n"
                                   "PQMBBwNCAATWBB1WpWP8C3V6W65khL+ekTIwqmneGQ/E5TLtNZPcAjXS6cEAI4Cn\n"
                                   "oz5OKdHiYqIOsdPTgNph6RO5phU1nE6/o2QwYjAdBgNVHQ4EFgQUAK+OCLYV3FH8\n"
                                   "rM5rwxGiwId2JXIwHwYDVR0jBBgwFoAUAK+OCLYV3FH8rM5rwxGiwId2JXIwDwYD\n"
                                   "VR0TAQH/BAUwAwEB/zAPBgNVHREECDAGhwR/AAABMAoGCCqGSM49BAMCA0gAMEUC\n"
                                   "IQCtGczAnNLc4EP2xM9otthPqY8IFV87xDfrfNcKXQQ/FwIgbcaqCtu15lyEnHLn\n"
                                   "CsnGG7ukddFQVhvg6+gXFM3RNhA=\n"
                                   "-----END CERTIFICATE-----\n";
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPrivateKey(QSslKey(key, QSsl::Ec));
    tls.setLocalCertificate(QSslCertificate(certificate));
    QSslServer host;
    host.setSslConfiguration(tls);
    ASSERT_TRUE(host.listen(QHostAddress::LocalHost));

    start();
    serverAddress = "https://127.0.0.1:" + QString::number(host.serverPort());
    submitSignIn("demo", "demo");
    waitUntil(showsForm);
    EXPECT_TRUE(shows(text("server_untrusted")));
    EXPECT_FALSE(shows(text("server_unreachable")) || shows(text("server_is_no_service")));
    savePicture("sign-in-untrusted");
}

TEST_F(SigningIn, ARestartSignsInSilently)
{
    inEarlierRun([&] { signIn(); });
    server.hold("SignIn");
    start();
    EXPECT_TRUE(has("preLoader2_mc"));
    EXPECT_FALSE(has("user_field_mc") || has("enter_mc"));
    tap("back2_mc");
    EXPECT_TRUE(WebManager::isLogedIn());

    server.release();
    waitUntil([] { return has("enter_mc"); });
    EXPECT_EQ(headline(), gist("سارا احمدی"));
    tap("back2_mc");
    EXPECT_TRUE(showsForm());
    EXPECT_EQ(field("ip_field_mc").text(), serverAddress);
    EXPECT_EQ(server.calls("SignOut").size(), 1);
}

TEST_F(SigningIn, ARestartWithTheServerDownReachesTheStoredDesk)
{
    inEarlierRun([&] {
        signIn();
        tick(60);
    });
    server.stop();
    start();
    waitUntil([] { return has("enter_mc"); }, 20'000);
    tap("enter_mc");
    waitUntil([] { return has("total_mc") && has("title_mc"); }, 20'000);
    EXPECT_FALSE(Hints::isOpen());
}

TEST_F(SigningIn, ARestartThatTheServerRefusesEndsAtTheFormInTheServersWords)
{
    inEarlierRun([&] { signIn(); });
    server.forgetCalls();
    server.fault("SignIn", Times::Once, server::Fault::refusal("سامانه در دست تعمیر است"));
    start();
    waitUntil(showsForm);
    waitUntil(Hints::isOpen);
    tick(20);
    EXPECT_TRUE(shows(u"سامانه در دست تعمیر است"));
    EXPECT_FALSE(has("enter_mc")) << "The stored ticket let the user in";
    EXPECT_TRUE(server.calls("GetUserEmployeePosition").empty());
    pressKey(Qt::Key_Escape);

    tap("login_mc");
    waitUntil([] { return has("enter_mc"); });
    EXPECT_EQ(headline(), gist("سارا احمدی"));
}

TEST_F(SigningIn, ThePopUpOffersTheDefaultPositionFirstAndOnlyAChoiceSelects)
{
    offerPositions({"علی-مالی-بازنشسته", "نیما-اداری", "زهرا"}, 102);
    reachPositions();
    EXPECT_EQ(headline(), gist("نیما"));
    EXPECT_TRUE(shows(u"مالی") && shows(u"زهرا"));
    EXPECT_FALSE(shows(u"بازنشسته"));

    tap("switch_mc");
    EXPECT_LT(areaOf(u"نیما-اداری").y(), areaOf(u"علی-مالی-بازنشسته").y());
    choose(text("back"));
    tap("switch_mc");
    pressKey(Qt::Key_Escape);
    EXPECT_EQ(myWebService::employeePositionId(), "102");

    tap("switch_mc");
    choose(u"علی-مالی-بازنشسته");
    EXPECT_EQ(myWebService::employeePositionId(), "101");
    EXPECT_EQ(headline(), gist("علی"));
    EXPECT_EQ(pageId(), "home");
}

TEST_F(SigningIn, ARowEntersWithItsPositionAndThePageRemembersIt)
{
    reachPositions();
    const QString department = textOf("semat_txt");
    tap(*findAll<LoginItem>().at(1));
    EXPECT_EQ(pageId(), "mizKar");
    EXPECT_EQ(myWebService::employeePositionId(), "102");

    tap(find<LoginItem>());
    EXPECT_EQ(pageId(), "home");
    EXPECT_NE(textOf("semat_txt"), department);
    tap("enter2_mc");
    EXPECT_EQ(pageId(), "mizKar");
    EXPECT_EQ(myWebService::employeePositionId(), "102");
}

TEST_F(SigningIn, TheNextUserSeesNothingOfThePreviousOnesPositions)
{
    reachPositions();
    tap("back2_mc");
    offerPositions({}, 0);
    server.hold("GetUserEmployeePosition");
    submitSignIn("demo2", "demo");
    tick(30);
    EXPECT_FALSE(shows(u"سارا احمدی"));

    server.release();
    tick(30);
    EXPECT_FALSE(shows(u"سارا احمدی"));
    EXPECT_TRUE(has("no_link_mc"));
    tap("switch_mc");
    EXPECT_FALSE(PopMenu1::isOpen());
}

TEST_F(SigningIn, TheListOfPositionsEndsNearTheBottomOfAnyWindow)
{
    offerPositions(QStringList(20, "نام-واحد"), 101);
    reachPositions();
    for (const QSize size : {QSize(390, 844), QSize(1280, 800), QSize(600, 800)}) {
        resize(size.width(), size.height());
        const auto& list = find<LoginLinkData>();
        EXPECT_NEAR(list.localToGlobal({0, list.height()}).y(), stage().visibleArea().bottom() - 66, 2);
    }
}

TEST_F(SigningIn, Screens)
{
    start();
    savePicture("sign-in");
    fill(field("user_field_mc"), "سارا.ahmadi2");
    tap("login_mc");
    savePicture("sign-in-incomplete");

    server.hold("SignIn");
    server.hold("GetUserEmployeePosition");
    submitSignIn("demo", "demo");
    tick(20);
    savePicture("sign-in-waiting");
    server.release();
    tick(20);
    savePicture("positions-loading");
    server.release();
    tick(30);
    savePicture("positions");
    tap("switch_mc");
    savePicture("positions-pop-up");
}

} // namespace
} // namespace orvanta::test
