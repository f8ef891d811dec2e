#include "service/webServiceManager/WebManager.h"

#include "base/Constants.h"
#include "base/dataManager/SavedDatas2.h"
#include "platform/device/Log.h"
#include "platform/storage/ProtectedStore.h"
#include "service/webService/WebServiceSaver.h"
#include "service/webService/myWebService.h"

namespace orvanta {

namespace {

const QString userKey = "user_webManager";
const QString ipKey = "ip_webManager";
const QString flagKey = "logedIn_webManager";
// These two are in the protected store.
const QString passKey = "pass_webManager";
const QString ticketKey = "ticket_webManager";

constexpr int afterOtherListeners = -100;
constexpr qint32 openRemindersPageSize = 100;

struct SignInCallbacks {
    Callback<> done;
    Callback<> failed;
    Callback<> skipped;
};

SessionHints hints;
SignInCallbacks signInCallbacks;
int selectedIndex = -1;
/// Of the last failure shown.
std::optional<Failure> lastFailure;
/// Of the current server.
std::shared_ptr<ClientConfigurationModel> lastConfiguration;

void announce(EventType type)
{
    WebManager::webDispatcher.dispatch(WebManagerEvent(type));
}

template <class Request>
void create(std::shared_ptr<Request>& request)
{
    request = make<Request>();
}

/// The earlier request in that place is not heard of again.
template <class Request>
Request& renew(std::shared_ptr<Request>& request)
{
    if (request)
        request->cansel();
    create(request);
    return *request;
}

/// The sign-in refuses the values typed; any other call refuses the ticket of a session that has ended.
QString loginProblemText(const WebEvent& failure)
{
    if (!failure.problemHint.isEmpty())
        return failure.problemHint;
    const bool ofSignIn = WebManager::data_login && failure.operation == WebManager::data_login->serviceName();
    return hints.text(ofSignIn ? "login_values_are_wrong" : "please_login_again");
}

/// Whatever is open belongs to the session that has ended, and would keep the user from seeing why it ended.
void signOutForLoginProblem(const WebEvent& failure)
{
    if (hints.isOpen() && hints.close)
        hints.close();
    lastFailure = failure.failure;
    WebManager::logOut();
    hints.show(loginProblemText(failure));
}

void ErrorRecevedFromServer(const WebEvent& failure)
{
    if (failure.failure == Failure::login) {
        signOutForLoginProblem(failure);
        return;
    }
    if (failure.inBackground) {
        trace("A call made in the background failed: " + failure.problemHint);
        return;
    }
    // A lost connection is told by the screen that waits for the call; the session says it only where nothing else is
    // open, and once. A refusal or an unknown outcome is always told: after the dialog that is open, when that asks
    // the user something.
    const bool connection = failure.failure == Failure::connection;
    const bool repeated = connection && lastFailure == Failure::connection;
    if ((connection && hints.isOpen()) || (repeated && !Constants::debug_dispatchAnyError))
        return;
    lastFailure = failure.failure;

    switch (failure.failure) {
    case Failure::refusal:
        hints.show(failure.problemHint.isEmpty() ? hints.text("server_activity_problem") : failure.problemHint);
        break;
    case Failure::unknownOutcome:
        hints.show(hints.text("change_outcome_unknown"));
        break;
    case Failure::connection:
        if (Constants::show_no_connection_error_on_kartablList)
            hints.show(hints.text("no_internet"));
        break;
    case Failure::login:
        break;
    }
}

void repeatRequest(Event& event)
{
    event.targetAs<WebServiceCaller>()->reLoad();
}

void rememberConfiguration(Event& event)
{
    if (const auto& received = event.targetAs<GetClientConfigurationReq>()->data)
        lastConfiguration = received;
}

void requestConfiguration()
{
    GetClientConfigurationReq& request = renew(WebManager::data_confoguration);
    request.on(Event::COMPLETE, rememberConfiguration);
    request.on(Event::COMPLETE, [] { announce(WebManagerEvent::CLIENT_CONFIG_UPDATED); });
    request.on(Event::UNLOAD, repeatRequest);
    request.load();
}

void storeSession(const SignIn& session)
{
    SavedDatas2::save(flagKey, "1");
    ProtectedStore::set(ticketKey, session.Ticket);
    myWebService::setTicket(session.Ticket);
    myWebService::setUserName(session.Username);
    WebServiceSaver::changeGlobalIndex1(session.Username);
}

void signInAnswered()
{
    const std::shared_ptr<SignIn> session = WebManager::data_login->data;
    if (!session) {
        WebEvent noSession(WebEvent::NO_CONNECTTION, {}, CallToken::None, WebEvent::error_loginProblem);
        noSession.operation = WebManager::data_login->serviceName();
        ErrorRecevedFromServer(noSession);
        return;
    }
    announce(WebManagerEvent::LOGED_IN);
    storeSession(*session);
    requestConfiguration();
    signInCallbacks.done();
}

/// Only a server out of reach lets the user in on the stored ticket: a refusal in the server's own words, like a
/// login problem, ends at the form, and the session then shows it.
void silentSignInFailed(const WebEvent& failure)
{
    if (failure.failure != Failure::connection) {
        signInCallbacks.failed();
        return;
    }
    const auto session = WebManager::data_login->data = std::make_shared<SignIn>();
    session->Username = WebManager::user();
    session->Ticket = ProtectedStore::get(ticketKey).value_or("");
    storeSession(*session);
    signInCallbacks.skipped();
    announce(WebManagerEvent::LOGED_IN);
}

/// Signs in with the stored values; `onFailure` hears the request's event of the given type.
void signIn(SignInCallbacks callbacks, EventType failureType, const Listener& onFailure)
{
    signInCallbacks = std::move(callbacks);
    const QString formerService = myWebService::webServiceWsdl();
    myWebService::resetConnectin(WebManager::ip());
    if (myWebService::webServiceWsdl() != formerService)
        lastConfiguration.reset();

    SignInReq& request = renew(WebManager::data_login);
    request.on(Event::COMPLETE, signInAnswered);
    request.on(failureType, onFailure);
    request.load(WebManager::user(), WebManager::pass());
}

const Models<EmployeePositionModel>& positions()
{
    static const Models<EmployeePositionModel> none;
    return WebManager::data_employeeList ? WebManager::data_employeeList->data : none;
}

bool isPosition(int index)
{
    return index >= 0 && index < std::ssize(positions());
}

void select(const std::shared_ptr<EmployeePositionModel>& position)
{
    const QString id = position->EmployeePositionId.value_or("");
    myWebService::setEmployeePositionId(id);
    WebServiceSaver::changeGlobalIndex2(id);
    WebManager::user_full_name = position->FullName.value_or("");
    WebManager::user_image = position->imageURL().value_or("");
    WebManager::cashed_positiot = position;
    announce(WebManagerEvent::POSITION_CHANGED);
}

std::vector<std::shared_ptr<ListRequest<Folder>>> folderLists(const QString& type, bool own)
{
    if (own) {
        return {WebManager::data_employeeFolders_kartabl, WebManager::data_employeeFolders_sentBox,
                WebManager::data_employeeFolders_draft};
    }
    if (type == Constants::link_Personalbaygani)
        return {WebManager::data_personalArchive};
    if (type == Constants::link_Allbaygani)
        return {WebManager::data_allArchive};
    return {WebManager::data_folders_kartabl, WebManager::data_folders_sentBox};
}

QString codePrefixOf(const QString& type)
{
    if (type == Constants::link_Personalbaygani)
        return Constants::folder_PersonalArchive;
    return type == Constants::link_Allbaygani ? Constants::folder_Archive : type;
}

} // namespace

void WebManager::setUp(SessionHints sessionHints)
{
    hints = std::move(sessionHints);
    WebServiceCaller::globalEventDispatcher.on(WebEvent::NO_CONNECTTION, ErrorRecevedFromServer,
                                               {.priority = afterOtherListeners});
    create(data_dashboardLoader);
    create(service_getRemindsNotDone);
    create(data_employeeFolders_kartabl);
    create(data_employeeFolders_sentBox);
    create(data_employeeFolders_draft);
    create(data_folders_kartabl);
    create(data_folders_sentBox);
    create(data_allArchive);
    create(data_personalArchive);
    create(data_foriatCatcher);
    create(number_employeeFolders_kartabl);
    create(number_employeeFolders_SentBox);
    create(number_employeeFolders_Draft);
    create(number_folders_kartabl);
    create(number_folders_sentBox);
}

void WebManager::login(const QString& userValue, const QString& passValue, const QString& ipValue, Callback<> OnDone,
                       Callback<> OnFaild)
{
    // Should this sign-in fail, the former ticket must not pass for the new user's.
    SavedDatas2::save(flagKey, "0");
    ProtectedStore::remove(ticketKey);

    SavedDatas2::save(userKey, userValue);
    ProtectedStore::set(passKey, passValue);
    SavedDatas2::save(ipKey, ipValue);
    signIn({std::move(OnDone), std::move(OnFaild)}, Event::UNLOAD, [] { signInCallbacks.failed(); });
}

bool WebManager::controllLoginIfLoged(Callback<> onLogedOK, Callback<> onLogedFaild, Callback<> onConnectionFaild)
{
    if (!isLogedIn())
        return false;
    preventConnectionErrorPopUp();
    signIn({std::move(onLogedOK), std::move(onLogedFaild), std::move(onConnectionFaild)}, WebEvent::NO_CONNECTTION,
           silentSignInFailed);
    return true;
}

void WebManager::logOut()
{
    const bool wasSignedIn = isLogedIn();
    SavedDatas2::save(flagKey, "0");
    myWebService::endSession();
    if (wasSignedIn)
        make<SignOutReq>()->load();
    WebServiceSaver::changeGlobalIndex2();
    WebServiceSaver::changeGlobalIndex1();
    // A sign-in still on its way would sign the user in again once answered.
    if (data_login)
        data_login->cansel();
    if (data_confoguration)
        data_confoguration->cansel();
    // The positions of the ended session are nobody's to choose from any more.
    if (const auto positions = std::exchange(data_employeeList, nullptr))
        positions->cansel();
    service_getRemindsNotDone->cansel();
    announce(WebManagerEvent::LOGED_OUT);
}

QString WebManager::user()
{
    return SavedDatas2::load(userKey).toText();
}

QString WebManager::pass()
{
    return ProtectedStore::get(passKey).value_or("");
}

QString WebManager::ip()
{
    const QString fallback = Constants::debug_use_default_ip_if_no_ip_entered ? Constants::defaultIP : QString();
    return SavedDatas2::load(ipKey).toOptionalText().value_or(fallback);
}

bool WebManager::isLogedIn()
{
    return debug_user_is_logedIn || SavedDatas2::load(flagKey).toText() == u"1";
}

int WebManager::getSelectedPosition(bool justReturnDefault)
{
    if (justReturnDefault || !isPosition(selectedIndex)) {
        const auto found = std::ranges::find_if(positions(), &EmployeePositionModel::IsDefault);
        if (found == positions().end())
            return 0;
        selectedIndex = int(found - positions().begin());
    }
    return selectedIndex;
}

void WebManager::setSelectedPosition(int selectdOne)
{
    selectedIndex = selectdOne;
    if (isPosition(selectdOne))
        select(positions()[std::size_t(selectdOne)]);
}

void WebManager::selectPositionByEmployeePositionId(const QString& EmployeePositionId)
{
    const auto found = std::ranges::find(positions(), EmployeePositionId, &EmployeePositionModel::EmployeePositionId);
    if (found != positions().end())
        select(*found);
}

QString WebManager::generateUniceID(const Folder& folder)
{
    return Constants::joinThese(folder.Type, folder.isEmployeeFolder ? 1 : 0, folder.Id);
}

std::shared_ptr<Folder> WebManager::getFolderFromUnicID(const QString& UnicID)
{
    const QStringList parts = Constants::splitThese(UnicID);
    if (parts.size() < 3)
        return nullptr;
    const QString& type = parts[0];
    const bool own = parts[1] == u"1";
    const QString& id = parts[2];

    for (const auto& list : folderLists(type, own)) {
        for (const auto& folder : list->data) {
            if (folder->Type == type && QString::number(folder->Id) == id)
                return folder;
        }
    }
    auto wholeBox = std::make_shared<Folder>();
    wholeBox->isEmployeeFolder = own;
    wholeBox->Type = type;
    wholeBox->Code = codePrefixOf(type) + u'-' + id;
    return wholeBox;
}

std::shared_ptr<ClientConfigurationModel> WebManager::clientConfigData()
{
    const auto request = make<GetClientConfigurationReq>(Policy::CacheFirst);
    request->on(Event::COMPLETE, rememberConfiguration);
    request->load();
    if (!lastConfiguration) {
        // What an earlier run received, for a start without the server.
        const auto stored = toModels<ClientConfigurationModel>(WebServiceSaver::load(*request, {}).value_or(List()));
        lastConfiguration = stored.empty() ? nullptr : stored.front();
    }
    return lastConfiguration;
}

void WebManager::updateReminderNotification()
{
    service_getRemindsNotDone->on(Event::UNLOAD, repeatRequest);
    service_getRemindsNotDone->load(0, openRemindersPageSize, false);
}

void WebManager::updateMainMenu()
{
    announce(WebManagerEvent::UPDATE_NEEDED);
}

void WebManager::okToRepeateErrors()
{
    lastFailure.reset();
}

void WebManager::preventConnectionErrorPopUp()
{
    lastFailure = Failure::connection;
}

} // namespace orvanta
