/*
 * Creates a content clip from a class name and steps its entry and exit, on the content's own
 * frames or on the manager's. A manager calls stepOut each tick until it returns true, by which
 * time the container is empty; it then has the container create the new content, and calls stepIn
 * until that returns true.
 */
#include "appManager/ContentContainer.h"

#include "appManager/App.h"
#include "base/Obj.h"
#include "content/DisplayPageInterface.h"
#include "content/PageControllEvent.h"
#include "platform/device/Log.h"

#include <QDebug>

namespace orvanta {

namespace {

std::shared_ptr<Clip> createClip(const QString& className)
{
    const ClassInfo* type = Obj::generateClass(className);
    // A constructor that throws a std::exception ends in null, as an unknown class or one that is
    // no Clip does, so createContent has a single failure to handle.
    try {
        return type ? std::dynamic_pointer_cast<Clip>(type->create()) : nullptr;
    } catch (const std::exception& error) {
        qWarning() << "Cannot create" << className << ':' << error.what();
        return nullptr;
    }
}

} // namespace

bool stepTowards(Clip& clip, int frame)
{
    if (App::skipAnimations)
        clip.gotoAndStop(frame);
    else if (clip.currentFrame() < frame)
        clip.nextFrame();
    else if (clip.currentFrame() > frame)
        clip.prevFrame();
    return clip.currentFrame() == frame;
}

void ContentContainer::dispatchPageReadyEventOnceForPage()
{
    // The flag is set only while there is content, and createContent clears it, so each new
    // content hears the event once however often stepIn finds the entry complete.
    if (content_ && !std::exchange(pageReadyDispatched, true))
        content_->dispatch(PageControllEvent(PageControllEvent::PAGE_ANIMATION_READY));
}

int ContentContainer::totalFrames() const
{
    return content_ ? content_->totalFrames() : Clip::totalFrames();
}

void ContentContainer::gotoAndStop(int frame)
{
    if (content_)
        content_->gotoAndStop(frame);
    else
        Clip::gotoAndStop(frame);
}

bool ContentContainer::createContent(const QString& className)
{
    content_ = createClip(className);
    if (!content_) {
        trace("No clip is named \"" + className + '"');
        return false;
    }
    pageReadyDispatched = false;
    finishFrame = content_->totalFrames();
    // With 30 frames and a first label at 10, the content enters up to 10 and leaves from 10 to
    // 30. Without labels it enters up to 30 and leaves back to 1. A single frame without a label
    // gives 0, which hadSelfAnim reads as no animation.
    if (!content_->labels().empty())
        middleFrame = content_->labels().front().frame;
    else
        middleFrame = finishFrame > 1 ? finishFrame : 0;
    addChild(content_);
    return true;
}

void ContentContainer::passPageData(const AppEvent& request)
{
    auto* receiver = dynamic_cast<DisplayPageInterface*>(content());
    if (receiver && request.asContent())
        receiver->setUp(request.asContent()->pageData);
}

void ContentContainer::removeContent()
{
    removeChild(content());
    content_.reset();
    middleFrame = finishFrame = 0;
}

bool ContentContainer::stepTo(int frame)
{
    return !hadSelfAnim() || stepTowards(*content_, frame);
}

bool ContentManager::stepOut(ContentContainer& container, bool ownAnimation)
{
    const bool isOver = ownAnimation && container.hadSelfAnim() ? container.prev() : stepTowards(*this, 1);
    if (isOver) {
        // After an exit on the content's own frames the manager still stands at its last frame, so
        // it is hidden here before the container is emptied.
        gotoAndStop(1);
        container.setUp();
    }
    return isOver;
}

bool ContentManager::stepIn(ContentContainer& container, bool ownAnimation)
{
    const bool usesOwnFrames = ownAnimation && container.hadSelfAnim();
    // The manager has to be in place from the first step, or the content would play its entry
    // while hidden.
    if (usesOwnFrames)
        gotoAndStop(totalFrames());
    const bool isIn = usesOwnFrames ? container.next() : stepTowards(*this, totalFrames());
    if (isIn)
        container.dispatchPageReadyEventOnceForPage();
    return isIn;
}

} // namespace orvanta
