/*
 * Shows a time as an hour and a minute input and reads it back as that time today. The constructor
 * stores its set-up for init(), which must run before date(), as it finds the two inputs.
 */
#include "controls/popForm/PopFieldTime.h"

#include "platform/events/Clock.h"
#include "platform/values/Dates.h"

namespace orvanta {

PopFieldTime::PopFieldTime(QString title, std::optional<QDateTime> defaultTime, bool isArabic, int rowFrame,
                           int backFrame)
    : initialSetUp_([=, this, title = std::move(title), defaultTime = std::move(defaultTime)] {
          setUp(title, defaultTime, isArabic, rowFrame, backFrame);
      })
{
}

void PopFieldTime::setUp(const QString& title, const std::optional<QDateTime>& time, bool isArabic, int rowFrame,
                         int backFrame)
{
    setUpRow(title, rowFrame, backFrame, {.arabic = isArabic});
    hour_ = &part<TextField>("houre_txt");
    minute_ = &part<TextField>("minutes_txt");

    const QTime clock = time ? time->toLocalTime().time() : QTime();
    setUpNumberInput(*hour_, time ? std::optional(clock.hour()) : std::nullopt, "hh", isArabic);
    setUpNumberInput(*minute_, time ? std::optional(clock.minute()) : std::nullopt, "mm", isArabic);
}

std::optional<QDateTime> PopFieldTime::date() const
{
    // The bounds let 24 and 60 through, so localDateTime() may get fields beyond the clock's own
    // range.
    const auto hour = numberIn(*hour_, 0, 24);
    const auto minute = numberIn(*minute_, 0, 60);
    if (!hour || !minute)
        return {};
    // The day given to setUp() is not kept: 8:30 of yesterday comes back as 8:30 of today.
    const QDate today = Clock::now().date();
    return localDateTime({today.year(), today.month(), today.day(), *hour, *minute});
}

} // namespace orvanta
