/*
 * Builds the grid of a month and fills it with items. showMonthOf() hides the old cells and gives
 * month_ the new date with buildGrid() as its callback, which lays out titles and cells and ends
 * by handing out the items. The items are kept apart from the cells, so they can be set before or
 * after a grid is built.
 */
#include "controls/diagrams/calender/Calender.h"

#include "controls/diagrams/calender/CalenderBox.h"
#include "controls/diagrams/calender/CalenderText.h"
#include "platform/device/Log.h"

namespace orvanta {

namespace {

constexpr int daysInWeek = 7;
constexpr double titlePadding = 14;
/// Cells go this many times as fast as they came.
constexpr int hideSpeed = 10;

} // namespace

Calender::Calender(const QRectF& area, QDateTime today, QString type)
    : todayDate(std::move(today)), size_(area.size()), type_(std::move(type))
{
}

void Calender::currentMonth()
{
    if (!month_.todayIsInThisMonth())
        showMonthOf(todayDate);
}

void Calender::updateCalendetContents(CalenderContents items)
{
    items_ = std::move(items);
    handOutItems();
}

QString Calender::currentMonthName() const
{
    return CalenderConstants::monthNames.value(month_.firstDateShamsi.month);
}

void Calender::showMonthOf(const QDateTime& date)
{
    if (type_ != MONTHLY) {
        trace("No calendar of the type " + type_);
        return;
    }
    // cells_ has to be empty before buildGrid() runs, because its size there serves as the index
    // of the next day.
    for (const auto& cell : std::exchange(cells_, {}))
        cell->hide(cell->showDelayMs() / hideSpeed);
    month_.setUp({this, &Calender::buildGrid}, date, todayDate);
}

void Calender::buildGrid()
{
    // Takes away the old titles too, which hiding the cells leaves in place.
    removeAllChildren();
    const double top = addTitles();
    // Rounds up, so 31 days give 37 / 7 = 5 rows. Empty places before the first day are not
    // counted, hence the wrap below.
    const int rows = (month_.lengthOfTheMonth + daysInWeek - 1) / daysInWeek;
    const double rowHeight = (size_.height() - top) / rows;

    for (const CalenderDayData& day : month_.eachDayData) {
        const int index = int(cells_.size());
        const int place = index + month_.firstDayOfTheWeek;
        CalenderBox* cell =
            addChild(cells_.emplace_back(make<CalenderBox>(size_.width() / daysInWeek, rowHeight, day)));
        // With 31 days and a first weekday of 6, the last day has place 36: column 1, and row 5 %
        // 5 = 0, back at the top.
        cell->setPosition({columnX(place % daysInWeek), top + place / daysInWeek % rows * rowHeight});
        cell->show(index * showDelay);
    }
    handOutItems();
}

double Calender::addTitles()
{
    double height = 0;
    for (int column = 0; column < daysInWeek; ++column) {
        auto* title = add<CalenderTitle>();
        title->setWidth(size_.width() / daysInWeek);
        title->setHeight(title->height() + titlePadding);
        title->setUp(CalenderConstants::dayNames.value(column));
        title->setX(columnX(column));
        height = title->height();
    }
    return height;
}

double Calender::columnX(int column) const
{
    // Column 0 is the rightmost: at a width of 700 it starts at 600, and column 6 at 0.
    return (daysInWeek - 1 - column) * size_.width() / daysInWeek;
}

void Calender::handOutItems()
{
    for (const auto& cell : cells_) {
        CalenderContents ofDay;
        std::ranges::copy_if(items_.contents, std::back_inserter(ofDay.contents), [&](const CalenderContent& item) {
            return cell->data.isContaining(item.begin, item.end);
        });
        cell->setContents(std::move(ofDay));
    }
}

} // namespace orvanta
