#include "support/AppDriver.h"

#include "base/Constants.h"
#include "content/Contents.h"
#include "content/History.h"
#include "content/Lang.h"
#include "controls/Hints.h"
#include "controls/PopMenu2.h"
#include "controls/popForm/PopButton.h"
#include "controls/popForm/PopField.h"
#include "main/OrvantaMain.h"
#include "media/textPad/TextPad.h"
#include "orvanta/pages/loginPage/LogInPage.h"
#include "platform/events/Turn.h"
#include "platform/storage/Files.h"
#include "server/SampleIds.h"
#include "service/webServiceManager/WebManager.h"
#include "support/Samples.h"

#include <QScopedValueRollback>

namespace orvanta::test {

namespace {

/// From the home state: the shell animation, and then the page's entry.
constexpr int longestTransitionTicks = 30;

} // namespace

void AppDriver::launch()
{
    if (!std::exchange(launched_, true))
        stage().createRoot("OrvantaMain");
}

void AppDriver::start()
{
    if (launched_ && App::currentAppEvent)
        return;
    launch();
    waitUntil([] { return App::currentAppEvent != nullptr; });
    finishTransition();
}

void AppDriver::signIn(const QString& user)
{
    start();
    if (WebManager::isLogedIn() || !has("login_mc") || Hints::isOpen()) {
        runTurn([] {
            WebManager::logOut();
            Hints::hideAll();
        });
        finishTransition();
    }
    submitSignIn(user, server::sample::password);
    waitUntil([] { return has("enter_mc") && find<LogInPage>().currentFrame() == find<LogInPage>().totalFrames(); });
    // Each reminder that fell due while nobody was signed in greets the new session in turn, and has no back button;
    // the next one comes once the server has taken the delay of the last and the open reminders are read again.
    constexpr int greetingsAtMost = 20;
    for (int greeting = 0; greeting < greetingsAtMost && PopMenu2::isOpen() && shows(text("reminder_notifi_title"));
         ++greeting) {
        const quint64 answered = PopMenu2::dialogsOpened();
        tap(areaOf(text("delay_one_houre")).center());
        waitUntil([answered] { return !PopMenu2::isOpen() || PopMenu2::dialogsOpened() != answered; });
        tick(30);
    }
    const QScopedValueRollback wait(ticksAfterAction, longestTransitionTicks);
    tap("enter_mc");
}

void AppDriver::submitSignIn(const QString& user, const QString& password)
{
    const QScopedValueRollback noWait(ticksAfterAction, 0);
    fill(find("user_field_mc"), user);
    fill(find("pass_field_mc"), password);
    fill(find("ip_field_mc"), serverAddress);
    tap("login_mc");
}

void AppDriver::openPage(const QString& id, int level)
{
    runTurn([&] { app().dispatch(AppEventContent(LinkData(id, level))); });
    finishTransition();
}

void AppDriver::openFolder(const QString& id)
{
    if (Contents::getPage(id)->content.isEmpty())
        throw std::runtime_error("The drawer has no folder " + id.toStdString());
    openPage(id, 2);
    finishTransition();
}

void AppDriver::chooseFromList(const QString& title)
{
    const QRectF area = stage().visibleArea();
    // Looked for again after each turn of the wheel, as an answer that comes meanwhile may build the list anew.
    const auto findEntry = [&title]() -> PopButton* {
        const std::vector<PopButton*> buttons = findAll<PopButton>();
        const auto entry = std::ranges::find(buttons.rbegin(), buttons.rend(), title, &PopButton::title);
        return entry == buttons.rend() ? nullptr : *entry;
    };
    PopButton* entry = findEntry();
    // A long list builds its buttons as they come near the view, so one further down is looked for as a person would.
    for (int turn = 0; turn < 60 && !entry; ++turn) {
        const std::vector<PopButton*> buttons = findAll<PopButton>();
        if (buttons.empty())
            break;
        wheel((buttons.back()->stageClip().value_or(area) & area).center(), -2);
        entry = findEntry();
    }
    if (!entry)
        throw std::runtime_error("No button in the list: " + title.toStdString());
    // The list scrolls within its mask, which may end well above the window's bottom.
    const QRectF list = entry->stageClip().value_or(area) & area;
    for (int turn = 0; turn < 12 && !list.contains(entry->stageBounds()); ++turn) {
        wheel(list.center(), -2);
        entry = findEntry();
        if (!entry)
            throw std::runtime_error("The list lost its button: " + title.toStdString());
    }
    tap(*entry);
}

SingleMailItem& AppDriver::row(int index)
{
    // Rows far from the view have no display object.
    for (SingleMailItem* row : findAll<SingleMailItem>()) {
        if (row->I == index)
            return *row;
    }
    throw std::runtime_error("The letter list has no row " + std::to_string(index) + " on show");
}

QString AppDriver::pageId()
{
    return History::history.empty() ? AppEvent::home : History::history.back()->id;
}

QString AppDriver::text(const QString& key)
{
    return Lang::t(key);
}

OrvantaMain& AppDriver::app()
{
    return stage().part<OrvantaMain>("root");
}

void AppDriver::finishTransition()
{
    tick(longestTransitionTicks);
}

void AppDriver::typeBody(QAnyStringView words)
{
    const QRectF pad = find<TextPad>().stageBounds();
    tap(pad.center().x(), pad.top() + 130);
    type(words);
    tick();
}

void AppDriver::pickPicture(const QString& file, const QString& name)
{
    if (!Files::write(Files::inPictures(file), samplePicture({300, 200}, {Qt::darkCyan, Qt::gray})))
        throw std::runtime_error("The gallery's folder cannot be written");
    choose(text("select_from_gallery"));
    tap(file);
    choose(text("select"));
    fill(find<PopField>(), name);
    choose(text("save_name"));
    tick(30);
}

} // namespace orvanta::test
