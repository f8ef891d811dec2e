/*
 * Splits the solar month around a given moment into local days, each ending where the next begins,
 * by stepping from the first of the month until the solar month changes.
 */
#include "controls/diagrams/calender/CalenderDateData.h"

#include "base/dates/DateManager.h"

namespace orvanta {

namespace {

/// Not always 00:00: summer time may begin at midnight.
QDateTime startOfDay(const QDateTime& moment, int daysLater = 0)
{
    return moment.toLocalTime().date().addDays(daysLater).startOfDay();
}

} // namespace

CalenderDayData::CalenderDayData(const QDateTime& dayStart, const MyShamsi& solarDate, const QDateTime& today, int kind)
    : Mdate(DateManager::copy(dayStart)),
      to(kind == CalenderDataType_day ? startOfDay(dayStart, 1) : QDateTime()),
      isCurrentDay(Mdate.date() == today.toLocalTime().date()),
      isFriday(Mdate.date().dayOfWeek() == Qt::Friday),
      title(QString::number(solarDate.date))
{
}

void CalenderDateData::setUp(const Callback<>& onReady, const QDateTime& date, const QDateTime& today)
{
    today_ = today;
    // On the 10th, 1 - 10 = -9 goes back nine calendar days to the 1st.
    firstDate = startOfDay(date, 1 - MyShamsi::miladiToShamsi(date).date);
    firstDateShamsi = MyShamsi::miladiToShamsi(firstDate);
    // Qt counts Monday as 1 and Sunday as 7, so Saturday gives (6 + 1) % 7 = 0 and Sunday 8 % 7 =
    // 1.
    firstDayOfTheWeek = (firstDate.date().dayOfWeek() + 1) % 7;

    eachDayData.clear();
    lastDate = firstDate;
    lastDateShamsi = firstDateShamsi;
    while (lastDateShamsi.month == firstDateShamsi.month) {
        lastDate = eachDayData.emplace_back(lastDate, lastDateShamsi, today).to;
        lastDateShamsi = MyShamsi::miladiToShamsi(lastDate);
    }
    lengthOfTheMonth = int(eachDayData.size());
    // Comes last, so that the callback finds the whole month filled in.
    onReady();
}

QDateTime CalenderDateData::prevMonth() const
{
    return startOfDay(firstDate, -1);
}

} // namespace orvanta
