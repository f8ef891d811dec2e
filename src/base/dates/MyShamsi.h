#pragma once

#include <QDateTime>

namespace orvanta {

/// A day of the solar calendar with a local time of day. Nothing checks the ranges.
struct SolarTime {
    SolarTime(int year = 0, int monthFrom0 = 0, int day = 0, int hour = 0, int minute = 0, int second = 0,
              int millisecond = 0);

    /// A sort key, not a span of time.
    double shamsiTime() const;
    bool operator==(const SolarTime&) const = default;

    int fullYear;
    /// Counted from 0, which is Farvardin.
    int month;
    /// The day of the month, from 1.
    int date;
    int hours;
    int minutes;
    int seconds;
    int milliseconds;
};

/// The solar date that screens show.
struct MyShamsi : SolarTime {
    using SolarTime::SolarTime;

    static MyShamsi miladiToShamsi(const QDateTime& moment);
    static QDateTime shamsiToMiladi(const MyShamsi& solar);
    /// Reads the local fields of the value as solar ones.
    static QDateTime shamsiToMiladi(const QDateTime& solarFields);

    /// "1403/1/1    9:5:7": nothing is padded.
    QString showStringFormat(bool showClock = true, bool showSeconds = true) const;
    /// For the debug log.
    QString toString() const;
};

/// The solar date that is typed into a form.
struct DateShamsi : SolarTime {
    using SolarTime::SolarTime;

    static DateShamsi miladiToShamsi(const QDateTime& moment);
    static QDateTime shamsiToMiladi(const DateShamsi& solar);

    /// For the debug log.
    QString toString() const;
};

} // namespace orvanta
