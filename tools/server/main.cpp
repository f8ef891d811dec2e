/*
 * Runs the server as a command-line program: it reads the options, starts the server and leaves
 * the rest to Qt's event loop. It returns 2 for an unusable port and 1 when the server does not
 * start. With "calls", a timer on the same loop prints the recorded calls and then clears them.
 */
#include "server/StandInServer.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QTimer>

#include <iostream>

int main(int argc, char** argv)
{
    // Letters and pictures are drawn, but nothing is shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);

    QCommandLineParser options;
    options.setApplicationDescription("A stand-in office-automation server for trying and testing Orvanta.");
    options.addHelpOption();
    options.addOption({"port", "The port on 127.0.0.1; 0 takes any free one.", "N", "8080"});
    options.addOption({"state", "The folder that keeps the office between runs; without it nothing is kept.", "DIR"});
    options.addOption({"calls", "Prints a line for each request: \"call\", its operation and, if refused, the fault."});
    options.process(application);

    bool isPort = false;
    // Fails for text, negative numbers and anything above 65535, so no port is silently cut to 16
    // bits.
    const quint16 port = options.value("port").toUShort(&isPort);
    if (!isPort) {
        std::cerr << "orvanta-server: the port must be a number from 0 to 65535\n";
        return 2;
    }
    orvanta::server::StandInServer server;
    if (!server.start(port, options.value("state"))) {
        std::cerr << "orvanta-server: " << qPrintable(server.error()) << '\n';
        return 1;
    }
    // std::endl flushes, so a program reading this through a pipe sees it at once.
    std::cout << "listening on " << qPrintable(server.address()) << std::endl;

    // Declared after the server, so it is destroyed first and cannot fire into a server that is
    // gone.
    QTimer callPrinter;
    if (options.isSet("calls")) {
        QObject::connect(&callPrinter, &QTimer::timeout, [&server] {
            for (const orvanta::server::Call& call : server.calls()) {
                std::cout << "call " << qPrintable(call.operation);
                // simplified() folds line breaks into spaces, which keeps each call on one line.
                if (!call.fault.isEmpty())
                    std::cout << " refused: " << qPrintable(call.fault.simplified());
                std::cout << std::endl;
            }
            server.forgetCalls();
        });
        callPrinter.start(std::chrono::milliseconds(20));
    }
    return QGuiApplication::exec();
}
