#pragma once

#include <QApplication>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>
#include <vector>

namespace orvanta::test {

/// The surroundings of one test or benchmark process: no display, a private home folder, no session bus, Tehran's time
/// zone, and virtual time that starts on Saturday 1405/10/05 (26 December 2026) at 10:00.
class Sandbox {
public:
    Sandbox(int& argc, char** argv);
    ~Sandbox();

    static void setTimeZone(const QByteArray& zone);
    /// What the application has asked the desktop to open.
    static std::vector<QUrl>& openedUrls();

private:
    std::unique_ptr<QTemporaryDir> home_;
    std::unique_ptr<QApplication> application_;
};

} // namespace orvanta::test
