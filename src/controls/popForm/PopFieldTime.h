#pragma once

#include "controls/popForm/PopFieldInterface.h"

namespace orvanta {

/// A row with inputs for hour and minute.
class PopFieldTime : public PopFieldInterface {
public:
    explicit PopFieldTime(QString title, std::optional<QDateTime> defaultTime = {}, bool isArabic = false,
                          int rowFrame = 1, int backFrame = 1);

    Value data() const override { return date(); }
    /// That time today; hour 24 and minute 60 carry over. Nothing when the inputs make no time.
    std::optional<QDateTime> date() const;

protected:
    void init() override { std::exchange(initialSetUp_, nullptr)(); }

private:
    void setUp(const QString& title, const std::optional<QDateTime>& time, bool isArabic, int rowFrame, int backFrame);

    /// From the constructor to init().
    std::function<void()> initialSetUp_;
    TextField* hour_ = nullptr;
    TextField* minute_ = nullptr;
};

} // namespace orvanta
