#include "base/Constants.h"
#include "controls/Hints.h"
#include "journeys/Journey.h"
#include "orvanta/menu/DynamicMainMenu.h"
#include "orvanta/menu/ReminderActions.h"
#include "platform/device/Application.h"
#include "platform/device/LocalNotifications.h"
#include "service/webServiceManager/WebManager.h"
#include "support/SessionBus.h"
#include "text/UnicodeStatic.h"

#include <QRegularExpression>
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusVirtualObject>

namespace orvanta::test {
namespace {

using namespace server::sample;

// The id of the notification about unread letters. Those of reminders are 20'000 plus the
// reminder's NotifyId, so the two sorts can be told apart in the pending list.
constexpr qint64 unreadId = 10'000;

/// Stands where the desktop's notification service would, on a connection of its own.
class NotificationService : public QDBusVirtualObject {
public:
    // What is kept of one Notify call.
    struct Shown {
        QString title;
        QString body;
        QStringList actions;
    };

    NotificationService()
    {
        // The object goes up before the name, so that whoever sees the name on the bus finds
        // something to call. Taking the name fails if another service on that bus owns it.
        EXPECT_TRUE(bus_.registerVirtualObject(path_, this));
        EXPECT_TRUE(bus_.registerService(name_));
    }

    /// As the user does with a click. The ids count from 1.
    void open(uint id) { bus_.send(QDBusMessage::createSignal(path_, name_, "ActionInvoked") << id << "default"); }

    std::vector<Shown> shown;

private:
    // Required by the base class; the empty answer offers no description of the object.
    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& call, const QDBusConnection& bus) override
    {
        if (call.member() == "GetCapabilities")
            return bus.send(call.createReply(QStringList{"actions", "body", "body-markup"}));
        // Past the capabilities, a Notify call with exactly these argument types is the one thing
        // expected; a wrong name or type shows up in this comparison.
        EXPECT_EQ(call.member() + ' ' + call.signature(), "Notify susssasa{sv}i");
        const QVariantList given = call.arguments();
        // Arguments 3, 4 and 5 of Notify are the title, the body and the list of actions.
        shown.push_back({given.value(3).toString(), given.value(4).toString(), given.value(5).toStringList()});
        // The size after adding serves as the id, so shown[0] has id 1, and open(1) clicks on it.
        return bus.send(call.createReply(uint(shown.size())));
    }

    const QString name_ = "org.freedesktop.Notifications";
    const QString path_ = "/org/freedesktop/Notifications";
    QDBusConnection bus_ = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "desktop");
};

class Notifications : public Journey {
protected:
    // Reads the main menu's own list through its static instance, so a menu must have been created
    // before.
    static std::vector<LocalNotification> pending() { return DynamicMainMenu::ME->notifications().pending(); }
    static bool unreadIsPending() { return std::ranges::count(pending(), unreadId, &LocalNotification::id) > 0; }

    void remindIn(int seconds, const QString& text)
    {
        // Negative seconds give a reminder that is already due.
        server.addReminder(demoPosition, text, Clock::now().addSecs(seconds));
    }

    void refresh()
    {
        WebManager::updateReminderNotification();
        tick(30);
    }
};

TEST_F(Notifications, ReachTheDesktopOverTheSessionBus)
{
    // On an ordinary bus the test runs itself again on a private one and takes over the result. In
    // that second run the condition is false, and the body below is executed.
    if (!hasOwnSessionBus()) {
        EXPECT_EQ(runOnOwnSessionBus(), EXIT_SUCCESS);
        return;
    }
    NotificationService desktop;
    // Added before sign-in, so that it is among the first reminders loaded.
    remindIn(15, "<b>جلسه</b>");
    signIn();

    window().showMinimized();
    // Brackets the announcement's delay after minimizing: nothing at 4.9 seconds, one notification
    // by 5.1.
    wait(4'900);
    EXPECT_TRUE(desktop.shown.empty());
    wait(200);
    ASSERT_EQ(desktop.shown.size(), 1u);
    EXPECT_EQ(desktop.shown[0].title, "نامه جدید");
    // In Persian digits, as every other number the user reads.
    EXPECT_EQ(desktop.shown[0].body,
              QString("شما %1 نامه ی خوانده نشده دارید")
                  .arg(UnicodeStatic::arabicNumber(QString::number(WebManager::data_dashboardLoader->UnreadCount))));
    EXPECT_FALSE(desktop.shown[0].body.contains(QRegularExpression("[0-9]")));
    // The action key and its label come in pairs; "default" is the key that open() sends back.
    EXPECT_EQ(desktop.shown[0].actions, (QStringList{"default", "مشاهده"}));

    desktop.open(1);
    // The click travels over the bus, outside the test clock, so it has to be awaited in real
    // time.
    waitInRealTime([] { return !Application::isInBackground(); });
    EXPECT_FALSE(Hints::isOpen());

    // 5.1 seconds have gone by, and 10 more reach 15.1, just past the reminder's 15.
    wait(10'000);
    ASSERT_EQ(desktop.shown.size(), 2u);
    // The service announces body-markup, so a user's own text must arrive escaped, or its tags
    // would be taken as formatting.
    EXPECT_EQ(desktop.shown[1].body, "&lt;b&gt;جلسه&lt;/b&gt;");
    // Closes any message that is open, so that the one awaited below can only be the result of the
    // click.
    pressKey(Qt::Key_Escape);
    ASSERT_FALSE(Hints::isOpen());
    desktop.open(2);
    waitInRealTime(&Hints::isOpen);
}

TEST_F(Notifications, UnreadLettersAreAnnouncedOnlyWhileAwayAndSignedIn)
{
    signIn();
    Application::setInBackground(true);
    EXPECT_TRUE(unreadIsPending());
    WebManager::updateReminderNotification();
    wait(1000);
    EXPECT_TRUE(unreadIsPending()) << "The open reminders' answer replaces their own notifications only";
    Application::setInBackground(false);
    EXPECT_FALSE(unreadIsPending());

    server.answerWith("GetDashboard", QVariantMap{{"UnreadCount", 0}});
    // Gives the periodic refresh time to fetch the new count of zero; until then the old one would
    // still be announced.
    wait(Constants::refresh_delay);
    Application::setInBackground(true);
    EXPECT_FALSE(unreadIsPending());
    Application::setInBackground(false);

    wait(Constants::refresh_delay);
    EXPECT_FALSE(pending().empty());
    openPage("exit");
    Application::setInBackground(true);
    // Signing out must clear the reminders as well, which were still pending a moment ago.
    EXPECT_TRUE(pending().empty());
}

TEST_F(Notifications, ScreensOfAReminderWhichPopsUpAtItsTime)
{
    const QString words = "تماس با امور مالی درباره صورت‌وضعیت";
    remindIn(20, words);
    const QDateTime due = Clock::now().addSecs(20);
    signIn();
    const qint32 id = WebManager::service_getRemindsNotDone->data.front()->NotifyId;
    EXPECT_EQ(std::ranges::count(pending(), 20'000 + id, &LocalNotification::id), 1);

    // Measured from the due time, since signing in may have used up part of the 20 seconds. This
    // stops 1.5 seconds before it, and the next wait of 2 ends half a second after.
    wait(double(Clock::now().msecsTo(due)) - 1'500);
    EXPECT_FALSE(Hints::isOpen());
    wait(2'000);
    EXPECT_TRUE(shows(words));
    savePicture("reminder-due");
}

TEST_F(Notifications, DueRemindersComeOneAtATimeAndEachAnswerActs)
{
    signIn();
    Object reminders;
    QStringList asked;
    // Both answers are redirected into a list, so no reminder is changed on the server and the
    // same one comes up again at each refresh.
    ReminderActions::delay = {&reminders,
                              [&](qint32 id, double hours) { asked << QString("%1+%2").arg(id).arg(hours); }};
    ReminderActions::finish = {&reminders, [&](qint32 id) { asked << QString("%1 done").arg(id); }};
    // Due two minutes and one minute ago: the earlier one must be shown, and the later one must
    // wait its turn.
    remindIn(-120, "یادآوری نخست");
    remindIn(-60, "یادآوری دوم");

    refresh();
    EXPECT_TRUE(shows(u"یادآوری نخست"));
    EXPECT_FALSE(shows(u"یادآوری دوم"));
    pressKey(Qt::Key_Escape);
    EXPECT_FALSE(Hints::isOpen());
    for (const char* key : {"delay_one_houre", "delay_four_houre", "delay_one_day", "notifi_done"}) {
        refresh();
        choose(text(key));
    }
    const QString id = QString::number(WebManager::service_getRemindsNotDone->data.front()->NotifyId);
    // The same id four times, with delays of 1, 4 and 24 hours and then the completion, in the
    // order of the keys.
    EXPECT_EQ(asked, (QStringList{id + "+1", id + "+4", id + "+24", id + " done"}));
}

// Takes the two reasons for staying silent in turn, first the page that lists the reminders, then
// the user's refusal, with a reminder that is due throughout.
TEST_F(Notifications, NoReminderPopsUpOnTheirListOrAfterTheUserHasRefusedThem)
{
    signIn();
    openPage(Constants::link_listAnjamKaar);
    remindIn(-60, "یادآوری گذشته");
    refresh();
    EXPECT_FALSE(Hints::isOpen());

    openPage(Constants::link_mizKar);
    refresh();
    choose(text("dont_remind_me_again"));
    refresh();
    EXPECT_FALSE(Hints::isOpen());
    // The refusal stops the pop-ups in the program; scheduled notifications stay as they are.
    EXPECT_FALSE(pending().empty());

    // Lifts the refusal, and the next refresh brings the reminder up again, which shows that it
    // was due all along.
    DynamicMainMenu::activateNotificationPopUp();
    refresh();
    EXPECT_TRUE(Hints::isOpen());
}

} // namespace
} // namespace orvanta::test
