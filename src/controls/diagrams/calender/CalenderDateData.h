#pragma once

#include "base/dates/MyShamsi.h"
#include "platform/events/Callback.h"

#include <vector>

namespace orvanta {

/// One day of a month.
class CalenderDayData {
public:
    static constexpr int CalenderDataType_day = 1;

    CalenderDayData(const QDateTime& dayStart, const MyShamsi& solarDate, const QDateTime& today,
                    int kind = CalenderDataType_day);

    /// Whether a span touches the day; one that ends at the day's very start does.
    bool isContaining(const QDateTime& begin, const QDateTime& end) const { return begin < to && end >= Mdate; }

    /// The local start of the day, and of the next.
    QDateTime Mdate;
    QDateTime to;
    bool isCurrentDay;
    bool isFriday;
    /// The solar day of the month.
    QString title;
};

/// One solar month.
class CalenderDateData {
public:
    /// Takes the month that holds `date`, and calls back before it returns.
    void setUp(const Callback<>& onReady, const QDateTime& date, const QDateTime& today);

    /// A day of the month before, of the one after, and of this one.
    QDateTime prevMonth() const;
    QDateTime nextMonth() const { return lastDate; }
    QDateTime currentMonth() const { return firstDate; }
    bool todayIsInThisMonth() const { return today_ >= firstDate && today_ < lastDate; }

    /// The local start of the month, and of the next.
    QDateTime firstDate;
    QDateTime lastDate;
    MyShamsi firstDateShamsi;
    MyShamsi lastDateShamsi;
    /// 0 is Saturday, 6 Friday.
    int firstDayOfTheWeek = 0;
    int lengthOfTheMonth = 0;
    std::vector<CalenderDayData> eachDayData;

private:
    QDateTime today_;
};

} // namespace orvanta
