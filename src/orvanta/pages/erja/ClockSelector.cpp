/*
 * Lets the user set a time with an hour dial, a minute dial and a switch for the afternoon.
 * Opening selects the starting time on both dials, and their callbacks fill hour_, minute_ and the
 * two number fields, just as a later press does. The switch is read only in confirm(), which joins
 * the three into the answer.
 */
#include "orvanta/pages/erja/ClockSelector.h"

#include "base/Obj.h"
#include "content/Lang.h"
#include "controls/PopMenu2.h"
#include "controls/popForm/PopButton.h"
#include "orvanta/displayElements/Switch.h"
#include "orvanta/pages/erja/ClockDivider.h"
#include "platform/text/TextField.h"
#include "platform/values/Dates.h"

namespace orvanta {

namespace {

constexpr int hoursOnDial = 12;
constexpr int minutesOnDial = 60;

} // namespace

void ClockSelector::popUp(TimeAnswer onDone, Callback<> onCanseled, const std::optional<QDateTime>& date)
{
    const auto picker = make<ClockSelector>(std::move(onDone), std::move(onCanseled), date);
    PopMenu2::popUp(Lang::t("set_time"), {}, {.displayObject = picker});
}

ClockSelector::ClockSelector(TimeAnswer onDone, Callback<> onCanseled, const std::optional<QDateTime>& date)
    : onDone_(std::move(onDone)), onCanseled_(std::move(onCanseled)), date_(date.value_or(Clock::now()).toLocalTime())
{
}

void ClockSelector::init()
{
    auto& ok = part<PopButton>("ok_mc");
    ok.setUp(Lang::t("set_time"), 0, PopLook::primary);
    Obj::setButton(&ok, {this, &ClockSelector::confirm});
    auto& back = part<PopButton>("cansel_mc");
    back.setUp(Lang::t("back"));
    Obj::setButton(&back, {this, [this] { onCanseled_(); }});

    // 15:40 turns the switch on and selects 3 and 40; 00:05 leaves it off and selects 0 and 5.
    const QTime time = date_.time();
    afternoon_ = &part<Switch>("switch_mc");
    afternoon_->setStatus(time.hour() >= hoursOnDial);
    addDial("houre_area_mc", hoursOnDial, time.hour() % hoursOnDial, {this, &ClockSelector::takeHour});
    addDial("minuts_area_mc", minutesOnDial, time.minute(), {this, &ClockSelector::takeMinute});
}

void ClockSelector::addDial(const QString& areaName, int parts, int selected, const Callback<void(int)>& onSelect)
{
    DisplayObject& area = part(areaName);
    area.setVisible(false);
    // In its area's place, so that the hub and the number stay above it.
    ClockDivider* dial = addChildAt(make<ClockDivider>(parts, area.width() / 2, onSelect), childIndex(&area));
    // The dial is drawn around its own origin, so the area's origin has to be its centre.
    dial->setPosition(area.position());
    // Reports through onSelect, which is what gives hour_ or minute_ its starting value.
    dial->select(selected);
}

void ClockSelector::takeHour(int hour)
{
    hour_ = hour;
    // Sector 0 is shown as 12, while hour_ keeps the 0 that confirm() calculates with.
    part<TextField>("hou_txt").setText(QString::number(hour == 0 ? hoursOnDial : hour));
}

void ClockSelector::takeMinute(int minute)
{
    minute_ = minute;
    part<TextField>("min_txt").setText(QString::number(minute));
}

void ClockSelector::confirm()
{
    DateFields fields = dateFields(date_);
    // With the switch on, 3 becomes 15 and 0 becomes 12, noon; with it off, 0 stays midnight.
    fields.hour = afternoon_->status() ? hour_ + hoursOnDial : hour_;
    fields.minute = minute_;
    onDone_(localDateTime(fields));
}

} // namespace orvanta
