/*
 * Shows a date as three number inputs and reads it back from them. update() picks the calendar
 * from isArabic_, while date() goes by the typed year alone, so a Gregorian year typed into a
 * solar row is read as Gregorian. The constructor only stores its set-up, which init() runs.
 */
#include "controls/popForm/PopFieldDate.h"

#include "base/dates/MyShamsi.h"
#include "platform/values/Dates.h"

namespace orvanta {

namespace {

constexpr int solarCentury = 1300;
constexpr int firstSolarYear = 1200;
constexpr int lastSolarYear = 1500;
constexpr int firstGregorianYear = 1850;
constexpr int lastGregorianYear = 2100;

DateFields shownFields(const QDateTime& date, bool solar)
{
    if (!solar)
        return dateFields(date.toLocalTime());
    const MyShamsi day = MyShamsi::miladiToShamsi(date);
    // MyShamsi counts months from 0, the input from 1; date() takes the 1 off again.
    return {day.fullYear, day.month + 1, day.date};
}

} // namespace

PopFieldDate::PopFieldDate(QString title, std::optional<QDateTime> defaultDate, bool isArabic, int rowFrame,
                           int backFrame)
    : initialSetUp_([=, this, title = std::move(title), defaultDate = std::move(defaultDate)] {
          setUp(title, defaultDate, isArabic, rowFrame, backFrame);
      })
{
}

void PopFieldDate::init()
{
    PopFieldInterface::init();
    // Emptied as it is run, so a second init() would not set the row up again over what was typed.
    if (initialSetUp_)
        std::exchange(initialSetUp_, nullptr)();
}

void PopFieldDate::setUp(const QString& title, const std::optional<QDateTime>& defaultDate, bool isArabic, int rowFrame,
                         int backFrame)
{
    // Set before update() below, which chooses the calendar by it.
    isArabic_ = isArabic;
    setUpRow(title, rowFrame, backFrame, {.arabic = isArabic, .replaceWithBitmap = true});
    const auto input = [this](const QString& name, int digits) {
        TextField* field = &part<TextField>(name);
        field->setMaxChars(digits);
        field->on(Event::CHANGE, this, &PopFieldDate::resendChange);
        return field;
    };
    year_ = input("year_txt", 4);
    month_ = input("month_txt", 2);
    day_ = input("day_txt", 2);
    update(defaultDate);
}

void PopFieldDate::update(const Value& value)
{
    // Any value that is not a date brings back all three placeholders, just as null does.
    const auto* given = value.as<QDateTime>();
    const DateFields fields = given ? shownFields(*given, isArabic_) : DateFields();
    const auto shown = [given](int number) { return given ? std::optional(number) : std::nullopt; };
    setUpNumberInput(*year_, shown(fields.year), "yyyy", isArabic_);
    setUpNumberInput(*month_, shown(fields.month), "mm", isArabic_);
    setUpNumberInput(*day_, shown(fields.day), "dd", isArabic_);
}

std::optional<QDateTime> PopFieldDate::date() const
{
    if (!year_)
        return {};
    const auto typedYear = numberIn(*year_, 0, lastGregorianYear);
    const auto month = numberIn(*month_, 1, 12);
    const auto day = numberIn(*day_, 1, 31);
    if (!typedYear || !month || !day)
        return {};

    // A year below 100 is short for a solar one: 99 becomes 1399 and 5 becomes 1305. Years from
    // 100 to 1199 and from 1501 to 1849 fit neither calendar and give nothing.
    const int year = *typedYear < 100 ? solarCentury + *typedYear : *typedYear;
    if (year >= firstSolarYear && year <= lastSolarYear)
        return DateShamsi::shamsiToMiladi(DateShamsi(year, *month - 1, *day));
    if (year >= firstGregorianYear)
        return localDateTime({year, *month, *day});
    return {};
}

} // namespace orvanta
