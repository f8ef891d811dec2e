#pragma once

#include "service/webService/myWebService.h"
#include "service/webService/webCallers/SessionRequests.h"
#include "support/TestServer.h"
#include "support/Time.h"

#include <gtest/gtest.h>

namespace orvanta::test {

/// Signs demo in with the request alone, without the session, and gives the connection its ticket and position.
inline void signInByRequest()
{
    const auto request = make<SignInReq>();
    request->load("demo", server::sample::password);
    settle();
    ASSERT_TRUE(request->data);
    myWebService::setTicket(request->data->Ticket);
    myWebService::setEmployeePositionId(QString::number(server::sample::demoPosition));
}

} // namespace orvanta::test
