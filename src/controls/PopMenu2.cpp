#include "controls/PopMenu2.h"

#include "base/Obj.h"
#include "controls/PopMenu1.h"
#include "controls/Tones.h"
#include "controls/popForm/PopMenuContenDisplay.h"

namespace orvanta {

namespace {

constexpr double maxRise = 265;

} // namespace

void PopMenu2::popUp(const QString& title, PopMenuTypes type, const PopMenuContent& content, qint64 closeOnTime,
                     PopAnswer onButtonSelects)
{
    ++dialogsOpened_;
    if (!ME2)
        return;
    ME2->rise(0);
    ME2->popUp2(title, type, content, closeOnTime, std::move(onButtonSelects));
    ME2->takeSnapshot();
    ME2->growForContent();
    Tones::pop2Tone();
}

void PopMenu2::close()
{
    if (ME2)
        ME2->PopMenu::close();
}

void PopMenu2::init()
{
    PopSkin::init();
    Clip* fakeBack = Obj::getDeep("popfakeBack_mc", this);
    if (!fakeBack)
        throw DesignError("The pop-up " + name() + " has no popfakeBack_mc");
    setCard(fakeBack);
    // The backdrops of pop-ups are pictures of the screen without this layer.
    setOverlay(true);
    ME2 = this;
    // This skin lies above the other, and so is built after it, yet must get the back key first.
    if (PopMenu1::ME1)
        PopMenu1::ME1->queueForKeys();
}

void PopMenu2::rise(double distance)
{
    setY(-distance);
    fadeArea_->setY(distance);
    myContent->localHeight(2 * distance);
}

void PopMenu2::growForContent()
{
    const double distance = std::min(maxRise, (myContent->height() - myContent->height0) / 2);
    if (distance <= 0)
        return;
    rise(distance);
    myContent->updateScrollheight();
    fitCard(2 * distance);
}

} // namespace orvanta
