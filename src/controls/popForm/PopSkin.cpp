#include "controls/popForm/PopSkin.h"

#include "base/Obj.h"
#include "content/stageManager/StageManager.h"
#include "controls/Capture.h"

namespace orvanta {

void PopSkin::init()
{
    PopMenu::init();
    fadeArea_ = Obj::getDeep("fadeItems_mc", this);
    if (!fadeArea_)
        throw DesignError("The pop-up " + name() + " has no fadeItems_mc");
    dropSnapshot();
    // The picture would no longer match the page, which shows through the backdrop instead.
    Stage::instance().on(Event::RESIZE, this, &PopSkin::dropSnapshot);
}

void PopSkin::takeSnapshot()
{
    const auto picture = Capture::fadeStage();
    picture->setPosition({-picture->width() / 2, -StageManager::stageDelta().height() / 2});
    dropSnapshot();
    fadeArea_->addChild(picture);
}

void PopSkin::dropSnapshot()
{
    fadeArea_->removeAllChildren();
}

} // namespace orvanta
