#pragma once

#include "service/webService/webCallers/ChoiceRequests.h"
#include "service/webService/webCallers/DeskRequests.h"
#include "service/webService/webCallers/FolderRequests.h"
#include "service/webService/webCallers/ReminderRequests.h"
#include "service/webService/webCallers/SessionRequests.h"
#include "service/webServiceManager/WebManagerEvent.h"

namespace orvanta {

/// How the session tells the user of a failure.
struct SessionHints {
    /// Whether a pop-up is showing.
    Callback<bool()> isOpen;
    /// Shows a message, or keeps it until the dialog that is open gives way.
    Callback<void(const QString& hint)> show;
    /// Closes the pop-up that is showing, if any.
    Callback<> close;
    /// The interface text of a key.
    Callback<QString(const QString& key)> text;
};

/// The session: sign-in, positions, the requests that several screens share, and what every failure leads to.
///
/// Of the failures that reach it: a login problem closes any pop-up, signs the user out and says why; a refusal and a
/// change of unknown outcome are shown once, in the server's words where it gave some, unless the user did not ask
/// for the call (then only the debug log hears of it); a plain connection failure shows nothing.
class WebManager {
public:
    /// Makes the shared requests and starts handling failures. Called once, before anything else here.
    static void setUp(SessionHints hints = {});

    /// Signs in with what the user typed, and stores it.
    static void login(const QString& userValue, const QString& passValue, const QString& ipValue, Callback<> OnDone,
                      Callback<> OnFaild);
    /// Signs in with the stored values; false when the user is not marked signed in. When the server cannot be
    /// reached the stored ticket is used, and `onConnectionFaild` is called in place of `onLogedOK`.
    static bool controllLoginIfLoged(Callback<> onLogedOK, Callback<> onLogedFaild, Callback<> onConnectionFaild);
    static void logOut();

    /// The values of the last form sign-in.
    static QString user();
    static QString pass();
    static QString ip();
    static bool isLogedIn();

    /// An index into the data of `data_employeeList`: the remembered one, else the default position's, else 0.
    static int getSelectedPosition(bool justReturnDefault = false);
    static void setSelectedPosition(int selectdOne = -1);
    /// Leaves the remembered index as it is.
    static void selectPositionByEmployeePositionId(const QString& EmployeePositionId);
    static std::shared_ptr<EmployeePositionModel> getSelectedPosition2() { return cashed_positiot; }

    static QString generateUniceID(const Folder& folder);
    /// The loaded folder of that id, else a new one for the whole box. Null for an id of fewer than three parts.
    static std::shared_ptr<Folder> getFolderFromUnicID(const QString& UnicID);

    /// Null while none is known.
    static std::shared_ptr<ClientConfigurationModel> clientConfigData();
    /// Loads `service_getRemindsNotDone`, repeating until it arrives.
    static void updateReminderNotification();
    static void updateMainMenu();

    static void okToRepeateErrors();
    static void preventConnectionErrorPopUp();

    /// Sends WebManagerEvents.
    static inline WebManagerDispatcher webDispatcher;

    static inline std::shared_ptr<SignInReq> data_login;
    /// The login page makes and loads it after each sign-in.
    static inline std::shared_ptr<GetUserEmployeePositionReq> data_employeeList;
    static inline std::shared_ptr<GetClientConfigurationReq> data_confoguration;

    /// The selected position, its name and its picture's address.
    static inline std::shared_ptr<EmployeePositionModel> cashed_positiot;
    static inline QString user_full_name;
    static inline QString user_image;

    static inline bool debug_user_is_logedIn = false;

    // Made by setUp() and loaded by the screens that need them.
    static inline std::shared_ptr<GetDashboardReq> data_dashboardLoader;
    static inline std::shared_ptr<GetEmployeePositionReminder> service_getRemindsNotDone;
    static inline std::shared_ptr<GetEmployeePositionFolderReq> data_employeeFolders_kartabl;
    static inline std::shared_ptr<GetEmployeePositionFolderReq> data_employeeFolders_sentBox;
    static inline std::shared_ptr<GetEmployeePositionFolderReq> data_employeeFolders_draft;
    static inline std::shared_ptr<GetLetterReferTypeReq> data_folders_kartabl;
    static inline std::shared_ptr<GetLetterReferTypeReq> data_folders_sentBox;
    static inline std::shared_ptr<GetAllArchiveListReq> data_allArchive;
    static inline std::shared_ptr<GetPersonalArchiveReq> data_personalArchive;
    static inline std::shared_ptr<GetLetterReferSendTypeReq> data_foriatCatcher;
    static inline std::shared_ptr<GetInboxEmployeePositionFolderItemCountReq> number_employeeFolders_kartabl;
    static inline std::shared_ptr<GetInboxEmployeePositionFolderItemCountReq> number_employeeFolders_SentBox;
    static inline std::shared_ptr<GetInboxEmployeePositionFolderItemCountReq> number_employeeFolders_Draft;
    static inline std::shared_ptr<GetInboxLetterReferItemCountReq> number_folders_kartabl;
    static inline std::shared_ptr<GetInboxLetterReferItemCountReq> number_folders_sentBox;
};

} // namespace orvanta
