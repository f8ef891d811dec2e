#include "controls/popForm/PopButton.h"

#include "base/Obj.h"
#include "controls/images/LightImage.h"
#include "platform/device/Application.h"
#include "platform/display/Stage.h"
#include "text/TextPutter.h"

namespace orvanta {

namespace {

/// The stage y above which a button is drawn, unless the screen reaches further down.
constexpr double drawLimit = 1400;
/// Above and below a title of several lines.
constexpr double titlePadding = 24;
/// Between an entry's round picture and its title.
constexpr double besideAvatar = 16;
/// A row's band takes in the gap that a dialog leaves above it, so its middle lies this far above the row's origin.
constexpr double rowMiddle = -6;

QStringList backTitles;

void tapBackButtons(KeyboardEvent& key)
{
    if (key.keyCode != Keyboard::BACK && key.keyCode != ' ')
        return;
    const std::vector<PopButton*> onStage = Obj::findAllClass<PopButton>(&Stage::instance());
    // A tap may remove any of the others.
    for (PopButton* button : std::vector<Weak<PopButton>>(onStage.begin(), onStage.end())) {
        if (!button || !button->stage() || !backTitles.contains(button->title) || !Obj::getVisible(button))
            continue;
        key.preventDefault();
        for (const EventType type : {MouseEvent::CLICK, MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP})
            button->dispatch(MouseEvent(type, button->localToGlobal()));
    }
}

} // namespace

void PopButton::addBackTitleTrigger(const QString& title)
{
    backTitles << title;
    Application::events().on(KeyboardEvent::KEY_DOWN, tapBackButtons);
}

PopButton::PopButton(QString newTitle, Value id, int frame)
    : PopButton(PopButtonData{.title = std::move(newTitle), .buttonFrame = frame, .id = std::move(id)})
{
}

PopButton::PopButton(PopButtonData data) : initialData_(std::move(data)) {}

void PopButton::init()
{
    stop();
    setButtonMode(true);
    setMouseChildren(false);
    on(MouseEvent::CLICK, this, &PopButton::playSound);
    on(Event::ADDED_TO_STAGE, this, &PopButton::enterStage);
    on(Event::REMOVED_FROM_STAGE, this, &PopButton::leaveStage);
    if (const auto data = std::exchange(initialData_, {}))
        setUp(*data);
}

void PopButton::setUp(const PopButtonData& data)
{
    setMouseEnabled(data.selectable);
    setUp(data.title, data.id, data.buttonFrame, data.buttonImage);
}

void PopButton::setUp(const QString& newTitle, const Value& id, int frame, const OptionalText& imageURL)
{
    gotoAndStop(frame);
    ID = id;
    title = newTitle;
    myTitle_ = newTitle;
    buttonImageURL_ = imageURL;

    titleField_ = &part<TextField>("txt_txt/txt_txt");
    showAvatar();
    if (titleField_->multiline())
        fitAroundTitle();
    titleField_->setText({});
    // The holder may still show the picture of an earlier title.
    titleField_->parent()->setVisible(false);
    if (stage())
        drawWhenInView();
}

/// A look with a round picture shows the title's first letter in its place until the picture comes, and where the
/// picture named is missing. An entry that names no picture has no such place, and its title takes the room.
void PopButton::showAvatar()
{
    Clip* avatar = findPart<Clip>("avatar_mc");
    if (!avatar)
        return;
    const bool pictured = buttonImageURL_.has_value();
    if (avatar->visible() != pictured) {
        avatar->setVisible(pictured);
        const double room = avatar->width() + besideAvatar;
        titleField_->setWidth(titleField_->width() + (pictured ? -room : room));
    }
    if (pictured)
        TextPutter::OnButton(&avatar->part<TextField>("initial_mc/initial_txt"), myTitle_.trimmed().left(1),
                             {.arabic = true});
}

/// A look with a title of several lines is as high as its title needs, which must be known before it is drawn.
void PopButton::fitAroundTitle()
{
    Clip* background = findPart<Clip>("back_mc");
    if (!background)
        return;
    TextPutter::onTextArea(titleField_, myTitle_, {.arabic = true, .align = false});
    const double textHeight = titleField_->textHeight() + 2 * TextLayout::gutter;
    Clip* rule = findPart<Clip>("rule_mc");
    titleField_->parent()->setY((rule ? rowMiddle : 0) - textHeight / 2);
    background->setScaleY(1);
    background->setHeight(std::max(background->height(), textHeight + 2 * titlePadding));
    background->setY(-background->height() / 2);
    // A row's rule stays under its last line.
    if (rule)
        rule->setY(rule->y() + background->boundsInParent().bottom() - rule->boundsInParent().bottom());
}

void PopButton::widen(double width)
{
    Clip* background = findPart<Clip>("back_mc");
    if (!background || background->width() >= width)
        return;
    background->setWidth(width);
    background->setX(-width / 2);
}

bool PopButton::sizedByTitle() const
{
    return titleField_ && titleField_->multiline() && findPart<Clip>("back_mc");
}

bool PopButton::inReach(double stageY)
{
    return stageY < std::max(drawLimit, Stage::instance().visibleArea().bottom());
}

void PopButton::enterStage()
{
    // Also on a return to the stage: leaving it frees the title's picture.
    if (titleField_)
        drawWhenInView();
}

void PopButton::leaveStage()
{
    waitsForView_ = false;
    off(Event::ENTER_FRAME, this, &PopButton::drawWhenInView);
}

void PopButton::wake()
{
    if (waitsForView_ && stage())
        on(Event::ENTER_FRAME, this, &PopButton::drawWhenInView);
}

void PopButton::drawWhenInView()
{
    off(Event::ENTER_FRAME, this, &PopButton::drawWhenInView);
    if (!inReach(localToGlobal().y())) {
        // It comes into view as its list scrolls or the window grows, which are changes on the screen.
        waitsForView_ = true;
        Stage::instance().followChanges({this, &PopButton::wake});
        return;
    }
    waitsForView_ = false;
    if (auto* picture = Obj::findThisClass<LightImage>(this, true); picture && buttonImageURL_)
        picture->setUp(*buttonImageURL_);
    if (!myTitle_.isEmpty())
        drawTitle();
}

void PopButton::drawTitle()
{
    titleField_->parent()->setVisible(true);
    if (titleField_->multiline())
        TextPutter::onTextArea(titleField_, myTitle_, {.arabic = true, .replaceWithBitmap = true, .align = false});
    else
        TextPutter::OnButton(titleField_, myTitle_, {.arabic = true, .replaceWithBitmap = true});
}

void PopButton::playSound()
{
    if (Clip* sound = findPart<Clip>("sound_mc"))
        sound->play();
}

} // namespace orvanta
