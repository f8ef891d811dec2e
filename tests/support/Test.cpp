#include "support/Test.h"

#include "platform/device/Application.h"
#include "platform/storage/Files.h"

#include <QDeadlineTimer>
#include <QProcess>

#include <mutex>

namespace {

template <class T>
void print(const T& value, std::ostream* out)
{
    QString text;
    QDebug(&text).nospace() << value;
    *out << text.toStdString();
}

} // namespace

void PrintTo(const QString& text, std::ostream* out)
{
    print(text, out);
}
void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    print(bytes.left(400), out);
}
void PrintTo(const QDateTime& moment, std::ostream* out)
{
    print(moment, out);
}
void PrintTo(const QColor& color, std::ostream* out)
{
    print(color.name(QColor::HexArgb), out);
}
void PrintTo(const QPointF& point, std::ostream* out)
{
    print(point, out);
}
void PrintTo(const QRectF& rect, std::ostream* out)
{
    print(rect, out);
}
void PrintTo(const QSize& size, std::ostream* out)
{
    print(size, out);
}

namespace orvanta {

void PrintTo(const Value& value, std::ostream* out)
{
    if (const auto* record = value.as<Record>()) {
        if (!record->type().isEmpty())
            *out << record->type().toStdString() << ' ';
        *out << '{';
        for (const auto& [name, member] : *record)
            *out << name.toStdString() << ": " << testing::PrintToString(member) << ", ";
        *out << '}';
    } else if (value.is<List>()) {
        *out << testing::PrintToString(value.items());
    } else if (value.is<QString>()) {
        print(value.toText(), out);
    } else {
        *out << (value.isNull() ? "null" : value.toText().toStdString());
    }
}

} // namespace orvanta

namespace orvanta::test {

/// Defined for each test program: registers the classes of its layer.
void registerClassesUnderTest();

namespace {

std::mutex warningsMutex;
QStringList awaitedWarnings;
/// What Qt and the web engine say of a run without a display.
QStringList allowedWarnings{"This plugin does not support", "No suitable graphics backend found"};
QStringList unexpectedWarnings;

void watchMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    const std::scoped_lock lock(warningsMutex);
    const auto matches = [&](const QString& text) { return message.contains(text); };
    awaitedWarnings.removeIf(matches);
    if (std::ranges::any_of(allowedWarnings, matches))
        return;
    std::fprintf(stderr, "%s\n", qUtf8Printable(message));
    if (type != QtDebugMsg && type != QtInfoMsg)
        unexpectedWarnings << message;
}

void checkWarnings()
{
    const std::scoped_lock lock(warningsMutex);
    for (const QString& message : std::exchange(unexpectedWarnings, {}))
        ADD_FAILURE() << "Unexpected warning: " << message.toStdString();
    for (const QString& text : std::exchange(awaitedWarnings, {}))
        ADD_FAILURE() << "No warning contained: " << text.toStdString();
}

int runInOwnProcess(const QString& program, const testing::TestInfo& test, const QString& run = {})
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!run.isEmpty())
        environment.insert("ORVANTA_TEST_RUN", run);
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program,
                  {QString("--gtest_filter=%1.%2").arg(test.test_suite_name(), test.name()), "--gtest_brief=1"});
    if (run.isEmpty())
        process.waitForFinished(-1);
    else
        waitInRealTime([&] { return process.state() == QProcess::NotRunning; }, 240'000);
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : EXIT_FAILURE;
}

/// Opens the sandbox for a single test; when several are chosen, gives each to a process of its own.
class Runner : public testing::EmptyTestEventListener {
public:
    Runner(int& argc, char** argv) : argc_(argc), argv_(argv) {}

    void OnTestProgramStart(const testing::UnitTest& tests) override
    {
        if (tests.test_to_run_count() > 1)
            std::exit(runEachAlone(tests));
        qInstallMessageHandler(watchMessage);
        sandbox_.emplace(argc_, argv_);
        registerClassesUnderTest();
    }

    void OnTestEnd(const testing::TestInfo&) override
    {
        sandbox_.reset();
        checkWarnings();
    }

    void OnTestProgramEnd(const testing::UnitTest&) override { sandbox_.reset(); }

private:
    int runEachAlone(const testing::UnitTest& tests) const
    {
        int failed = 0;
        for (int suite = 0; suite < tests.total_test_suite_count(); ++suite) {
            for (int index = 0; index < tests.GetTestSuite(suite)->total_test_count(); ++index) {
                const testing::TestInfo& test = *tests.GetTestSuite(suite)->GetTestInfo(index);
                if (test.should_run() && runInOwnProcess(argv_[0], test) != 0) {
                    std::fprintf(stderr, "FAILED: %s.%s\n", test.test_suite_name(), test.name());
                    ++failed;
                }
            }
        }
        std::printf("%d passed, %d failed\n", tests.test_to_run_count() - failed, failed);
        return failed > 0 ? EXIT_FAILURE : EXIT_SUCCESS;
    }

    int& argc_;
    char** argv_;
    std::optional<Sandbox> sandbox_;
};

} // namespace

void expectWarning(const QString& text)
{
    allowWarning(text);
    const std::scoped_lock lock(warningsMutex);
    awaitedWarnings << text;
}

void allowWarning(const QString& text)
{
    const std::scoped_lock lock(warningsMutex);
    allowedWarnings << text;
}

bool isEarlierRun()
{
    return qEnvironmentVariableIsSet("ORVANTA_TEST_RUN");
}

namespace {

/// Earlier runs of either kind are counted together, so that each has a number of its own.
int nextRun()
{
    static int runs = 0;
    return ++runs;
}

} // namespace

void inKilledRun(const std::function<void()>& steps, int killAfterMs)
{
    const int run = nextRun();
    const QString started = Files::inHome(QString("start-of-run-%1").arg(run));

    if (qEnvironmentVariableIntValue("ORVANTA_TEST_RUN") == run) {
        if (!Files::write(started, {}))
            std::_Exit(EXIT_FAILURE);
        steps();
        std::_Exit(EXIT_SUCCESS);
    }
    if (isEarlierRun())
        return;
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("ORVANTA_TEST_RUN", QString::number(run));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    process.start(QCoreApplication::applicationFilePath(),
                  {QString("--gtest_filter=%1.%2").arg(test.test_suite_name(), test.name()), "--gtest_brief=1"});
    waitInRealTime([&] { return QFile::exists(started) || process.state() == QProcess::NotRunning; });
    QDeadlineTimer deadline(killAfterMs);
    waitInRealTime([&] { return deadline.hasExpired() || process.state() == QProcess::NotRunning; });
    const bool failedBeforeTheKill = process.state() == QProcess::NotRunning && process.exitCode() != EXIT_SUCCESS;
    process.kill();
    process.waitForFinished(-1);
    if (!QFile::exists(started) || failedBeforeTheKill)
        throw std::runtime_error("The killed run failed");
}

void inEarlierRun(const std::function<void()>& steps)
{
    const int run = nextRun();
    const QString endOfRun = Files::inHome(QString("end-of-run-%1").arg(run));

    if (qEnvironmentVariableIntValue("ORVANTA_TEST_RUN") == run) {
        steps();
        Application::shutDown();
        checkWarnings();
        const bool noted = Files::write(endOfRun, QByteArray::number(Clock::now().toMSecsSinceEpoch()));
        std::fflush(nullptr);
        std::_Exit(noted && !testing::Test::HasFailure() ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    if (!isEarlierRun() && runInOwnProcess(QCoreApplication::applicationFilePath(), test, QString::number(run)) != 0)
        throw std::runtime_error("The earlier run failed");
    Clock::setNow(QDateTime::fromMSecsSinceEpoch(Files::read(endOfRun).value().toLongLong()));
}

Clip& StageTest::showArt(const QString& children, const QString& attributes)
{
    static int symbols = 0;
    const QString name = QString("TestArt%1").arg(++symbols);
    Artwork::add("test.xml",
                 QString("<art><symbol name='%1' %2>%3</symbol></art>").arg(name, attributes, children).toUtf8());
    return *stage().addChild(makeSymbol(name));
}

} // namespace orvanta::test

/// Caches that system libraries keep until the process ends.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n"
           "leak:libQt6WebEngineCore\n"
           // The table of names that the video framework's base library sets up.
           "leak:g_malloc\n"
           // What Qt had prepared for a sound server that is not there, or for a PDF file that turns out damaged.
           "leak:pa_xmalloc\n"
           "leak:QPdfDocumentPrivate::initiateAsyncLoadWithTotalSizeKnown\n"
           "leak:QPdfDocumentPrivate::tryLoadDocument\n"
           // The sound decoder's side data of the packets that it parses, which it never frees.
           "leak:libavcodec\n"
           "leak:libavutil\n"
           // What only thread-local storage holds, where the journeys do not search (see LeakCheck.cpp there): the
           // security library's per-thread error state, and the list of a thread's thread-local destructors.
           "leak:libcrypto.so\n"
           "leak:__cxa_thread_atexit_impl\n";
}

/// The web engine frees one of its own objects by the size of its base, and this check cannot be limited to a library.
/// In our code the compiler's warning about non-virtual destructors catches the same fault.
extern "C" const char* __asan_default_options()
{
    return "new_delete_type_mismatch=0";
}

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<orvanta::test::Runner>(argc, argv).release());
    return RUN_ALL_TESTS();
}
