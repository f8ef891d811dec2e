#pragma once

#include "platform/display/Clip.h"

#include <QDateTime>

namespace orvanta {

class Switch;

/// Receives the given day with the chosen hours and minutes; its seconds and milliseconds are kept.
using TimeAnswer = Callback<void(const QDateTime&)>;

/// The time-of-day picker, as the inner object of a pop-up. It never closes its pop-up.
class ClockSelector : public Clip {
public:
    /// Shows a picker alone on PopMenu2, under the text "set_time".
    static void popUp(TimeAnswer onDone, Callback<> onCanseled, const std::optional<QDateTime>& date = {});

    /// Opens on `date`, or else on the present moment.
    ClockSelector(TimeAnswer onDone, Callback<> onCanseled, const std::optional<QDateTime>& date = {});

    double width() const override { return part("back_mc").width(); }
    double height() const override { return part("back_mc").height(); }

protected:
    void init() override;

private:
    void addDial(const QString& areaName, int parts, int selected, const Callback<void(int)>& onSelect);
    void takeHour(int hour);
    void takeMinute(int minute);
    void confirm();

    TimeAnswer onDone_;
    Callback<> onCanseled_;
    QDateTime date_;
    /// Apart from the date until confirmed: the dial's hour, 0 to 11, may be one that the day does not have.
    int hour_ = 0;
    int minute_ = 0;
    Switch* afternoon_ = nullptr;
};

} // namespace orvanta
