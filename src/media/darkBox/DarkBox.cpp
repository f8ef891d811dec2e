/*
 * Runs the media viewer: it takes a list of items, downloads the current one if needed and hands
 * its target to the pane registered for its type. The static calls reach the viewer through one
 * weak pointer that init fills, and share one settings record. Opening, moving and swiping all end
 * in loadCurrent, which clears the previous item, sets the arrows and title, and then shows or
 * downloads. Closing goes through hide, which tells the caller before the viewer fades out.
 */
#include "media/darkBox/DarkBox.h"

#include "base/AnimData.h"
#include "base/DevicePrefrence.h"
#include "base/MouseDrag.h"
#include "base/Obj.h"
#include "base/netManager/URLSaverEvent.h"
#include "content/Lang.h"
#include "controls/TitleText.h"
#include "media/darkBox/PicturePanes.h"
#include "media/darkBox/WebOpener.h"
#include "media/videoShow/StageVideo.h"
#include "platform/device/Application.h"
#include "platform/events/DeviceKeys.h"

namespace orvanta {

namespace {

/// A press on the backdrop that is shorter than this, in milliseconds, closes the viewer.
constexpr qint64 mouseUpMinimomTime = 100;
/// Ahead of the pop-ups and the shell.
constexpr int keyPriority = 100'000;

Weak<DarkBox> instance;

struct {
    QString noNetHintText = "No Internet Connection Available";
    QString noImageHereText;
    Callback<> download;
    bool titleInFullLine = false;
    bool rightToLeft = true;
} settings;

// Throws only when isItPC holds and the descriptor has an android element without the attribute.
// Either quote style and spaces around the equals sign are accepted, so
// android:hardwareAccelerated = 'true' passes.
void checkDescriptor()
{
    static const QRegularExpression accelerated(R"(android:hardwareAccelerated\s*=\s*["']true["'])");
    const QString descriptor = Application::descriptor();
    if (DevicePrefrence::isItPC() && descriptor.contains("<android>") && !descriptor.contains(accelerated))
        throw std::runtime_error("Video needs hardware acceleration: set android:hardwareAccelerated=\"true\" on the "
                                 "application element of the Android manifest");
}

} // namespace

void DarkBox::setUp(const QRectF& newSize, const QString& noNetHintText, const QString& noImageHereText,
                    const Callback<>& downloadFunction, bool titleInFullLine, bool RightToLeft)
{
    // Kept even while no instance exists, but the area is not: the viewer gets its size only from
    // a setUp made after init.
    settings = {noNetHintText, noImageHereText, downloadFunction, titleInFullLine, RightToLeft};
    if (instance)
        instance->layOut(newSize);
    // Comes last, so settings and layout are already applied when it throws.
    checkDescriptor();
}

void DarkBox::show(const ImageFiles& Images, unsigned currentIndex, const Callback<>& onClosed)
{
    if (!instance)
        return;
    // Must run before items_ is replaced, since it walks the old list to remove listeners and
    // cancel transfers.
    instance->clear();
    instance->onClosed_ = onClosed;
    instance->items_ = Images;
    // An index past the end falls back to the last item: 7 with three items gives 2.
    instance->index_ = Images.empty() ? 0 : std::min(currentIndex, unsigned(Images.size() - 1));
    instance->open();
}

void DarkBox::hide()
{
    if (!instance)
        return;
    // Called while the item is still on screen. The list and index outlive closing too, so
    // currentMedia still answers afterwards.
    instance->onClosed_();
    instance->close();
}

std::shared_ptr<ImageFile> DarkBox::currentMedia()
{
    return instance && instance->index_ < instance->items_.size() ? instance->items_[instance->index_] : nullptr;
}

unsigned DarkBox::getCurrentImageIndex()
{
    return instance ? instance->index_ : 0;
}

void DarkBox::init()
{
    instance = this;
    title_ = &part<TitleText>("title_mc");
    backdrop_ = &part<Clip>("back_mc");
    progress_ = &part<Clip>("percent_mc");
    spinner_ = &part<Clip>("wait_mc");
    if (Clip* watermark = findPart<Clip>("Watermarkdark_mc")) {
        watermark->setMouseEnabled(false);
        watermark->setMouseChildren(false);
    }
    // The first four panes are looked up among the viewer's children; the PDF pane is created
    // here. The keys are the item types that showItem looks up.
    panes_ = {{ImageFile::TYPE_FLAT, Obj::findThisClass<FlatImage>(this)},
              {ImageFile::TYPE_PANORAMA, Obj::findThisClass<PanoramaImage>(this)},
              {ImageFile::TYPE_SPHERE, Obj::findThisClass<SphereImage>(this)},
              {ImageFile::TYPE_BINARY, Obj::findThisClass<BinaryFile>(this)},
              {ImageFile::TYPE_PDF, add<WebOpener>()}};
    // The video pane is optional and entered only when found, because layOut and clear call each
    // entry without a null check.
    if (auto* video = Obj::findThisClass<VideoImage>(this))
        panes_[ImageFile::TYPE_VIDEO] = video;

    listenToInput();
    clear();
    setAlpha(0);
    setVisible(false);
}

void DarkBox::listenToInput()
{
    const auto button = [this](const char* name, auto action) {
        part<Clip>(name).setButtonMode(true);
        part(name).on(MouseEvent::CLICK, this, action);
    };
    button("close_mc", [] { hide(); });
    button("download_mc", [] { settings.download(); });
    // The direction is read at click time, so these listeners, added once, follow a later setUp.
    button("next_mc", [this] { move(settings.rightToLeft ? 1 : -1); });
    button("prev_mc", [this] { move(settings.rightToLeft ? -1 : 1); });

    backdrop_->on(MouseEvent::MOUSE_DOWN, this, [this] { backdropPressedMs_ = Clock::elapsedMs(); });
    backdrop_->on(MouseEvent::MOUSE_UP, this, [this] {
        // A press at 5000 ms released at 5080 closes the viewer, and one released at 5100 does
        // not. Without any earlier press the optional is empty and nothing happens.
        if (backdropPressedMs_ && Clock::elapsedMs() - *backdropPressedMs_ < mouseUpMinimomTime)
            hide();
    });
    on(TouchEvent::TOUCH_BEGIN, this, [this](const TouchEvent& touch) { pinched_ = !touch.isPrimary; });
    on(MouseEvent::MOUSE_DOWN, this, [this] { pinched_ = false; });
    Application::events().on(KeyboardEvent::KEY_DOWN, this, &DarkBox::handleKey, {.priority = keyPriority});
}

void DarkBox::layOut(const QRectF& area)
{
    setPosition(area.topLeft());
    layOutBanner(area.width());
    // Relative to the viewer, whose own position already holds the area's corner. An 800 by 600
    // area under a banner 50 high leaves a media area at (0, 50) of 800 by 550.
    mediaArea_ = QRectF(QPointF(), area.size()).adjusted(0, part("banner_mc").height(), 0, 0);
    spinner_->setPosition(mediaArea_.center());
    progress_->setPosition({0, area.height()});
    backdrop_->setWidth(area.width());
    backdrop_->setHeight(area.height());
    for (const auto& [type, pane] : panes_)
        pane->setUp(mediaArea_);
    if (stageVideo_) {
        stageVideo_->setWidth(mediaArea_.width());
        stageVideo_->setHeight(mediaArea_.height());
    }

    swipes_ = std::make_unique<Object>();
    MouseDrag::setUp(Stage::instance());
    // The two callbacks carry opposite steps, swapped by rightToLeft. The detector gets the area
    // as the caller gave it, not the viewer-relative mediaArea_.
    MouseDrag::addFunctions({swipes_.get(), [this] { swipe(settings.rightToLeft ? -1 : 1); }},
                            {swipes_.get(), [this] { swipe(settings.rightToLeft ? 1 : -1); }}, area);
}

void DarkBox::layOutBanner(double width)
{
    DisplayObject& closeButton = part("close_mc");
    DisplayObject& download = part("download_mc");
    part("banner_mc").setX(0);
    part("banner_mc").setWidth(width);
    closeButton.setX(width - closeButton.width());
    download.setX(closeButton.x() - download.width());
    download.setVisible(bool(settings.download));

    // The title fills the gap between prev_mc and the download button. With a width of 800, two
    // buttons 50 wide and prev_mc ending at 120, it starts at 120 and is 580 wide. A hidden
    // download button still keeps its place.
    const double afterArrows = part("prev_mc").x() + part("prev_mc").width();
    title_->setX(settings.titleInFullLine ? 0 : afterArrows);
    title_->setWidth(settings.titleInFullLine ? width : download.x() - afterArrows);
    showTitle(titleText_);
}

void DarkBox::open()
{
    setMouseEnabled(true);
    setMouseChildren(true);
    setVisible(true);
    AnimData::fadeIn(this);
    loadCurrent();
}

// Input goes off at once, while the viewer stays visible until the fade ends. Code that must
// ignore a closing viewer therefore has to test mouseEnabled as well as visible.
void DarkBox::close()
{
    clear();
    setMouseEnabled(false);
    setMouseChildren(false);
    AnimData::fadeOut(this, {this, [this] { setVisible(false); }});
}

void DarkBox::handleKey(KeyboardEvent& key)
{
    // Page Up steps back a page on the desktop, so the viewer takes it too rather than stay over another page.
    const bool closes =
        key.keyCode == Keyboard::BACK || key.keyCode == Keyboard::PAGE_UP || key.keyCode == Keyboard::HOME;
    if (!visible() || !closes)
        return;
    // Keeps later listeners and the platform's default action from also handling the key that
    // closed the viewer.
    key.stopImmediatePropagation();
    key.preventDefault();
    hide();
}

Clip& DarkBox::arrow(int step) const
{
    // Mirrors the steps given to the buttons in listenToInput. With rightToLeft, step 1 is next_mc
    // and -1 is prev_mc; without it they change places.
    return part<Clip>((step > 0) == settings.rightToLeft ? "next_mc" : "prev_mc");
}

void DarkBox::move(int step)
{
    if (items_.empty())
        return;
    // Computed as int because an unsigned 0 minus 1 would wrap. At index 0, step -1 gives -1 and
    // is clamped to 0.
    index_ = unsigned(std::clamp(int(index_) + step, 0, int(items_.size()) - 1));
    loadCurrent();
}

void DarkBox::swipe(int step)
{
    const auto item = currentMedia();
    const bool isDragged = item && (item->type == ImageFile::TYPE_PANORAMA || item->type == ImageFile::TYPE_SPHERE);
    // The arrow's visibility doubles as the range check, since loadCurrent hides it at either end
    // of the list. Panoramas and spheres use dragging to turn, so a swipe must not leave them.
    if (visible() && mouseEnabled() && arrow(step).visible() && !isDragged && !pinched_)
        move(step);
}

void DarkBox::loadCurrent()
{
    // index_ may already have moved on, so this clears every item and not just the current one.
    clear();
    const auto item = currentMedia();
    arrow(-1).setVisible(index_ > 0);
    arrow(1).setVisible(index_ + 1 < items_.size());
    showTitle(item ? item->title : settings.noImageHereText);
    if (!item)
        return;
    if (!item->storeOffline)
        return showItem(*item);

    setWaiting(true);
    showProgress(0);
    // Listeners go on before download(), because an item that already has its copy sends
    // LOAD_COMPLETE from inside that call.
    item->on(URLSaverEvent::LOADING, this, [this](const URLSaverEvent& event) { showProgress(event.precent); });
    // Only the title changes: the spinner and the listeners stay, so a later LOAD_COMPLETE still
    // shows the item.
    item->on(URLSaverEvent::NO_INTERNET, this, [this] { showTitle(settings.noNetHintText); });
    item->on(URLSaverEvent::TOO_LARGE, this, [this] {
        setWaiting(false);
        showTitle(Lang::t("file_too_large"));
    });
    // Captures a raw pointer because a shared one, held by the item's own listener, would keep the
    // item alive through itself. items_ owns it meanwhile.
    item->on(URLSaverEvent::LOAD_COMPLETE, this, [this, loaded = item.get()] { showItem(*loaded); });
    item->download();
}

void DarkBox::showTitle(const QString& text)
{
    // Remembered so that layOutBanner can set the same text again for a new width.
    titleText_ = text;
    title_->setUp(titleText_);
}

void DarkBox::showProgress(double share)
{
    // Measured against the backdrop, which layOut has sized: 0.25 of 800 gives a bar 200 wide.
    progress_->setWidth(share * backdrop_->width());
}

void DarkBox::showItem(const ImageFile& item)
{
    setWaiting(false);
    // Videos play in a StageVideo, except those with .flv anywhere in the target, which go to the
    // video pane if there is one. A type without a pane, such as the default 0, shows nothing.
    if (item.type == ImageFile::TYPE_VIDEO && !item.target.contains(".flv", Qt::CaseInsensitive))
        showStageVideo(item.target);
    else if (const auto pane = panes_.find(item.type); pane != panes_.end())
        pane->second->show(item.target);
}

void DarkBox::showStageVideo(const QString& target)
{
    removeChild(stageVideo_);
    stageVideo_ = add<StageVideo>(mediaArea_.width(), mediaArea_.height());
    stageVideo_->setPosition(mediaArea_.topLeft());
    stageVideo_->loadThiwVideo(target);
}

void DarkBox::setWaiting(bool waiting)
{
    spinner_->setVisible(waiting);
    progress_->setVisible(waiting);
}

// Leaves items_, index_ and the title alone, so it serves both between items and on closing.
void DarkBox::clear()
{
    setWaiting(false);
    for (const auto& item : items_) {
        item->offAll(this);
        item->cansel();
    }
    for (const auto& [type, pane] : panes_)
        pane->hide();
    // Leaving the stage unloads it.
    removeChild(stageVideo_);
}

} // namespace orvanta
