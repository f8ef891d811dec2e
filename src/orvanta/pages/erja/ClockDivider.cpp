/*
 * Draws a dial of equal sectors and turns the pointer's angle into a sector index. Sectors are
 * added in clockwise order as the only children, so a child's index is its sector number, and
 * select() relies on that. Pointer and code choices both end in select(), which moves the tint and
 * reports the index.
 */
#include "orvanta/pages/erja/ClockDivider.h"

#include "base/Constants.h"
#include "platform/display/Stage.h"

#include <numbers>

namespace orvanta {

namespace {

// In radians. A sector ends at its last whole step, which leaves a thin gap before the next.
constexpr double fullTurn = 6.28;
// With 12 parts a span is about 0.523, so the last step is at 0.50. From 126 parts on, a span is
// shorter than one step and a sector has no area.
constexpr double arcStep = 0.05;
constexpr quint32 sectorColor = 0x999999;

} // namespace

ClockDivider::ClockDivider(int parts, double radius, Callback<void(int)> onSelect)
    : parts_(parts), radius_(radius), onSelect_(std::move(onSelect))
{
}

void ClockDivider::init()
{
    // The gaps take a press too.
    graphics().fillEllipse({-radius_, -radius_, 2 * radius_, 2 * radius_}, Qt::transparent);
    for (int index = 0; index < parts_; ++index)
        addSector(index);
    setButtonMode(true);
    on(MouseEvent::MOUSE_DOWN, this, &ClockDivider::press);
}

void ClockDivider::addSector(int index)
{
    const double span = fullTurn / parts_;
    Figure sector;
    sector.fill = rgb(sectorColor);
    for (int step = 0; step * arcStep < span; ++step) {
        const double angle = index * span + step * arcStep;
        sector.path.lineTo(radius_ * std::sin(angle), -radius_ * std::cos(angle));
    }
    sector.path.closeSubpath();
    add<Shape>()->graphics().add(std::move(sector));
}

void ClockDivider::select(int index)
{
    DisplayObject* sector = childAt(index);
    if (!sector)
        return;
    // Cleared before the new tint is set, so choosing the same sector twice leaves it tinted. At
    // first selected_ is -1, which matches no sector.
    if (DisplayObject* former = childAt(std::exchange(selected_, index)))
        former->setTint({});
    sector->setTint(rgb(Constants::color_orange));
    onSelect_(index);
}

void ClockDivider::press()
{
    // Heard on the stage, so that the drag and its release also count outside the dial.
    Stage::instance().on(MouseEvent::MOUSE_MOVE, this, &ClockDivider::selectUnderPointer);
    Stage::instance().on(MouseEvent::MOUSE_UP, this, [this] { Stage::instance().offAll(this); });
    selectUnderPointer();
}

void ClockDivider::selectUnderPointer()
{
    const QPointF pointer = mousePosition();
    if (std::hypot(pointer.x(), pointer.y()) > radius_)
        return;
    // Zero at twelve o'clock and growing clockwise; the left half comes out negative and is raised
    // by a full turn. At (-50, 0) this gives -1.571, then 4.712, and so sector 9 of 12.
    const double angle = std::atan2(pointer.x(), -pointer.y());
    const double clockwise = angle < 0 ? angle + 2 * std::numbers::pi : angle;
    // The exact turn is slightly more than fullTurn, so just before twelve o'clock the quotient
    // can reach parts_; the minimum keeps it in the last sector.
    if (const int index = std::min(parts_ - 1, toInt32(clockwise / fullTurn * parts_)); index != selected_)
        select(index);
}

} // namespace orvanta
