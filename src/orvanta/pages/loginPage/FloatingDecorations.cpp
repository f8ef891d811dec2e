/*
 * Holds two groups of clips at the top and bottom of the real screen and hides whichever clip,
 * pinned or not, touches the form area. update() runs on the frame ticks until a pass changes
 * nothing, then takes itself off; a change of the stage starts it again through wake().
 */
#include "orvanta/pages/loginPage/FloatingDecorations.h"

#include "base/Constants.h"
#include "base/DeepPart.h"
#include "platform/display/Stage.h"

namespace orvanta {

namespace {

void pin(const std::vector<Clip*>& clips, double stageY)
{
    // A clip's y counts in its parent's coordinates, so the stage height is converted for each
    // clip separately.
    for (Clip* clip : clips)
        clip->setY(clip->parent()->globalToLocal({0, stageY}).y());
}

} // namespace

void FloatingDecorations::setUp(Clip& page)
{
    formArea_ = &deepPart(page, "form_area_mc");
    unpinned_ = Obj::getChildIn("just_buttom_css", &page);
    atTop_ = Obj::getChildIn("my_top_dynamic", &page);
    atBottom_ = Obj::getChildIn("my_bottom_dynamic", &page);
    page_ = &page;
    update();
    Stage::instance().followChanges({this, &FloatingDecorations::wake}, {this, &FloatingDecorations::caughtUp});
    wake();
}

void FloatingDecorations::wake()
{
    page_->on(Event::ENTER_FRAME, this, &FloatingDecorations::update, {.follows = true});
}

bool FloatingDecorations::caughtUp() const
{
    return !wouldMove();
}

bool FloatingDecorations::wouldMove() const
{
    const auto pinned = [](const std::vector<Clip*>& clips, double stageY) {
        return std::ranges::all_of(clips, [&](const Clip* clip) {
            return clip->y() == clip->parent()->globalToLocal({0, stageY}).y();
        });
    };
    // This comes before the hit tests, since those say something about the final look only once
    // the clips stand at their edges.
    if (!pinned(atTop_, Constants::stageRealSize.top()) || !pinned(atBottom_, Constants::stageRealSize.bottom()))
        return true;
    for (const auto* clips : {&unpinned_, &atTop_, &atBottom_}) {
        for (const Clip* clip : *clips) {
            // A clip should show exactly when it does not touch the form, so equal answers mean
            // that update() would flip it.
            if (clip->visible() == clip->hitTestObject(*formArea_))
                return true;
        }
    }
    return false;
}

std::vector<std::pair<double, bool>> FloatingDecorations::places() const
{
    std::vector<std::pair<double, bool>> all;
    for (const auto* clips : {&unpinned_, &atTop_, &atBottom_}) {
        for (const Clip* clip : *clips)
            all.emplace_back(clip->y(), clip->visible());
    }
    return all;
}

void FloatingDecorations::update()
{
    // The clips are moved before they are tested, as touching depends on the new place. The
    // comparison covers place and visibility, so a pass that changed either is followed by
    // another.
    const auto before = places();
    pin(atTop_, Constants::stageRealSize.top());
    pin(atBottom_, Constants::stageRealSize.bottom());
    for (const auto* clips : {&unpinned_, &atTop_, &atBottom_}) {
        for (Clip* clip : *clips)
            clip->setVisible(!clip->hitTestObject(*formArea_));
    }
    // Caught up: the next change on the screen wakes it.
    if (places() == before)
        page_->off(Event::ENTER_FRAME, this, &FloatingDecorations::update);
}

} // namespace orvanta
