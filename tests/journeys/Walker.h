#pragma once

#include "journeys/Journey.h"

#include <map>
#include <random>

namespace orvanta::test {

/// A careless user on a bad line: taps, drags, types, goes back and resizes the window at random, while the server
/// faults, delays, cuts answers short and expires tickets. The same seed makes the same walk.
///
/// After every step it checks what the user would notice: the program still answers, it signs in again once the line
/// is good, and it claims no success that the server did not give.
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
    void checkClaims();

    QPointF anyPoint();
    static QPointF inside(QPointF point);
    int below(int bound) { return std::uniform_int_distribution(0, bound - 1)(random_); }

    std::mt19937 random_;
    /// The operations that the server has been asked for so far, and what it is told to do to them.
    QStringList operations_;
    /// The operations whose answers are being spoilt, so that no success may come of them.
    QStringList spoilt_;
    QStringList claimsShown_;
    int claimsChecked_ = 0;
    /// Whether each call so far came while its answer was being spoilt.
    std::vector<bool> spoiltCalls_;
    /// For each claim, the calls that have been counted for it.
    std::map<QString, qsizetype> claimedUpTo_;
};

} // namespace orvanta::test
