/*
 * Draws the cell of one day and the strips of its items. init() paints the background and number
 * and makes the cell a single button. setContents() can be called repeatedly: it rebuilds the
 * strips and moves the number into the room above them. show() and hide() use the same timer,
 * which stops when the cell leaves the stage.
 */
#include "controls/diagrams/calender/CalenderBox.h"

#include "base/AnimData.h"
#include "base/Obj.h"
#include "controls/diagrams/calender/CalenderEvent.h"
#include "controls/diagrams/calender/CalenderText.h"
#include "text/UnicodeStatic.h"

namespace orvanta {

namespace {

using Look = CalenderConstants;

constexpr QMarginsF backgroundInset(1, 1, 1, 1);
// Left, top, right, bottom: the 20 at the top is kept free of strips.
constexpr QMarginsF stripInset(5, 20, 5, 5);
constexpr double cornerRadius = 5;
/// Above and below the captions of a cell's strips.
constexpr double stripPadding = 2;
/// The share of a cell's inner height that its strips may take; the number keeps the rest.
constexpr double mostOfACell = 0.7;

// Today's colour wins over Friday's when both apply.
quint32 backgroundOf(const CalenderDayData& day)
{
    if (day.isCurrentDay)
        return Look::Color_boxBackGround_currentDay;
    return day.isFriday ? Look::Color_boxBackGround_friday : Look::Color_boxBackGround;
}

} // namespace

CelenderBoxContent::CelenderBoxContent(double width, double height, const CalenderContents& items)
{
    // The lower bound of 1 avoids a division by zero for an empty list. Two items in a height of
    // 60 get 30 each.
    QRectF strip(0, 0, width, height / double(std::max<std::size_t>(1, items.contents.size())));
    for (const CalenderContent& item : items.contents) {
        graphics().fillRect(strip, rgb(item.color));
        auto* title = add<CalenderText>(Look::Color_content_text, Look::Font_size_contents, Look::Font_contents_name,
                                        TextAlign::Center, Look::LineSpacing_content_box);
        title->setY(strip.y());
        title->setWidth(strip.width());
        title->setHeight(strip.height());
        UnicodeStatic::fastUnicodeOnLines(title, item.title);
        strip.translate(0, strip.height());
    }
}

void CalenderBox::init()
{
    graphics().fillRect(QRectF({}, size_) - backgroundInset, rgb(backgroundOf(data)), cornerRadius);
    addNumber();
    setMouseChildren(false);
    setButtonMode(true);
    // items_ is read at the moment of the tap, so the event carries the latest contents.
    on(MouseEvent::CLICK, this,
       [this] { dispatch(CalenderEvent(CalenderEvent::DATE_SELECTED, items_, data.Mdate, data.to)); });
    // A delay still running would otherwise start a fade on a cell that has already been taken
    // away.
    on(Event::REMOVED_FROM_STAGE, this, [this] { fadeTimer_.stop(); });
}

void CalenderBox::addNumber()
{
    auto* number = add<CalenderText>(Look::Color_boxNames, Look::Font_size_dates, Look::Font_boxNames);
    number->setText(data.title);
    number->setWidth(size_.width());
    // In the middle, where it is clear of the first strip's edge and title.
    number->setY((size_.height() - number->height()) / 2);
    number_ = number;
}

void CalenderBox::setContents(CalenderContents items)
{
    // The old strips go before the check for an empty list, so a day that loses its items loses
    // its strips as well.
    removeChild(strips_);
    removeChild(stripMask_);
    items_ = std::move(items);
    if (items_.contents.empty())
        return;

    // The strips take a band along the cell's foot, as high as their captions need, and the number stands above them.
    const QRectF inner = QRectF({}, size_) - stripInset;
    double captions = 0;
    for (const CalenderContent& item : items_.contents) {
        // A throwaway caption, used only for measuring. Its style and width must match those in
        // CelenderBoxContent, or the band will not fit the real captions.
        const auto caption =
            make<CalenderText>(Look::Color_content_text, Look::Font_size_contents, Look::Font_contents_name,
                               TextAlign::Center, Look::LineSpacing_content_box);
        // Taken before the text goes in, as the least height that an item counts for.
        const double line = caption->height();
        caption->setWidth(inner.width());
        UnicodeStatic::fastUnicodeOnLines(caption.get(), item.title);
        captions += std::max(line, caption->textHeight());
    }
    // In a cell 100 high the inner height is 75, so the band is at most 52.5. Captions of 30 need
    // 34, which puts the band's top at 61; a number 25 high then stands at 18.
    const double band = std::min(inner.height() * mostOfACell, captions + 2 * stripPadding);
    const QRectF area(inner.left(), inner.bottom() - band, inner.width(), band);
    if (number_)
        number_->setY((area.top() - number_->height()) / 2);
    strips_ = add<CelenderBoxContent>(area.width(), area.height(), items_);
    strips_->setPosition(area.topLeft());
    auto* mask = add<Shape>();
    mask->graphics().fillRect(area, Qt::black, cornerRadius);
    // The shape lies above the strips, so when it does not serve as a mask it has to be hidden, or
    // its black fill would cover them.
    if (Look::maskAvailable)
        strips_->setMask(share(mask));
    else
        mask->setVisible(false);
    stripMask_ = mask;
    // The strips and the shape were added after the number and would otherwise lie over it.
    Obj::moveFront(number_);
}

void CalenderBox::show(qint64 delayMs)
{
    // Stored even when cells appear at once, because Calender derives the hiding delay from it:
    // 500 here becomes 50 there.
    showDelayMs_ = delayMs;
    if (Look::Debug_instantShow)
        return;
    // Keeps the cell unseen during the delay, until the fade begins.
    setAlpha(0);
    fadeTimer_.start(delayMs, {this, [this] { AnimData::fadeIn(this); }});
}

void CalenderBox::hide(std::optional<qint64> delayMs)
{
    if (Look::Debug_instantShow) {
        removeFromParent();
        return;
    }
    fadeTimer_.start(delayMs.value_or(showDelayMs_),
                     {this, [this] {
                          // Removal is the callback of the fade, so the cell stays in its parent
                          // until it has faded.
                          AnimData::fadeOut(this, {this, &DisplayObject::removeFromParent});
                      }});
}

} // namespace orvanta
