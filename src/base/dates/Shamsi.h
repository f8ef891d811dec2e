#pragma once

namespace orvanta {

/// A day of either calendar, with the month counted from 1.
struct CalendarDay {
    int year = 0;
    int month = 0;
    int day = 0;

    bool operator==(const CalendarDay&) const = default;
};

/// Converts between the Gregorian and the Persian solar calendar, which has eight leap years in every 33.
/// A day or month beyond its range carries over: 1402/7/31 is 1402/8/1.
class Shamsi {
public:
    static CalendarDay MiladiToShamsi(int year, int month, int day);
    static CalendarDay ShamsiToMiladi(int year, int month, int day);
};

} // namespace orvanta
