#include "orvanta/pages/loginPage/FloatingDecorations.h"

#include "base/Constants.h"
#include "base/DeepPart.h"

namespace orvanta {

namespace {

void pin(const std::vector<Clip*>& clips, double stageY)
{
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
    update();
    page.on(Event::ENTER_FRAME, this, &FloatingDecorations::update);
}

void FloatingDecorations::update()
{
    pin(atTop_, Constants::stageRealSize.top());
    pin(atBottom_, Constants::stageRealSize.bottom());
    for (const auto* clips : {&unpinned_, &atTop_, &atBottom_}) {
        for (Clip* clip : *clips)
            clip->setVisible(!clip->hitTestObject(*formArea_));
    }
}

} // namespace orvanta
