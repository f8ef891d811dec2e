/*
 * Runs the date picker from its first drawing to its answer. init() prepares the buttons, the
 * month bar and the hidden notice, and showCalendar() then follows either at once or when the
 * server's date has arrived. showCalendar() relies on what init() has set, and the month buttons
 * and takeDay() rely on the calendar it makes. today_ is both the request and the holder of the
 * present day, so it is read even when nothing was loaded. Answers leave through the callbacks,
 * which also have to close the pop-up.
 */
#include "orvanta/pages/erja/DateSelector.h"

#include "base/AnimData.h"
#include "base/Obj.h"
#include "content/Lang.h"
#include "controls/PopMenu2.h"
#include "controls/PreLoaderQV.h"
#include "controls/diagrams/calender/Calender.h"
#include "controls/diagrams/calender/CalenderConstants.h"
#include "controls/popForm/PopButton.h"
#include "platform/display/Stage.h"
#include "service/webService/webCallers/SessionRequests.h"
#include "text/UnicodeStatic.h"

namespace orvanta {

namespace {

constexpr quint32 markColor = 0xFFFFFF;
/// The calendar's captions are drawn at least this large on the screen, in window pixels, however small the window.
constexpr double legibleCaption = 10;
constexpr double disabledAlpha = 0.5;

} // namespace

void markDeadlineButtons(const Container& form, bool isSet)
{
    const auto tint = isSet ? std::optional(QColor(Constants::color_orange)) : std::nullopt;
    Clip& clockButton = form.part<Clip>("clock_back_mc");
    // Without a date the clock is both dimmed and deaf to taps, so no time can be chosen for a
    // missing day.
    clockButton.setMouseEnabled(isSet);
    clockButton.setAlpha(isSet ? 1 : disabledAlpha);
    clockButton.setTint(tint);
    form.part("date_back_mc").setTint(tint);
}

void DateSelector::popUp(const QString& title, DateAnswer onDone, DateFailure onError, Callback<> onBack,
                         const std::optional<QDateTime>& lastSelectedDate, bool useServerDate)
{
    const auto picker =
        make<DateSelector>(std::move(onDone), std::move(onError), std::move(onBack), lastSelectedDate, useServerDate);
    PopMenu2::popUp(title, {}, {.displayObject = picker});
}

DateSelector::DateSelector(DateAnswer onDone, DateFailure onError, Callback<> onBack,
                           const std::optional<QDateTime>& lastSelectedDate, bool useServerDate)
    : onDone_(std::move(onDone)),
      onError_(std::move(onError)),
      onBack_(std::move(onBack)),
      markedDate_(lastSelectedDate.value_or(Clock::now())),
      useServerDate_(useServerDate),
      today_(make<GetServerDateTimeReq>())
{
}

void DateSelector::init()
{
    DisplayObject& area = part("calender_area_mc");
    area.setVisible(false);
    // The placeholder is hidden, but its bounds in this clip's coordinates are kept: they centre
    // the preloader and later place and size the calendar.
    area_ = area.boundsInParent();
    setUpButtons();
    setUpMonthBar();

    notice_ = &part<Clip>("error_box_mc");
    notice_->part<TextField>("text_txt").setText(UnicodeStatic::convert(Lang::t("wrong_date")));
    notice_->setAlpha(0);
    // The notice ends up in front of the calendar, so it must let taps through even while it
    // cannot be seen.
    notice_->setMouseEnabled(false);
    notice_->setMouseChildren(false);

    preLoader_ = add<PreLoaderQV>();
    preLoader_->setPosition(area_.center());

    if (useServerDate_) {
        // The handlers are attached before load(), so that no answer can come before there is
        // someone to hear it.
        today_->on(Event::COMPLETE, this, &DateSelector::showCalendar);
        today_->on(WebEvent::FAILED, this, [this](const WebEvent& failure) { onError_(failure); });
        today_->load();
    } else {
        showCalendar();
    }
    // The handlers work on this picker's parts, so the request is given up once the picker leaves
    // the stage.
    on(Event::REMOVED_FROM_STAGE, this, [this] { today_->cansel(); });
}

void DateSelector::setUpButtons()
{
    // The part names mislead here: "ok_mc" is the way back without an answer, and "cansel_mc"
    // answers with no date, which clears the one chosen earlier.
    auto& back = part<PopButton>("ok_mc");
    back.setUp(Lang::t("back"));
    Obj::setButton(&back, {this, [this] { onBack_(); }});

    auto& clear = part<PopButton>("cansel_mc");
    clear.setUp(Lang::t("cansel_date"));
    Obj::setButton(&clear, {this, [this] { onDone_(std::nullopt); }});
}

void DateSelector::setUpMonthBar()
{
    monthBar_ = &part<Clip>("top_menu_mc");
    monthBar_->setVisible(false);

    const auto movesMonth = [this](const QString& name, void (Calender::*move)()) {
        Clip& button = monthBar_->part<Clip>(name);
        button.setButtonMode(true);
        button.on(MouseEvent::MOUSE_DOWN, this, [this, move] {
            // calendar_ is empty until showCalendar(). The bar stays hidden until then, which
            // keeps these buttons from being pressed too early.
            std::invoke(move, *calendar_.get());
            showMonthTitle();
        });
    };
    movesMonth("next_month_mc", &Calender::nextMonth);
    movesMonth("preve_month_mc", &Calender::preveMonth);
    movesMonth("today_mc", &Calender::currentMonth);
}

void DateSelector::showCalendar()
{
    preLoader_->setVisible(false);
    monthBar_->setVisible(true);

    // A narrow window draws the design small; the caption of the marked day grows so that it can still be read.
    static const double designedCaption = CalenderConstants::Font_size_contents;
    const double scale = Stage::transformInto(Stage::instance().screenSize()).m11();
    // The size is shared by all calendars and overwritten here, so the designed one is kept in a
    // static from the first call; otherwise an enlarged size would pass for the designed one next
    // time. At a scale of 0.5 the caption gets at least 10 / 0.5 = 20 units, at a scale of 2 at
    // least 5.
    CalenderConstants::Font_size_contents = std::max(designedCaption, legibleCaption / scale);

    CalenderContents mark;
    mark.addContent(0, Lang::t("selected_date"), markedDate_, markedDate_, markColor);
    calendar_ = add<Calender>(area_, today_->data);
    calendar_->setPosition(area_.topLeft());
    calendar_->updateCalendetContents(mark);
    calendar_->on(CalenderEvent::DATE_SELECTED, this, &DateSelector::takeDay);
    // The calendar was added after the notice and would cover it.
    Obj::moveFront(notice_);
    showMonthTitle();
}

void DateSelector::showMonthTitle()
{
    const QString title = calendar_->currentYear() + '/' + UnicodeStatic::convert(calendar_->currentMonthName());
    monthBar_->part<TextField>("month_name_txt").setText(title);
}

void DateSelector::takeDay(const CalenderEvent& day)
{
    // With today_ at Monday 10:00, a day that ended on Sunday is refused, while Monday passes
    // because its end is still to come.
    if (refusesPastDays && day.endDate < today_->data) {
        // Full opacity is restored first, so that a second refusal shows the notice again after it
        // has faded.
        notice_->setAlpha(1);
        AnimData::fadeOut(notice_);
        return;
    }
    onDone_(day.beginDate);
}

} // namespace orvanta
