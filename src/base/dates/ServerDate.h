#pragma once

#include <QDateTime>

#include <optional>

namespace orvanta {

/// The server's text form of a moment: "2024-3-5T09:05:07+03:30".
class ServerDate {
public:
    /// In the device's zone; "" for no date.
    static QString dateToServerDate2(const std::optional<QDateTime>& date);
    /// Nothing when the text has no "T" with three parts after it. No zone means UTC; what is no number reads 0.
    static std::optional<QDateTime> serverDateToDate2(const QString& text);
    static std::optional<QDateTime> copyDate(const std::optional<QDateTime>& date);
};

} // namespace orvanta
