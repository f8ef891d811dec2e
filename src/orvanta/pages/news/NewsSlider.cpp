/*
 * Shows a row of dots with one of them enlarged, and moves the selection on when the timer fires.
 * Every selection travels as one bubbling event: a dot under the pointer, or select(), dispatches
 * it, the slider records the index and starts its timer again, and the dots listening to the
 * slider ease to their new scale. init() has to run before setUp(), which needs the size and
 * colour taken from the artwork.
 */
#include "orvanta/pages/news/NewsSlider.h"

#include "base/AnimData.h"
#include "platform/display/BitmapData.h"

namespace orvanta {

namespace {

constexpr double widestSpacing = 50;
constexpr double unselectedScale = 0.5;
constexpr double easingDivisor = 5;
/// Nearer than this to its target, a dot's next steps would not show: it takes the target and rests.
constexpr double arrivedWithin = 2.5e-4;

} // namespace

void NewsSliderElement::init()
{
    graphics().fillEllipse({-size_ / 2, -size_ / 2, size_, size_}, color_);
    graphics().fillRect({-size_, -size_, 2 * size_, 2 * size_}, Qt::transparent);

    on(MouseEvent::MOUSE_MOVE, this, [this] { dispatch(NewsSliderEvent(NewsSliderEvent::ITEM_SELECTED, index_)); });
    NewsSlider::ME->on(NewsSliderEvent::ITEM_SELECTED, this, [this](const NewsSliderEvent& event) {
        // Each dot hears every selection, so the one that loses it compares false here and shrinks
        // back.
        selected_ = event.itemIndex == index_;
        // easeScale() takes itself off once at rest, so a new selection has to put it back.
        on(Event::ENTER_FRAME, this, &NewsSliderElement::easeScale);
    });
    on(Event::ENTER_FRAME, this, &NewsSliderElement::easeScale);
    on(Event::REMOVED_FROM_STAGE, this, &NewsSliderElement::unLoad);
}

void NewsSliderElement::easeScale()
{
    const double target = selected_ ? 1 : unselectedScale;
    // Covers a fifth of the remaining way each frame: from 1 towards 0.5 it gives 0.9, then 0.82.
    const double scale = scaleX() + (target - scaleX()) / easingDivisor;
    if (std::abs(target - scale) >= arrivedWithin) {
        setScale(scale);
        return;
    }
    setScale(target);
    off(Event::ENTER_FRAME, this, &NewsSliderElement::easeScale);
}

void NewsSliderElement::unLoad()
{
    offAll(this);
    if (NewsSlider::ME)
        NewsSlider::ME->offAll(this);
}

void NewsSlider::init()
{
    ME = this;
    const auto sample = BitmapData::create(1, 1, false, Qt::white);
    sample->draw(*this);
    dotColor_ = sample->pixel(0, 0);
    size_ = localBounds().size();
    removeAllChildren();
    setAlpha(0);

    on(NewsSliderEvent::ITEM_SELECTED, this, &NewsSlider::onSelected);
    on(Event::REMOVED_FROM_STAGE, this, [this] { advance_.stop(); });
}

void NewsSlider::setUp(quint32 totalItems)
{
    total_ = totalItems;
    // Leaves before the division by the total below.
    if (total_ == 0)
        return;
    AnimData::fadeIn(this);
    removeAllChildren();

    const double spacing = std::min(size_.width() / total_, widestSpacing);
    // Centres the row: a width of 300 with 3 dots gives a spacing of 50 and a start of 100, so the
    // dots stand at 100, 150 and 200.
    const double start = (size_.width() - spacing * (total_ - 1)) / 2;
    for (quint32 index = 0; index < total_; ++index)
        add<NewsSliderElement>(index, dotColor_, size_.height())
            ->setPosition({start + index * spacing, size_.height() / 2});
    // Comes after the dots are added, since they learn of the selection only by hearing its event.
    select(0);
}

void NewsSlider::select(quint32 itemIndex)
{
    dispatch(NewsSliderEvent(NewsSliderEvent::ITEM_SELECTED, itemIndex));
}

void NewsSlider::onSelected(const NewsSliderEvent& event)
{
    selected_ = event.itemIndex;
    advance_.startRepeating(intervalMs, {this, [this] {
                                             // Wraps round: with 3 dots, 2 is followed by 0.
                                             if (total_ > 0)
                                                 select((selected_ + 1) % total_);
                                         }});
}

} // namespace orvanta
