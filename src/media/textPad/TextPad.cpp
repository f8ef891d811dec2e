/*
 * Shows a text editor from the platform over the pad's place on the stage, with a menu for size
 * and alignment. The editor exists only while the pad is on the stage. A change on the stage arms
 * one tick, the tick starts a timer, and the timer places the editor, so that moves made during
 * the tick are taken in. Size and alignment are kept in one store that all pads read.
 */
#include "media/textPad/TextPad.h"

#include "base/Obj.h"
#include "media/textPad/TextPadTopMenu.h"
#include "platform/artwork/Theme.h"
#include "platform/display/Stage.h"
#include "platform/storage/LocalStore.h"
#include "platform/views/NativeEditor.h"

#include <algorithm>

namespace orvanta {

namespace {

constexpr double firstSize = 30;
constexpr double smallestSize = 10;
constexpr double largestSize = 80;

LocalStore& preferences()
{
    return LocalStore::open("textPadDefaults");
}

void remember(const QString& key, const Value& value)
{
    preferences().set(key, value);
    preferences().flush();
}

// Nothing stored, or nothing above zero, gives 30; a stored 4 gives 10 and a stored 200 gives 80.
double preferredSize()
{
    const Value stored = preferences().get("mySize");
    return stored.toNumber() > 0 ? std::clamp(stored.toNumber(), smallestSize, largestSize) : firstSize;
}

TextAlign preferredAlign()
{
    return preferences().get("myAlign").toText() == u"left" ? TextAlign::Left : TextAlign::Right;
}

} // namespace

TextPad::TextPad(const QRectF& area, QString myOptionName) : size_(area.size()), optionName_(std::move(myOptionName)) {}

void TextPad::init()
{
    graphics().fillRect({QPointF(), size_}, Qt::transparent);
    topMenu_ = add<TextPadTopMenu>(size_.width(), optionName_);
    topMenu_->on(TextPadTopMenu::EVENT_SIZE_DECREASE, this, [this] { changeSize(-1); });
    topMenu_->on(TextPadTopMenu::EVENT_SIZE_INCREASE, this, [this] { changeSize(+1); });
    topMenu_->on(TextPadTopMenu::EVENT_CHANGE_ALIGNMENT, this, &TextPad::switchAlign);
    on(Event::ADDED_TO_STAGE, this, &TextPad::setUp);
    on(Event::REMOVED_FROM_STAGE, this, &TextPad::unLoad);
}

QString TextPad::text() const
{
    return textArea_ ? textArea_->text().replace(u'\r', u'\n') : QString();
}

// Without an editor the last text given waits for `setUp`, and `Event::CHANGE` is sent only then.
void TextPad::setText(const QString& text)
{
    if (!textArea_) {
        waitingText_ = text;
        return;
    }
    textArea_->setText(text);
    dispatch(Event::CHANGE);
}

void TextPad::setVisible(bool visible)
{
    Clip::setVisible(visible);
    if (textArea_)
        textArea_->setVisible(visible);
}

void TextPad::setUp()
{
    textArea_ = make<NativeEditor>(true);
    textArea_->setFormat({.size = preferredSize(), .align = preferredAlign()});
    textArea_->setPadding(Theme::measure("gap"));
    textArea_->setVisible(visible());
    textArea_->on(Event::CHANGE, this, [this] { dispatch(Event::CHANGE); });
    reposeTextArea();
    // The editor follows the pad only while something on the screen moves.
    Stage::instance().followChanges({this, &TextPad::followPlace});
    followPlace();
    // Emptied as it is taken, so a later return to the stage does not bring it back.
    if (const OptionalText text = std::exchange(waitingText_, {}))
        setText(*text);
}

// Tick and timer stop first, because `reposeTextArea` uses the editor without a test.
void TextPad::unLoad()
{
    off(Event::ENTER_FRAME, this, &TextPad::onTick);
    placing_.stop();
    textArea_.reset();
}

void TextPad::followPlace()
{
    if (textArea_)
        on(Event::ENTER_FRAME, this, &TextPad::onTick);
}

void TextPad::onTick()
{
    // After the tick, in which a scroller may yet move the pad.
    placing_.start(0, {this, &TextPad::reposeTextArea});
    // Until the screen changes again.
    off(Event::ENTER_FRAME, this, &TextPad::onTick);
}

void TextPad::reposeTextArea()
{
    const QRectF whole = stageTransform().mapRect(QRectF(QPointF(), size_));
    QRectF viewport = whole;
    // With the pad from 100 to 500 and the menu's lower edge at 140, the editor spans 140 to 500.
    viewport.setTop(topMenu_->stageBounds().bottom());
    const std::optional<QRectF> clip = stageClip();
    textArea_->setViewport(viewport, clip);

    // The middle of a pad that is half scrolled out lies under whatever borders the list.
    const QRectF inSight = whole & clip.value_or(whole);
    // The pad's own visibility reaches the editor through `setVisible`, so the parent is asked
    // here.
    textArea_->setAttached(!inSight.isEmpty() && Obj::getVisible(parent()) &&
                           Obj::isAccesibleByMouse(this, true, inSight.center()));
}

// Counts from the stored size, so at 80 an increase changes nothing. Other pads take the new size
// when they are next set up.
void TextPad::changeSize(double change)
{
    remember("mySize", std::clamp(preferredSize() + change, smallestSize, largestSize));
    TextFormat format = textArea_->format();
    format.size = preferredSize();
    textArea_->setFormat(format);
}

void TextPad::switchAlign()
{
    remember("myAlign", preferredAlign() == TextAlign::Left ? "right" : "left");
    TextFormat format = textArea_->format();
    format.align = preferredAlign();
    textArea_->setFormat(format);
}

} // namespace orvanta
