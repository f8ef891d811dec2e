#pragma once

#include "controls/popForm/PopFieldInterface.h"

namespace orvanta {

/// A row with inputs for year, month and day. Sends Event::CHANGE when one of them changes.
class PopFieldDate : public PopFieldInterface {
public:
    PopFieldDate() = default;
    explicit PopFieldDate(QString title, std::optional<QDateTime> defaultDate = {}, bool isArabic = false,
                          int rowFrame = 1, int backFrame = 1);

    /// A Persian row shows the date in the solar calendar.
    void setUp(const QString& title, const std::optional<QDateTime>& defaultDate = {}, bool isArabic = false,
               int rowFrame = 1, int backFrame = 1);

    /// A date, or null for the placeholders.
    void update(const Value& value) override;
    Value data() const override { return date(); }
    /// Local midnight; the year typed decides the calendar. Nothing when the inputs make no date.
    std::optional<QDateTime> date() const;

protected:
    void init() override;

private:
    /// From the constructor to init().
    std::function<void()> initialSetUp_;
    TextField* year_ = nullptr;
    TextField* month_ = nullptr;
    TextField* day_ = nullptr;
    bool isArabic_ = false;
};

} // namespace orvanta
