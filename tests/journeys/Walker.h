#pragma once

#include "journeys/Journey.h"

#include <deque>
#include <map>
#include <random>
#include <set>

namespace orvanta::test {

/// A careless user on a bad line: taps, drags, types, goes back and resizes the window at random, while the server
/// faults, delays, cuts answers short and expires tickets. The same seed makes the same walk.
///
/// It begins with a restart of a user who signed in before, on a line that the seed chooses. After every step it checks
/// what the user would notice: the program still answers, it signs in again once the line is good, it claims no success
/// that the server did not give and keeps quiet about none that it did, it tells no refusal as a lost connection, no
/// change reaches the server twice from one press nor again after its outcome was unknown, no spinner turns with
/// nothing under way, and it keeps what the user typed. A share of the steps are errands that go straight for an action
/// that claims a success, and some of them leave its wait.
class Walker : public Journey {
protected:
    /// ORVANTA_WALK_STEPS and ORVANTA_WALK_SEED replace the figures, for a long run by hand.
    void walk(int steps, unsigned seed);

    /// What the walk did, one line a step, for the message of a failure.
    QStringList log;

private:
    /// The step's name.
    QString step();
    QString tapSomething();
    QString dragSomewhere();
    QString typeSomething();
    QString changeWeather();
    QString signInAgain();
    void closeDialogs();
    /// Goes straight for one of the actions that tell of a success, as a user at work does.
    QString runErrand();
    /// Starts again as a user who signed in in an earlier run, while the server fails SignIn as the seed says.
    void restart();
    void waitAndWatch(int ms);
    /// Notes what the user sees now of the session and of the outcomes of changes.
    void observe();
    /// Notes which outcomes of changes the user sees now, in that dialog of the second layer, as a message may come and
    /// go between two steps. Only a dialog that the user has `read` claims a success.
    void lookAtOutcomes(quint64 dialog, bool read);
    /// Notes the changes that the office has carried out since the last look.
    void takeCarriedOutChanges();
    void watchDialogs();
    /// A change that the office carried out is told: done, refused, or of unknown outcome.
    void checkToldChanges();
    /// A spinner turns only while something is under way.
    void checkSpinners();
    /// Whether the user has been told, since then, that the change of that claim took effect, or has agreed to send it
    /// again.
    bool toldDoneSince(const QString& key, const QDateTime& since) const;
    /// Whether the text of an outcome has been seen since then.
    bool seenSince(const QString& text, const QDateTime& since) const;
    void checkClaims();
    /// A refusal is told in the server's words, never as a lost connection.
    void checkNoConnectionClaims();
    /// A change that the office carried out once is not sent again for the same user action.
    void checkChanges();
    /// The server answers again; only the answers already on their way may still fail to come.
    void calmDown();
    /// Taps, and forgets what was typed when the tap empties a form on purpose.
    void tapAndMind(QPointF point);
    /// Remembers the field whose text the typing changed, when exactly one did.
    void rememberTyping(const std::map<DisplayObject*, QString>& before);
    /// Forgets the fields that the step may rightly have emptied, and checks the others.
    void checkTyping();

    QPointF anyPoint();
    static QPointF inside(QPointF point);
    int below(int bound) { return std::uniform_int_distribution(0, bound - 1)(random_); }

    std::mt19937 random_;
    /// The operations that the server has been asked for so far, and what it is told to do to them.
    QStringList operations_;
    int claimsChecked_ = 0;
    std::map<QString, int> claimsCheckedByKey_;
    /// Until then some call may have had no answer at all: one cut short, damaged, too late.
    QDateTime noAnswerUntil_;
    bool noConnectionShown_ = false;
    int noConnectionChecks_ = 0;
    /// Counts the steps that the user acted in; a wait or the weather is none.
    int userActions_ = 0;
    /// For each change that the office carried out, the user action that it came of.
    std::map<QString, int> changesCarriedOut_;
    qsizetype changeCallsSeen_ = 0;
    int changesChecked_ = 0;
    int errands_ = 0;
    /// A change that the office carried out.
    struct CarriedOut {
        QString operation;
        QDateTime at;
        bool answerAltered = false;
        QString step;
        bool toldOtherwise = false;
    };
    /// For each claim, the changes that the office carried out and that neither it nor anything else has told yet.
    std::map<QString, std::deque<CarriedOut>> unclaimed_;
    qsizetype claimCallsSeen_ = 0;
    /// For each text of an outcome, when it was last seen.
    std::map<QString, QDateTime> lastSeen_;
    bool wasHome_ = false;
    /// Owns the listener that looks at each dialog before it gives way to the next.
    Object dialogWatch_;
    /// When the session last ended: what it had under way is no longer told.
    QDateTime sessionEndedAt_;
    /// The claims counted, each by the dialog that first told it; and those that had no change of their own.
    std::set<std::pair<quint64, QString>> countedClaims_;
    QStringList falseClaims_;
    /// When the dialog that the second layer shows opened.
    QDateTime dialogOpenedAt_;
    QStringList blindResends_;
    int toldChecked_ = 0;
    /// For each change that the office carried out, when it was last carried out.
    std::map<QString, QDateTime> changesCarriedOutAt_;
    /// When something was last under way: a call that the screens asked for, or a request in flight or waiting.
    QDateTime lastActivityAt_;
    qsizetype spinnerCallsSeen_ = 0;
    std::vector<DisplayObject*> spinners_;
    QDateTime spinningSince_;
    int spinnerChecks_ = 0;
    int waitsLeft_ = 0;

    /// What the user typed into a field, as the field held it then.
    struct Typed {
        Weak<DisplayObject> field;
        /// Owns the listener that tells of the field leaving the stage.
        std::unique_ptr<Object> watch;
        std::shared_ptr<bool> left;
        QString page;
        int popUps = 0;
        QString text;
        QString step;
    };
    std::vector<Typed> typed_;
    /// The instructions that make a call fail without a fault: a false answer, or one cut short.
    struct Refusal {
        QString target;
        bool once = false;
    };
    std::vector<Refusal> refusals_;
    /// The calls looked at for sends that may have succeeded.
    qsizetype callsSeen_ = 0;
    /// A send may have succeeded, and an answer is still on its way.
    bool sendUnanswered_ = false;
    /// Until then the form of an answered send may still be emptying.
    QDateTime sendSettles_;
    int typingsRemembered_ = 0;
    int typingsChecked_ = 0;
};

} // namespace orvanta::test
