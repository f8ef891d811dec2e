#pragma once

#include "platform/soap/SoapClient.h"
#include "service/webService/WebEvent.h"

namespace orvanta {

/// The one connection to the server's SOAP service, and the session values that argument lists begin with.
class myWebService {
public:
    /// Timed attempts to load the description after the first one, and the milliseconds between them.
    static constexpr quint32 retrys = 5;
    static constexpr qint64 connectiontimeOut = 1000;

    /// While on, the connection always fails.
    static inline bool DEBUG_DONOT_CONNECT = false;
    /// Sends WebEvents.
    static inline WebEventDispatcher eventListen;

    /// Takes the description's address from Constants and starts out not connected.
    static void setUp();
    static QString webServiceWsdl();
    /// Empties the session values, and sets up again when the address is a new one. The address may be typed as a
    /// browser shows it: "https://" speaks TLS, and a trailing slash or the service's path is left out.
    static void resetConnectin(const QString& newIP);

    /// After a failure to connect: what the address gave to the last attempt of the last round that ended. Each
    /// round of attempts decides it afresh.
    static soap::SoapClient::Found foundAtAddress();

    /// Restarts the retry cycle; when connected, only announces that.
    static void tryToConnect();
    /// Calls one of the two: `onConnected` before returning when the connection is up already.
    static void Connect(const Callback<>& onConnected, const Callback<>& onDisconnected);
    static void Disconnect(const Callback<>& onConnected, const Callback<>& noInternet);

    /// Only the answers and faults of operations named here are announced.
    static void setOperation(const QString& operationName);
    /// A RESULT or a NO_CONNECTTION with the token follows on a later turn.
    static CallToken sentParamsToOperation(const QString& operationName, const List& params);
    static void CanselThisToken(CallToken token);

    static QString username();
    static QString ticket();
    static QString employeePositionId();
    /// The setting "service.applicationId".
    static QString applicationGuid();
    static void setUserName(const QString& name);
    static void setTicket(const QString& ticket);
    static void setEmployeePositionId(const QString& id);

    /// Changes with every endSession() and resetConnectin(), so that a request can tell that its ticket is dead.
    static quint64 sessionNumber();
    static void endSession();
};

} // namespace orvanta
