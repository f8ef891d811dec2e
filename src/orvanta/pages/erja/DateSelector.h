#pragma once

#include "base/Constants.h"
#include "platform/display/Clip.h"

#include <QDateTime>

namespace orvanta {

class Calender;
class CalenderEvent;
class GetServerDateTimeReq;
class WebEvent;

/// Receives the local start of the tapped day, or nothing when the user cleared the date.
using DateAnswer = Callback<void(const std::optional<QDateTime>&)>;
/// Receives the failure of the server's date, to be told by its case.
using DateFailure = Callback<void(const WebEvent&)>;

/// Shows on a form's date and clock buttons ("date_back_mc", "clock_back_mc") whether its deadline is set: both are
/// tinted then, and the clock can be chosen only once there is a date.
void markDeadlineButtons(const Container& form, bool isSet);

/// The date picker: a solar month, as the inner object of a pop-up. It opens on the month that holds today, and never
/// closes its pop-up.
class DateSelector : public Clip {
public:
    /// Shows a picker alone on PopMenu2.
    static void popUp(const QString& title, DateAnswer onDone, DateFailure onError, Callback<> onBack,
                      const std::optional<QDateTime>& lastSelectedDate = {}, bool useServerDate = true);

    /// Marks `lastSelectedDate`, or else the present moment. `onError` hears why the server's date cannot be had, just
    /// before the session does; it is not called once the session has ended.
    DateSelector(DateAnswer onDone, DateFailure onError, Callback<> onBack,
                 const std::optional<QDateTime>& lastSelectedDate = {}, bool useServerDate = true);

    /// Whether a day that ended before today is refused, with a notice and no answer. The build switch
    /// Constants::controll_current_date_for_erja_dates, which is off; a test may turn it on.
    static inline bool refusesPastDays = Constants::controll_current_date_for_erja_dates;

    double width() const override { return part("back_mc").width(); }
    double height() const override { return part("back_mc").height(); }

protected:
    void init() override;

private:
    void setUpButtons();
    void setUpMonthBar();
    void showCalendar();
    void showMonthTitle();
    void takeDay(const CalenderEvent& day);

    DateAnswer onDone_;
    DateFailure onError_;
    Callback<> onBack_;
    QDateTime markedDate_;
    bool useServerDate_;
    std::shared_ptr<GetServerDateTimeReq> today_;
    QRectF area_;
    Clip* monthBar_ = nullptr;
    Clip* notice_ = nullptr;
    Weak<Clip> preLoader_;
    Weak<Calender> calendar_;
};

} // namespace orvanta
