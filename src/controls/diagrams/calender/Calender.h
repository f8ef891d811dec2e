#pragma once

#include "controls/diagrams/calender/CalenderDateData.h"
#include "controls/diagrams/calender/CalenderEvent.h"
#include "platform/display/Container.h"

namespace orvanta {

class CalenderBox;

/// One solar month as a grid of five weeks that run from the right, Saturday first. Days that would need a sixth week
/// take the free cells of the first. A tap on a day sends a bubbling CalenderEvent::DATE_SELECTED.
class Calender : public Container {
public:
    static inline const QString MONTHLY = "MONTHLY";
    /// Milliseconds between the appearance of two cells.
    static constexpr qint64 showDelay = 50;

    /// Opens on the month that holds today. Only the size of the area counts; the owner places the calendar.
    Calender(const QRectF& area, QDateTime today, QString type = MONTHLY);

    void nextMonth() { showMonthOf(month_.nextMonth()); }
    void preveMonth() { showMonthOf(month_.prevMonth()); }
    /// Back to the month that holds today.
    void currentMonth();
    /// The items stay for later months.
    void updateCalendetContents(CalenderContents items);

    /// Of the month shown; not shaped.
    QString currentMonthName() const;
    QString currentYear() const { return QString::number(month_.firstDateShamsi.fullYear); }

    QDateTime todayDate;

protected:
    void init() override { showMonthOf(todayDate); }

private:
    void showMonthOf(const QDateTime& date);
    void buildGrid();
    /// Gives the height of their row.
    double addTitles();
    double columnX(int column) const;
    void handOutItems();

    QSizeF size_;
    QString type_;
    CalenderContents items_;
    CalenderDateData month_;
    std::vector<std::shared_ptr<CalenderBox>> cells_;
};

} // namespace orvanta
