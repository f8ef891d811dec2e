#include "journeys/Walker.h"

#include "content/AppEvent.h"
#include "content/Lang.h"
#include "controls/Hints.h"
#include "controls/PopMenu1.h"
#include "controls/PopMenu2.h"
#include "controls/PreLoaderQV.h"
#include "controls/popForm/PopMenuContenDisplay.h"
#include "media/textPad/TextPad.h"
#include "orvanta/fax/FaxPage.h"
#include "orvanta/menu/DynamicMenuElement.h"
#include "orvanta/menus/NewMailMenu.h"
#include "orvanta/pages/newMail/NewMailField.h"
#include "orvanta/pages/remind/RemindGenerator.h"
#include "orvanta/pages/remind/RemindItem.h"
#include "platform/display/StageInput.h"
#include "platform/events/Clock.h"
#include "platform/events/InputEvents.h"
#include "platform/net/HttpTransfer.h"
#include "platform/text/TextField.h"
#include "service/webService/WebServiceCaller.h"
#include "support/Mutations.h"
#include "support/Reading.h"
#include "text/UnicodeStatic.h"

#include <QDebug>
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
    {"mail_saved", {"SaveLetter"}},
    {"mail_sent", {"SendLetter"}},
};

/// The claim that tells of a success of the operation, if one does.
QString claimOf(const QString& operation)
{
    for (const auto& [key, operations] : claims) {
        if (operations.contains(operation))
            return key;
    }
    return {};
}

/// Texts that tell what became of a change other than by its success.
const QString outcomeUnknown = "change_outcome_unknown";
const QString cannotBeDone = "server_activity_problem";
/// The question that asks the user whether to send again a reminder whose answer was lost.
const QString mayExist = "remind_may_exist";

/// By then a change that the office carried out has been told of: its answer has come, or the transfer has given up.
constexpr qint64 tellingLimitMs = 100'000;
/// A spinner that turns this long with nothing under way is stuck; a wait without a back button closes sooner.
constexpr qint64 spinnerLimitMs = 45'000;

/// Whether the call is one that the client makes on its own, whatever the screen shows.
bool isBackground(const server::Call& call)
{
    static const QStringList background{"GetInboxEmployeePositionFolderItemCount", "GetInboxLetterReferItemCount",
                                        "GetDashboard", "SetReadFlag", server::description};
    // The open reminders behind the notifications, a page larger than the to-do list's.
    return background.contains(call.operation) ||
           (call.operation == "GetEmployeePositionReminder" && call.arguments["pageSize"].toInt() == 100);
}
/// A wait step looks up this often, so that no message comes and goes unseen.
constexpr int lookEveryMs = 2'000;

/// The operations that change the office. One that only sets a value, as the follow-up flag, is none: sent twice, it
/// ends as if sent once, and is sent again after a lost connection.
const QStringList changes{
    "AddLetterAttach",
    "AddLetterResponse",
    "AddReminder",
    "ArchiveLetterRefer",
    "ChangeReminderFireDateTime",
    "ChangeReminderStatus",
    "DeleteLetterRefer",
    "DeleteReminder",
    "EmployeePositionFastArchive",
    "EmployeePositionFastSignatures",
    "PersonalArchiveLetterRefer",
    "RemoveLetterAttach",
    "SaveLetter",
    "SendEmployeePositionFastRefers",
    "SendLetter",
    "SendLetterRefer",
    "SendLetterReferAsFax",
};

/// How long after the weather calms down an answer may still fail to come: the transfer's limit, and some.
constexpr qint64 noAnswerAfterCalmMs = 35'000;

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

/// How long after the answer to a send its form may still be emptying, as after a success shown for a moment.
constexpr int sendSettlesMs = 5'000;

/// Whether a successful call of the operation may rightly empty the form that made it: anything but a reading.
bool mayEmptyItsForm(const QString& operation)
{
    static const QStringList readings{
        "SignIn", "SignOut", "SetReadFlag", "RequestLetterBody", server::description, server::download};
    return !(operation.startsWith("Get") || operation.contains("Search") || readings.contains(operation));
}

/// The text of a field that keeps what the user types: a text pad, or a field that an input hides under its editor.
std::optional<QString> typedTextOf(const DisplayObject& object)
{
    if (const auto* pad = dynamic_cast<const TextPad*>(&object))
        return pad->text();
    if (const auto* field = dynamic_cast<const TextField*>(&object); field && field->alpha() <= 0)
        return field->text();
    return std::nullopt;
}

std::map<DisplayObject*, QString> typedTexts()
{
    std::map<DisplayObject*, QString> texts;
    for (DisplayObject* object : Walker::findAll()) {
        if (std::optional<QString> text = typedTextOf(*object))
            texts[object] = *std::move(text);
    }
    return texts;
}

/// Whether every character that was typed is still there, in its order; more may have been put around them. An input
/// gives its owner Arabic forms of two letters while the edit lasts, and the typed ones when it ends.
bool keeps(const QString& text, const QString& typed)
{
    const QString now = UnicodeStatic::KaafYe(text);
    qsizetype from = 0;
    for (const QChar character : UnicodeStatic::KaafYe(typed)) {
        from = now.indexOf(character, from);
        if (from < 0)
            return false;
        ++from;
    }
    return true;
}

/// Whether a tap there lands on a button that empties its form on purpose: the new letter's fresh start, or the sign-in
/// form's clearing of user name and password.
bool emptiesItsForm(QPointF point)
{
    static const QStringList buttons{"refresh_mc", "reset_pass_mc"};
    for (const DisplayObject* object = &StageInput::targetAt(point); object; object = object->parent()) {
        if (buttons.contains(object->name()))
            return true;
    }
    return false;
}

/// Which pop-ups are open. A choice in one may fill the form under it, and a field that was typed with one open
/// belongs to it.
int openPopUps()
{
    return (PopMenu1::isOpen() ? 1 : 0) | (PopMenu2::isOpen() ? 2 : 0);
}

QString quoted(const QString& text)
{
    constexpr int shownLength = 60;
    return QString("\"%1%2\" (%3 characters)")
        .arg(text.left(shownLength), text.size() > shownLength ? "..." : "")
        .arg(text.size());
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

    // With ORVANTA_WALK_KEEP_GOING set, a failed check is told and the walk goes on; the test fails at its end.
    const bool keepGoing = qEnvironmentVariableIsSet("ORVANTA_WALK_KEEP_GOING");
    QStringList findings;
    try {
        restart();
    } catch (const std::exception& error) {
        const QString finding = QString("Seed %1, at the restart: %2").arg(seed).arg(error.what());
        if (!keepGoing)
            FAIL() << finding.toStdString();
        findings << finding;
        std::fprintf(stderr, "%s\n\n", qUtf8Printable(finding));
        signIn();
    }
    const auto summary = [&](int stepsWalked) {
        QStringList byKey;
        for (const auto& [key, count] : claimsCheckedByKey_)
            byKey << QString("%1 %2").arg(key).arg(count);
        std::printf(
            "Seed %u, %s, %d steps, %d errands (%d waits left): %d claims of success checked (%s), %d changes "
            "told otherwise, %d shown losses of connection checked, %d changes checked, %d long spinners checked, %d "
            "typed texts kept over %d steps, %lld findings\n",
            seed, qUtf8Printable(log.value(0)), stepsWalked, errands_, waitsLeft_, claimsChecked_,
            qUtf8Printable(byKey.join(", ")), toldChecked_, noConnectionChecks_, changesChecked_, spinnerChecks_,
            typingsRemembered_, typingsChecked_, static_cast<long long>(findings.size()));
        std::fflush(stdout);
    };

    QElapsedTimer clock;
    for (int number = 1; number <= steps; ++number) {
        clock.start();
        try {
            log << QString::number(number) + ' ' + step();
            if (qEnvironmentVariableIsSet("ORVANTA_WALK_TRACE"))
                std::fprintf(stderr, "%s\n", qUtf8Printable(log.back()));
            observe();
            checkClaims();
            checkNoConnectionClaims();
            checkChanges();
            checkToldChanges();
            checkSpinners();
            checkTyping();
        } catch (const std::exception& error) {
            const QString finding = QString("Seed %1, step %2: %3\nLast steps:\n%4")
                                        .arg(seed)
                                        .arg(number)
                                        .arg(error.what(), log.mid(log.size() - 20).join('\n'));
            findings << finding;
            if (!keepGoing) {
                summary(number);
                FAIL() << finding.toStdString();
            }
            std::fprintf(stderr, "%s\n\n", qUtf8Printable(finding));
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
    summary(steps);
    for (const QString& finding : findings)
        ADD_FAILURE() << finding.section('\n', 0, 0).toStdString();

    // Once the line is good again, the user gets back to work.
    ticksAfterAction = 45;
    server.clear();
    server.release();
    closeDialogs();
    signIn();
    openFolder("kartabl");
    EXPECT_FALSE(findAll<SingleMailItem>().empty()) << "Seed " << seed << ": the in-tray stays empty";
}

QString Walker::step()
{
    if (pageId() == AppEvent::home && below(3) == 0) {
        ++userActions_;
        return signInAgain();
    }
    const int roll = below(100);
    if (roll < 88)
        ++userActions_;
    if (roll < 42)
        return tapSomething();
    if (roll < 50) {
        const QPointF point = anyPoint();
        tapAndMind(point);
        return QString("tap at %1,%2").arg(point.x()).arg(point.y());
    }
    if (roll < 58)
        return runErrand();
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
        waitAndWatch(ms);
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
    tapAndMind(inside(area.center()));
    return "tap on " + name;
}

QString Walker::dragSomewhere()
{
    const QPointF from = anyPoint();
    const bool horizontal = below(2) == 0;
    const double distance = below(900) - 450;
    const QPointF to = from + (horizontal ? QPointF(distance, 0) : QPointF(0, distance));
    // A short drag is a tap.
    if (emptiesItsForm(from))
        typed_.clear();
    drag(from, inside(to), 2 + below(12), below(2) * 10);
    return QString("drag from %1,%2 by %3").arg(from.x()).arg(from.y()).arg(distance);
}

QString Walker::typeSomething()
{
    const auto focusedEditor = [this] {
        QWidget* editor = window().focusWidget();
        return qobject_cast<QLineEdit*>(editor) || qobject_cast<QTextEdit*>(editor) ? editor : nullptr;
    };
    QString opening;
    if (!focusedEditor()) {
        // Most taps miss the fields; a user who means to type aims at one.
        const QRectF view = stage().visibleArea();
        std::vector<QRectF> fields;
        for (const auto& [field, text] : typedTexts()) {
            if (const QRectF area = field->stageBounds() & view & field->stageClip().value_or(view); !area.isEmpty())
                fields.push_back(area);
        }
        if (fields.empty())
            return tapSomething();
        const QPointF point = inside(fields[std::size_t(below(int(fields.size())))].center());
        tapAndMind(point);
        opening = QString("tap on a field at %1,%2, then ").arg(point.x()).arg(point.y());
    }
    const QWidget* editor = focusedEditor();
    if (!editor)
        return opening + "no editor";
    const QString text = typings[std::size_t(below(int(typings.size())))];
    const bool oneLine = qobject_cast<const QLineEdit*>(editor) != nullptr;
    const std::map<DisplayObject*, QString> before = typedTexts();
    type(text);
    // The return key ends a line's edit and hands it to whatever its form does then, which may be to send it.
    if (oneLine && text.contains('\n'))
        typed_.clear();
    else
        rememberTyping(before);
    return opening + "type " + text.left(20);
}

void Walker::tapAndMind(QPointF point)
{
    if (emptiesItsForm(point))
        typed_.clear();
    tap(point);
}

void Walker::rememberTyping(const std::map<DisplayObject*, QString>& before)
{
    std::vector<DisplayObject*> changed;
    for (const auto& [object, text] : typedTexts()) {
        const auto earlier = before.find(object);
        if (earlier == before.end() || earlier->second != text)
            changed.push_back(object);
    }
    std::erase_if(typed_,
                  [&](const Typed& typed) { return std::ranges::find(changed, typed.field.get()) != changed.end(); });
    // Which field took the keys is only sure when no other changed with it.
    if (changed.size() != 1)
        return;
    DisplayObject& field = *changed.front();
    auto left = std::make_shared<bool>(false);
    auto watch = std::make_unique<Object>();
    field.on(Event::REMOVED_FROM_STAGE, watch.get(), [left] { *left = true; });
    typed_.push_back({.field = &field,
                      .watch = std::move(watch),
                      .left = std::move(left),
                      .page = pageId(),
                      .popUps = openPopUps(),
                      .text = *typedTextOf(field),
                      .step = QString::number(log.size() + 1)});
    ++typingsRemembered_;
}

void Walker::checkTyping()
{
    const QList<server::Call> calls = server.calls();
    for (; callsSeen_ < calls.size(); ++callsSeen_) {
        const server::Call& call = calls[callsSeen_];
        // The server spends an instruction for once on the first call that it aims at, as this does.
        bool refused = !call.fault.isEmpty();
        std::erase_if(refusals_, [&](const Refusal& refusal) {
            const bool aimed = refusal.target == call.operation ||
                               (refusal.target == server::anyOperation && call.operation != server::description &&
                                call.operation != server::download);
            refused |= aimed;
            return aimed && refusal.once;
        });
        sendUnanswered_ |= !refused && mayEmptyItsForm(call.operation);
    }
    if (sendUnanswered_ && server.heldCount() == 0) {
        sendUnanswered_ = false;
        sendSettles_ = Clock::now().addMSecs(sendSettlesMs);
    }
    if (sendUnanswered_ || Clock::now() <= sendSettles_) {
        typed_.clear();
        return;
    }

    // Leaving the page or the pop-up discards its fields, as does anything that hides them. A pop-up that comes or goes
    // may have filled the fields under it.
    const std::vector<DisplayObject*> shown = findAll();
    std::erase_if(typed_, [&](const Typed& typed) {
        return *typed.left || !typed.field || typed.page != pageId() || typed.popUps != openPopUps() ||
               std::ranges::find(shown, typed.field.get()) == shown.end();
    });
    for (auto typed = typed_.begin(); typed != typed_.end(); ++typed) {
        const QString now = typedTextOf(*typed->field).value_or(QString());
        if (!keeps(now, typed->text)) {
            const QString lost = QString("What was typed into %1 by step %2 is lost: it held %3, and now holds %4")
                                     .arg(typed->field->name(), typed->step, quoted(typed->text), quoted(now));
            typed_.erase(typed);
            throw std::runtime_error(lost.toStdString());
        }
        ++typingsChecked_;
    }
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

    // A failed description or download is no refusal of the service's.
    const bool withoutService = target == server::description || target == server::download;
    const auto mayLeaveUnanswered = [this](bool may) {
        if (may)
            noAnswerUntil_ = QDateTime::fromSecsSinceEpoch(std::numeric_limits<qint32>::max());
    };
    switch (below(8)) {
    case 0:
        server.clear();
        server.release();
        refusals_.clear();
        calmDown();
        return "calm";
    case 1:
        server.fault(target, times);
        mayLeaveUnanswered(withoutService);
        return "fault " + target;
    case 2:
        server.answerFalse(target, times);
        refusals_.push_back({target, times == Times::Once});
        mayLeaveUnanswered(withoutService);
        return "false from " + target;
    case 3: {
        // Some answers come after the transfer has given up on them.
        const int ms = 200 + below(40'000);
        server.delay(target, std::chrono::milliseconds(ms), times);
        mayLeaveUnanswered(ms >= HttpTransfer::stallLimitMs - 1000 || (withoutService && ms >= 4000));
        return QString("delay %1 by %2 ms").arg(target).arg(ms);
    }
    case 4:
        server.cutShort(target, times);
        refusals_.push_back({target, times == Times::Once});
        mayLeaveUnanswered(true);
        return "cut short " + target;
    case 5: {
        const unsigned seed = unsigned(below(1'000'000));
        server.rewrite(
            target, [seed](server::Answer& answer) { answer.body = mutated(answer.body, seed); }, times);
        // A damaged answer is an answer all the same: one that the server could not have meant.
        mayLeaveUnanswered(withoutService);
        return QString("damage %1 by %2").arg(target).arg(seed);
    }
    case 6: {
        // A proxy or the server's host in trouble: an error page instead of the service's answer.
        const int status = std::array{500, 502, 503, 504}[std::size_t(below(4))];
        server.rewrite(
            target,
            [status](server::Answer& answer) {
                answer.status = status;
                answer.contentType = "text/html; charset=utf-8";
                answer.body = QString("<html><body><h1>%1 Server Error</h1></body></html>").arg(status).toUtf8();
            },
            times);
        refusals_.push_back({target, times == Times::Once});
        // A gateway's page, or one of a server out of service for a while, says only that the service did not answer.
        mayLeaveUnanswered(withoutService || status != 500);
        return QString("HTTP %1 from %2").arg(status).arg(target);
    }
    default:
        server.expireTickets();
        return "expire tickets";
    }
}

void Walker::closeDialogs()
{
    // As a user would, who finds a question still open over the form, and closes a form that the back key leaves
    // open with its own button.
    for (int attempt = 0; attempt < 3 && (PopMenu1::isOpen() || PopMenu2::isOpen()); ++attempt)
        pressKey(Qt::Key_Escape);
    PopMenu1::close();
    PopMenu2::close();
    // And who waits until a dialog that is closing has gone, before typing into the form beneath it.
    finishTransition();
}

QString Walker::signInAgain()
{
    observe();
    server.clear();
    server.release();
    refusals_.clear();
    calmDown();
    sessionEndedAt_ = Clock::now();
    typed_.clear();
    closeDialogs();
    const QString user = below(4) == 0 ? "demo2" : "demo";
    signIn(user);
    return "sign in as " + user;
}

void Walker::calmDown()
{
    noAnswerUntil_ = std::min(noAnswerUntil_, Clock::now().addMSecs(noAnswerAfterCalmMs));
}

QString Walker::runErrand()
{
    if (pageId() == AppEvent::home)
        return signInAgain();
    observe();
    for (int attempt = 0; attempt < 3 && (PopMenu1::isOpen() || PopMenu2::isOpen()); ++attempt)
        pressKey(Qt::Key_Escape);
    typed_.clear();
    ++errands_;
    // Now and then the answer is slow, and the user leaves the wait for it; now and then it is lost on its way back,
    // or the server refuses the change.
    const bool leavesTheWait = below(3) == 0;
    const int answer = leavesTheWait ? 0 : below(8);
    const bool answerLost = answer == 1 || answer == 2;
    const bool refused = answer == 3;
    const auto spoilAnswer = [&](const QString& operation) {
        if (answerLost)
            server.cutShort(operation);
        else if (refused && below(2) == 0)
            server.fault(operation);
        else if (refused)
            server.answerFalse(operation);
    };
    bool left = false;
    bool pressedAgain = false;
    const auto slowAnswer = [&](const QString& operation) {
        if (!leavesTheWait)
            return;
        const int ms = 1000 + below(20'000);
        server.delay(operation, std::chrono::milliseconds(ms));
    };
    const auto leaveTheWait = [&] {
        if (leavesTheWait && shows(Lang::t("please_wait"))) {
            pressKey(Qt::Key_Escape);
            ++waitsLeft_;
            left = true;
        }
    };
    const auto tapRow = [this](double x) { tapAt(row(0), row(0).localToGlobal({x, 0}).x()); };
    const auto chooseFirstOf = [this](const QStringList& entries) {
        for (const QString& entry : entries) {
            if (shows(entry)) {
                choose(entry);
                return;
            }
        }
        throw std::runtime_error("none of the entries is shown");
    };
    const auto fromMenu = [&](const QString& entry) {
        swipe(row(0), 300);
        tapRow(360);
        for (int turn = 0; turn < 5 && !shows(entry); ++turn)
            wheel(stage().visibleArea().center(), -5);
        choose(entry);
    };

    const auto writeLetter = [this](const QString& subject) {
        for (int step = 0; step < 2 && pageId() != "mizKar"; ++step)
            openPage("mizKar");
        tap("newMail_mc");
        tap("type_selector_mc/text_mc");
        tick(60);
        tap(*find<NewMailField>("mozu_mc").contentMC);
        type(subject);
        tick();
    };

    static const QStringList errands{"fast archive", "fast signature", "fast refer", "archive", "delete",
                                     "fax",          "reminder",       "save",       "send",    "to-do"};
    const QString& errand = errands[below(int(errands.size()))];
    try {
        if (errand == "to-do") {
            tap("drawer_mc");
            const std::vector<DynamicMenuElement*> entries = findAll<DynamicMenuElement>();
            const auto entry = std::ranges::find_if(entries, [](const DynamicMenuElement* shown) {
                return shown->myLinkData->name == u"لیست انجام کار"_qs;
            });
            if (entry == entries.end())
                return errand + " without its entry";
            tap(**entry);
            for (int turn = 0; turn < 120 && findAll<RemindItem>().empty(); ++turn)
                tick();
            const std::vector<RemindItem*> rows = findAll<RemindItem>();
            if (rows.empty())
                return errand + " in an empty list";
            RemindItem& row = *rows[std::size_t(below(int(rows.size())))];
            tap(row.part(below(4) == 0 ? "delete_mc" : "check_back_mc"));
            return errand;
        }
        if (errand == "save") {
            writeLetter(u"پیش‌نویس گزارش"_qs);
            tap(find<NewMailMenu>().part("save_mc"));
            return errand;
        }
        if (errand == "send") {
            writeLetter(u"گزارش هفتگی"_qs);
            tap("girande_mc/addGirande_mc");
            chooseFromList(u"رضا کریمی"_qs);
            tick(30);
            tap(find<NewMailMenu>().part("send_mc"));
            return errand;
        }
        if (pageId() != "kartabl")
            openFolder("kartabl");
        if (findAll<SingleMailItem>().empty())
            return errand + " in an empty in-tray";
        // A fast command on the first letter; a user who left its wait may press it again for the same letter.
        const auto fastCommand = [&](double by, double x, const QString& operation, const QStringList& entries) {
            spoilAnswer(operation);
            slowAnswer(operation);
            swipe(row(0), by);
            tapRow(x < 0 ? row(0).width() + x : x);
            chooseFirstOf(entries);
            leaveTheWait();
            if (!left || below(2) == 0)
                return;
            ++userActions_;
            swipe(row(0), by);
            tapRow(x < 0 ? row(0).width() + x : x);
            chooseFirstOf(entries);
            pressedAgain = true;
        };
        if (errand == "fast archive") {
            fastCommand(-300, -300, "EmployeePositionFastArchive", {u"بایگانی در مکاتبات اداری"_qs});
        } else if (errand == "fast signature") {
            fastCommand(-300, -100, "EmployeePositionFastSignatures",
                        {u"امضای دبیر کمیسیون معاملات"_qs, u"امضای مدیر امور مالی"_qs});
        } else if (errand == "fast refer") {
            fastCommand(300, 100, "SendEmployeePositionFastRefers",
                        {u"به امور مالی برای بررسی"_qs, u"به کارشناسان برای اطلاع"_qs, u"به حسابداری برای اقدام"_qs});
        } else if (errand == "archive") {
            fromMenu(u"بایگانی"_qs);
            choose(Lang::t("archive_shakhsi"));
            chooseFirstOf({u"امور شخصی"_qs});
            choose(Lang::t("archive_title"));
        } else if (errand == "fax") {
            fromMenu(u"ارسال از طریق فکس"_qs);
            tap(find<FaxPage>().localToGlobal({0, 104 + 44}));
            type(u"۰۲۱۱"_qs);
            spoilAnswer("SendLetterReferAsFax");
            slowAnswer("SendLetterReferAsFax");
            tap(find<FaxPage>().part("add_mc"));
            leaveTheWait();
        } else if (errand == "reminder") {
            fromMenu(u"یادآوری"_qs);
            // Now and then the answer of the reminder is lost, and the user, who finds the form still open, presses
            // once more.
            const bool lost = below(2) == 0;
            if (lost)
                server.cutShort("AddReminder");
            // The first press asks for the day, which is then today's, unless the form has one.
            tap(find<RemindGenerator>().part("add_mc"));
            if (!findAll<RemindGenerator>().empty() && PopMenu2::isOpen() && !shows(Lang::t("please_wait"))) {
                pressKey(Qt::Key_Escape);
                ++userActions_;
                tap(find<RemindGenerator>().part("add_mc"));
            }
            if (lost && !findAll<RemindGenerator>().empty()) {
                if (PopMenu2::isOpen())
                    pressKey(Qt::Key_Escape);
                ++userActions_;
                tap(find<RemindGenerator>().part("add_mc"));
            }
        } else {
            fromMenu(u"حذف"_qs);
            choose(Lang::t("yes"));
        }
    } catch (const std::exception& error) {
        return errand + ", given up: " + error.what();
    }
    QString done = errand;
    if (answerLost)
        done += ", its answer lost";
    if (refused)
        done += ", refused";
    if (left)
        done += ", its wait left";
    if (pressedAgain)
        done += ", pressed again";
    return done;
}

void Walker::checkNoConnectionClaims()
{
    const bool shown = shows(Lang::t("no_internet"));
    if (std::exchange(noConnectionShown_, shown) || !shown)
        return;
    ++noConnectionChecks_;
    if (Clock::now() <= noAnswerUntil_)
        return;
    QStringList refused;
    const QList<server::Call> calls = server.calls();
    for (auto call = calls.rbegin(); call != calls.rend() && refused.size() < 4; ++call) {
        if (!call->carriedOut && call->operation != server::description && call->operation != server::download)
            refused << call->operation + ": " + (call->fault.isEmpty() ? "a given answer" : call->fault.left(60));
    }
    throw std::runtime_error(QString("A lost connection was shown on page %1, yet every call had its answer: a refusal "
                                     "or an expired ticket was told as no connection. The latest refusals: %2")
                                 .arg(pageId(), refused.join("; "))
                                 .toStdString());
}

void Walker::checkChanges()
{
    const QList<server::Call> calls = server.calls();
    while (changeCallsSeen_ < calls.size()) {
        const server::Call& call = calls[changeCallsSeen_++];
        if (!call.carriedOut || !changes.contains(call.operation))
            continue;
        ++changesChecked_;
        QString key;
        QDebug(&key) << call.operation << call.ticketDigest << call.arguments;
        const auto [earlier, isFirst] = changesCarriedOut_.try_emplace(key, userActions_);
        if (!isFirst && earlier->second == userActions_)
            throw std::runtime_error(call.operation.toStdString() + " reached the server twice from one user action");
        earlier->second = userActions_;
    }
    if (!blindResends_.isEmpty())
        throw std::runtime_error(blindResends_.takeFirst().toStdString());
}

bool Walker::seenSince(const QString& text, const QDateTime& since) const
{
    const auto seen = lastSeen_.find(text);
    return seen != lastSeen_.end() && seen->second >= since;
}

bool Walker::toldDoneSince(const QString& key, const QDateTime& since) const
{
    return seenSince(key, since) || seenSince(mayExist, since) || sessionEndedAt_ >= since;
}

void Walker::observe()
{
    const bool home = pageId() == AppEvent::home;
    if (home)
        sessionEndedAt_ = Clock::now();
    // Signed out while at work: the values at the form were not typed wrong, the session ended.
    const bool signedOut = home && !wasHome_;
    wasHome_ = home;
    if (signedOut && shows(Lang::t("login_values_are_wrong")))
        throw std::runtime_error("A session that ended was told as a wrong user name or password");
    if (PopMenu1::isOpen() || PopMenu2::isOpen())
        lookAtOutcomes(PopMenu2::dialogsOpened(), PopMenu2::isOpen());
}

void Walker::lookAtOutcomes(quint64 dialog, bool read)
{
    takeCarriedOutChanges();
    const QDateTime now = Clock::now();
    QStringList shown;
    for (const QString& text : texts())
        shown << gist(text);
    const auto look = [&](const QString& key) {
        const QString wanted = gist(Lang::t(key));
        const bool seen = std::ranges::any_of(shown, [&](const QString& text) { return text.contains(wanted); });
        if (seen)
            lastSeen_[key] = now;
        return seen;
    };
    // Each telling of a success takes one change of its own that the office carried out. A message may tell again
    // what one before it told and the user could not read: that telling is the one of the dialog that first showed it.
    const std::vector<Hints::Told> told = Hints::told(dialog);
    for (const auto& [key, operations] : claims) {
        if (!look(key) || !read)
            continue;
        const QString wanted = gist(Lang::t(key));
        std::vector<quint64> tellings;
        for (const Hints::Told& words : told) {
            if (gist(words.text).contains(wanted))
                tellings.push_back(words.dialog);
        }
        if (tellings.empty())
            tellings.push_back(dialog);
        for (const quint64 telling : tellings) {
            if (!countedClaims_.emplace(telling, key).second)
                continue;
            ++claimsChecked_;
            ++claimsCheckedByKey_[key];
            // The earliest change that nothing else has told, else the earliest of all.
            std::deque<CarriedOut>& unclaimed = unclaimed_[key];
            const auto untold = std::ranges::find(unclaimed, false, &CarriedOut::toldOtherwise);
            if (untold != unclaimed.end())
                unclaimed.erase(untold);
            else if (!unclaimed.empty())
                unclaimed.pop_front();
            else
                falseClaims_ << key;
        }
    }
    for (const QString& key : {outcomeUnknown, cannotBeDone, mayExist})
        look(key);
}

void Walker::watchDialogs()
{
    if (!PopMenu2::ME2 || !PopMenu2::ME2->myContent)
        return;
    // Each new dialog of the second layer first empties the one before, which is still as the user saw it; so does
    // the layer once it has closed. One that gave way to the next sooner than a user reads was not read.
    PopMenu2::ME2->myContent->on(Event::REMOVED_FROM_STAGE, &dialogWatch_, [this] {
        const QDateTime now = Clock::now();
        lastSeen_["(a dialog)"] = now;
        const bool replaced = PopMenu2::isOpen();
        const quint64 dialog = PopMenu2::dialogsOpened() - (replaced ? 1 : 0);
        const bool read = !replaced || dialogOpenedAt_.msecsTo(now) >= Hints::readingMs;
        if (replaced)
            dialogOpenedAt_ = now;
        if (read)
            lookAtOutcomes(dialog, true);
    });
    // A dialog that the user answers is one that the user has read.
    PopMenu2::popDispatcher().on(PopMenuEvent::POP_BUTTON_SELECTED, &dialogWatch_,
                                 [this] { lookAtOutcomes(PopMenu2::dialogsOpened(), true); });
}

void Walker::takeCarriedOutChanges()
{
    const QList<server::Call> calls = server.calls();
    for (; claimCallsSeen_ < calls.size(); ++claimCallsSeen_) {
        const server::Call& call = calls[claimCallsSeen_];
        const QString claim = claimOf(call.operation);
        if (!call.carriedOut || claim.isEmpty())
            continue;
        unclaimed_[claim].push_back({call.operation, Clock::now(), call.altered, QString::number(log.size())});

        // A change told of as done may be asked for again, and so may one whose outcome the user was told is
        // unknown, where the client has no way to find it out. One that the client can look for is not sent again
        // before it has looked, unless the user agreed to it. Judged by what the user had seen when it went out.
        QString key;
        QDebug(&key) << call.operation << call.ticketDigest << call.arguments;
        const bool canFindOut = call.operation == "AddReminder" || call.operation == "AddLetterAttach";
        const auto carriedOutAt = changesCarriedOutAt_.find(key);
        if (carriedOutAt != changesCarriedOutAt_.end() && !toldDoneSince(claim, carriedOutAt->second) &&
            (canFindOut || !seenSince(outcomeUnknown, carriedOutAt->second)))
            blindResends_ << call.operation + " reached the server again, the same, although the user had not been "
                                              "told that the first one took effect";
        changesCarriedOutAt_[key] = Clock::now();
    }
}

void Walker::waitAndWatch(int ms)
{
    for (int left = ms; left > 0; left -= lookEveryMs) {
        wait(std::min(left, lookEveryMs));
        observe();
    }
}

void Walker::checkToldChanges()
{
    takeCarriedOutChanges();
    const QDateTime now = Clock::now();
    for (auto& [key, unclaimed] : unclaimed_) {
        for (auto change = unclaimed.begin(); change != unclaimed.end();) {
            // Told otherwise than by its success; a damaged answer may be told as one that could not be read. Its
            // success may still be claimed, as long as its answer may come.
            change->toldOtherwise = change->toldOtherwise || sessionEndedAt_ >= change->at ||
                                    seenSince(outcomeUnknown, change->at) || seenSince(cannotBeDone, change->at) ||
                                    (change->answerAltered && seenSince("(a dialog)", change->at));
            if (change->at.msecsTo(now) <= tellingLimitMs) {
                ++change;
            } else if (change->toldOtherwise) {
                ++toldChecked_;
                change = unclaimed.erase(change);
            } else {
                const QString untold = QString("The office carried out %1 at step %2, and the user was never told: "
                                               "neither \"%3\" nor an unknown outcome was shown")
                                           .arg(change->operation, change->step, key);
                unclaimed.erase(change);
                throw std::runtime_error(untold.toStdString());
            }
        }
    }
}

void Walker::checkSpinners()
{
    const QDateTime now = Clock::now();
    const QList<server::Call> calls = server.calls();
    for (; spinnerCallsSeen_ < calls.size(); ++spinnerCallsSeen_) {
        if (!isBackground(calls[spinnerCallsSeen_]))
            lastActivityAt_ = now;
    }
    if (WebServiceCaller::underWay() > 0 || server.heldCount() > 0)
        lastActivityAt_ = now;

    const QRectF view = stage().visibleArea();
    std::vector<DisplayObject*> spinners;
    for (PreLoaderQV* spinner : findAll<PreLoaderQV>()) {
        if (!(spinner->stageBounds() & view & spinner->stageClip().value_or(view)).isEmpty())
            spinners.push_back(spinner);
    }
    if (spinners.empty() || spinners != spinners_) {
        spinners_ = std::move(spinners);
        spinningSince_ = now;
        return;
    }
    // Nothing has been asked for since, nor waits to be asked again: whatever the spinner waits for has ended.
    const QDateTime from = std::max(spinningSince_, lastActivityAt_);
    if (from.msecsTo(now) < spinnerLimitMs)
        return;
    ++spinnerChecks_;
    spinningSince_ = now;
    throw std::runtime_error(QString("A spinner has turned on page %1 for %2 s with nothing under way")
                                 .arg(pageId())
                                 .arg(from.secsTo(now))
                                 .toStdString());
}

void Walker::restart()
{
    // A user who signed in in an earlier run, and starts again on whatever line the seed gives.
    inEarlierRun([this] { signIn(); });
    server.forgetCalls();
    static const QStringList lines{"good", "down", "refusing", "answering false", "cutting answers short"};
    const QString line = lines[below(int(lines.size()))];
    if (line == "down")
        server.stop();
    else if (line == "refusing")
        server.fault("SignIn", Times::UntilCleared);
    else if (line == "answering false")
        server.answerFalse("SignIn", Times::UntilCleared);
    else if (line == "cutting answers short")
        server.cutShort("SignIn", Times::UntilCleared);
    start();
    watchDialogs();
    wait(5000);
    log << "restart on a line that is " + line;
    if (qEnvironmentVariableIsSet("ORVANTA_WALK_TRACE"))
        std::fprintf(stderr, "%s\n", qUtf8Printable(log.back()));
    const bool refused = line == "refusing" || line == "answering false";
    // Signed in again on the stored ticket: its positions are asked for.
    const bool letIn = !server.calls("GetUserEmployeePosition").isEmpty();
    server.clear();
    if (line == "down")
        server.restart();
    if (refused && letIn)
        throw std::runtime_error("A returning user whom the server refused was let in on the stored ticket");
    signIn();
    sessionEndedAt_ = Clock::now();
}

void Walker::checkClaims()
{
    // An answer may come some steps after its call, but each claim needs a call of its own, which the office carried
    // out. A damaged answer may still say plainly that it did, as when only a namespace was garbled.
    if (falseClaims_.isEmpty())
        return;
    const QString key = falseClaims_.takeFirst();
    throw std::runtime_error("The success \"" + key.toStdString() + "\" was claimed without the server");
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
