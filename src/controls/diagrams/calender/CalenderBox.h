#pragma once

#include "controls/diagrams/calender/CalenderContents.h"
#include "controls/diagrams/calender/CalenderDateData.h"
#include "platform/display/Clip.h"
#include "platform/events/Clock.h"

namespace orvanta {

/// The items of one day, as strips that share a height.
class CelenderBoxContent : public Clip {
public:
    CelenderBoxContent(double width, double height, const CalenderContents& items);
};

/// The cell of one day, of a fixed size. A tap sends CalenderEvent::DATE_SELECTED.
class CalenderBox : public Clip {
public:
    CalenderBox(double width, double height, CalenderDayData day) : data(std::move(day)), size_(width, height) {}

    double width() const override { return size_.width(); }
    double height() const override { return size_.height(); }
    void setWidth(double) override {}
    void setHeight(double) override {}

    void setContents(CalenderContents items);
    /// Both fade after their delay, unless CalenderConstants::Debug_instantShow is on. Hiding removes the cell, and
    /// without a delay of its own takes that of showing.
    void show(qint64 delayMs);
    void hide(std::optional<qint64> delayMs = {});
    qint64 showDelayMs() const { return showDelayMs_; }

    const CalenderDayData data;

protected:
    void init() override;

private:
    void addNumber();

    QSizeF size_;
    CalenderContents items_;
    Weak<DisplayObject> number_;
    Weak<DisplayObject> strips_;
    Weak<DisplayObject> stripMask_;
    qint64 showDelayMs_ = 0;
    Timer fadeTimer_;
};

} // namespace orvanta
