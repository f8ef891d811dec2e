#pragma once

#include "main/Registration.h"
#include "server/StandInServer.h"
#include "support/AppDriver.h"
#include "support/Sandbox.h"

#include <QThread>

#include <functional>
#include <optional>

namespace orvanta::bench {

/// The whole application in a sandbox of its own, with the stand-in server on a thread of its own, so that what the
/// server does lands in none of the client's frames; or with a server elsewhere, started once the application's
/// sandbox stands and answering with its address, so that the server's data is no part of the process either.
class Office {
public:
    Office(int& argc, char** argv, const std::function<QString()>& startServer = {}) : sandbox_(argc, argv)
    {
        registerAllClasses();
        if (startServer) {
            address_ = startServer();
            return;
        }
        serverThread_.start();
        serverHome_.moveToThread(&serverThread_);
        // No timer follows the virtual clock on that thread: the server's dates go on from the virtual moment at the
        // real pace.
        const qint64 aheadMs = QDateTime::currentDateTime().msecsTo(Clock::now());
        inServer([&](std::optional<server::StandInServer>& server) {
            server.emplace([aheadMs] { return QDateTime::currentDateTime().addMSecs(aheadMs); });
            if (!server->start())
                qFatal("%s", qPrintable(server->error()));
            address_ = server->address();
        });
    }
    ~Office()
    {
        driver_.reset();
        if (!serverThread_.isRunning())
            return;
        inServer([](std::optional<server::StandInServer>& server) { server.reset(); });
        serverThread_.quit();
        serverThread_.wait();
    }
    Office(const Office&) = delete;
    Office& operator=(const Office&) = delete;

    /// Runs on the server's thread, and returns when it is done. Only for a server of this process.
    void inServer(const std::function<void(server::StandInServer&)>& work)
    {
        inServer([&](std::optional<server::StandInServer>& server) { work(*server); });
    }

    /// Starts the application in a window of that size, on its sign-in form.
    test::AppDriver& start(QSize window = {1280, 800})
    {
        driver_.emplace();
        driver_->serverAddress = address_;
        driver_->resize(window.width(), window.height());
        driver_->start();
        return *driver_;
    }

    /// Signs in through the form, in a window of that size unless the application has started already.
    test::AppDriver& signIn(QSize window = {1280, 800})
    {
        if (!driver_)
            start(window);
        driver_->signIn();
        return *driver_;
    }

private:
    void inServer(const std::function<void(std::optional<server::StandInServer>&)>& work)
    {
        QMetaObject::invokeMethod(
            &serverHome_, [&] { work(server_); }, Qt::BlockingQueuedConnection);
    }

    const test::Sandbox sandbox_;
    QThread serverThread_;
    QObject serverHome_;
    std::optional<server::StandInServer> server_;
    QString address_;
    std::optional<test::AppDriver> driver_;
};

} // namespace orvanta::bench
