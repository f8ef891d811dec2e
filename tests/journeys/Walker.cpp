#include "journeys/Walker.h"

#include "content/AppEvent.h"
#include "content/Lang.h"
#include "controls/Hints.h"
#include "controls/PopMenu1.h"
#include "controls/PopMenu2.h"
#include "platform/events/InputEvents.h"
#include "support/Mutations.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QTextEdit>
#include <QWidget>

namespace orvanta::test {

namespace {

using server::Times;

/// Each text that tells of a success, and the operations of which it may come.
const std::vector<std::pair<QString, QStringList>> claims{
    {"letter_archived", {"ArchiveLetterRefer", "PersonalArchiveLetterRefer", "EmployeePositionFastArchive"}},
    {"sign_done", {"EmployeePositionFastSignatures"}},
    {"refer_success", {"SendLetterRefer", "SendEmployeePositionFastRefers"}},
    {"remind_sent", {"AddReminder"}},
    {"fax_sent", {"SendLetterReferAsFax"}},
    {"attach_sent", {"AddLetterAttach"}},
};

const QStringList typings{
    u"نامه‌ای برای بایگانی"_qs,
    u"۱۲۳۴"_qs,
    "Orvanta 2026",
    "\n",
    u"سلام 👋🏽 دنیا"_qs,
    "<b>&amp;</b>",
    QString(300, u'ب'),
    u"\u200f\u202e(x)"_qs,
    "'; --",
    "\t",
};

const std::vector<QSize> windowSizes{{600, 800}, {1024, 768}, {360, 640}, {800, 1280}};

/// A hung step would take minutes; the slowest honest one, a resize under the sanitizers, takes seconds.
constexpr qint64 longestStepMs = 60'000;

int figure(const char* variable, int fallback)
{
    bool given = false;
    const int value = qEnvironmentVariableIntValue(variable, &given);
    return given ? value : fallback;
}

bool listensToPointer(const DisplayObject& object)
{
    return object.hasListener(MouseEvent::CLICK) || object.hasListener(MouseEvent::MOUSE_DOWN);
}

} // namespace

void Walker::walk(int steps, unsigned seed)
{
    steps = figure("ORVANTA_WALK_STEPS", steps);
    seed = unsigned(figure("ORVANTA_WALK_SEED", int(seed)));
    random_.seed(seed);
    // The walk damages pictures on purpose; the decoder shows what it can of one, and says so.
    allowWarning("Corrupt JPEG data");
    ticksAfterAction = 6;
    signIn();

    QElapsedTimer clock;
    for (int number = 1; number <= steps; ++number) {
        clock.start();
        try {
            log << QString::number(number) + ' ' + step();
            if (qEnvironmentVariableIsSet("ORVANTA_WALK_TRACE"))
                std::fprintf(stderr, "%s\n", qUtf8Printable(log.back()));
            checkClaims();
        } catch (const std::exception& error) {
            FAIL() << "Seed " << seed << ", step " << number << ": " << error.what() << "\nLast steps:\n"
                   << log.mid(log.size() - 20).join('\n').toStdString();
        }
        if (clock.elapsed() > longestStepMs)
            FAIL() << "Seed " << seed << ", step " << number << " hung: " << log.back().toStdString();
        if (testing::Test::HasFailure())
            return;
        if (number % 1000 == 0) {
            std::printf("%d steps\n", number);
            std::fflush(stdout);
        }
    }

    std::printf("Seed %u, %d steps: %d claims of success checked\n", seed, steps, claimsChecked_);
    // Once the line is good again, the user gets back to work.
    ticksAfterAction = 45;
    server.clear();
    server.release();
    signIn();
    openFolder("kartabl");
    EXPECT_FALSE(findAll<SingleMailItem>().empty()) << "Seed " << seed << ": the in-tray stays empty";
}

QString Walker::step()
{
    if (pageId() == AppEvent::home && below(3) == 0)
        return signInAgain();
    const int roll = below(100);
    if (roll < 50)
        return tapSomething();
    if (roll < 58) {
        const QPointF point = anyPoint();
        tap(point);
        return QString("tap at %1,%2").arg(point.x()).arg(point.y());
    }
    if (roll < 70)
        return dragSomewhere();
    if (roll < 78)
        return typeSomething();
    if (roll < 86) {
        pressKey(below(2) == 0 ? Qt::Key_Escape : Qt::Key_Back);
        return "back";
    }
    if (roll < 88) {
        const QSize size = windowSizes[std::size_t(below(int(windowSizes.size())))];
        resize(size.width(), size.height());
        return QString("resize to %1x%2").arg(size.width()).arg(size.height());
    }
    if (roll < 93) {
        const int ms = 500 + below(45'000);
        wait(ms);
        return QString("wait %1 ms").arg(ms);
    }
    return changeWeather();
}

QString Walker::tapSomething()
{
    const QRectF view = stage().visibleArea();
    std::vector<DisplayObject*> targets;
    for (DisplayObject* object : findAll()) {
        if (listensToPointer(*object) && !(object->stageBounds() & view).isEmpty())
            targets.push_back(object);
    }
    if (targets.empty())
        return "nothing to tap";
    const DisplayObject& target = *targets[std::size_t(below(int(targets.size())))];
    const QRectF area = target.stageBounds() & view & target.stageClip().value_or(view);
    if (area.isEmpty())
        return "tap on a hidden " + target.name();
    const QString name = target.name();
    tap(inside(area.center()));
    return "tap on " + name;
}

QString Walker::dragSomewhere()
{
    const QPointF from = anyPoint();
    const bool horizontal = below(2) == 0;
    const double distance = below(900) - 450;
    const QPointF to = from + (horizontal ? QPointF(distance, 0) : QPointF(0, distance));
    drag(from, inside(to), 2 + below(12), below(2) * 10);
    return QString("drag from %1,%2 by %3").arg(from.x()).arg(from.y()).arg(distance);
}

QString Walker::typeSomething()
{
    if (!window().focusWidget() ||
        !(qobject_cast<QLineEdit*>(window().focusWidget()) || qobject_cast<QTextEdit*>(window().focusWidget())))
        return tapSomething();
    const QString text = typings[std::size_t(below(int(typings.size())))];
    type(text);
    return "type " + text.left(20);
}

QString Walker::changeWeather()
{
    for (const server::Call& call : server.calls()) {
        if (!operations_.contains(call.operation))
            operations_ << call.operation;
    }
    const QStringList others{server::anyOperation, server::description, server::download};
    const QStringList& pool = operations_.isEmpty() || below(4) == 0 ? others : operations_;
    const QString target = pool[below(int(pool.size()))];
    const Times times = below(2) == 0 ? Times::Once : Times::UntilCleared;

    switch (below(7)) {
    case 0:
        server.clear();
        server.release();
        spoilt_.clear();
        return "calm";
    case 1:
        server.fault(target, times);
        spoilt_ << target;
        return "fault " + target;
    case 2:
        server.answerFalse(target, times);
        spoilt_ << target;
        return "false from " + target;
    case 3: {
        const int ms = 200 + below(20'000);
        server.delay(target, std::chrono::milliseconds(ms), times);
        return QString("delay %1 by %2 ms").arg(target).arg(ms);
    }
    case 4:
        server.cutShort(target, times);
        spoilt_ << target;
        return "cut short " + target;
    case 5: {
        const unsigned seed = unsigned(below(1'000'000));
        server.rewrite(
            target, [seed](server::Answer& answer) { answer.body = mutated(answer.body, seed); }, times);
        spoilt_ << target;
        return QString("damage %1 by %2").arg(target).arg(seed);
    }
    default:
        server.expireTickets();
        return "expire tickets";
    }
}

QString Walker::signInAgain()
{
    server.clear();
    server.release();
    spoilt_.clear();
    // As a user would, who finds a question still open over the form.
    for (int attempt = 0; attempt < 3 && (PopMenu1::isOpen() || PopMenu2::isOpen()); ++attempt)
        pressKey(Qt::Key_Escape);
    const QString user = below(4) == 0 ? "demo2" : "demo";
    signIn(user);
    return "sign in as " + user;
}

void Walker::checkClaims()
{
    const QList<server::Call> calls = server.calls();
    for (qsizetype index = qsizetype(spoiltCalls_.size()); index < calls.size(); ++index)
        spoiltCalls_.push_back(spoilt_.contains(calls[index].operation) || spoilt_.contains(server::anyOperation));
    for (const auto& [key, operations] : claims) {
        const bool shown = shows(Lang::t(key));
        if (!shown || claimsShown_.contains(key)) {
            if (!shown)
                claimsShown_.removeAll(key);
            continue;
        }
        claimsShown_ << key;
        ++claimsChecked_;
        // An answer may come some steps after its call, but each claim needs a call of its own.
        bool earned = false;
        for (qsizetype index = std::exchange(claimedUpTo_[key], calls.size()); index < calls.size(); ++index) {
            const server::Call& call = calls[index];
            earned |= operations.contains(call.operation) && call.fault.isEmpty() && !spoiltCalls_[std::size_t(index)];
        }
        if (!earned)
            throw std::runtime_error("The success \"" + key.toStdString() + "\" was claimed without the server");
    }
}

QPointF Walker::anyPoint()
{
    const QRectF view = stage().visibleArea();
    return inside({view.left() + below(int(view.width())), view.top() + below(int(view.height()))});
}

QPointF Walker::inside(QPointF point)
{
    // A stage unit may be less than a pixel, and the edge itself lies outside the window.
    const QRectF view = stage().visibleArea().adjusted(2, 2, -2, -2);
    return {std::clamp(point.x(), view.left(), view.right()), std::clamp(point.y(), view.top(), view.bottom())};
}

} // namespace orvanta::test
