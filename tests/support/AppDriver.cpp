#include "support/AppDriver.h"

#include "base/Constants.h"
#include "content/Contents.h"
#include "content/History.h"
#include "content/Lang.h"
#include "main/OrvantaMain.h"
#include "platform/events/Turn.h"
#include "server/SampleIds.h"
#include "service/webService/webCallers/SessionRequests.h"
#include "service/webServiceManager/WebManager.h"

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
    Object waiting;
    bool signedIn = false;
    WebManager::login(user, server::sample::password, serverAddress, {&waiting, [&] { signedIn = true; }}, {});
    waitUntil([&] { return signedIn; });

    bool hasPositions = false;
    WebManager::data_employeeList = make<GetUserEmployeePositionReq>();
    WebManager::data_employeeList->on(Event::COMPLETE, &waiting, [&] { hasPositions = true; });
    WebManager::data_employeeList->load();
    waitUntil([&] { return hasPositions; });
    WebManager::setSelectedPosition(WebManager::getSelectedPosition());

    openPage(Constants::link_mizKar);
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

SingleMailItem& AppDriver::row(int index)
{
    return *findAll<SingleMailItem>().at(std::size_t(index));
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

} // namespace orvanta::test
