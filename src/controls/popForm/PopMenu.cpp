#include "controls/popForm/PopMenu.h"

#include "base/Obj.h"
#include "content/stageManager/StageManager.h"
#include "controls/popForm/PopButton.h"
#include "controls/popForm/PopMenuContenDisplay.h"
#include "platform/device/Application.h"
#include "platform/text/TextLayout.h"
#include "text/TextPutter.h"

namespace orvanta {

namespace {

constexpr double backgroundMargin = 50;
constexpr double maxBackgroundHeight = 600;
constexpr int closingFramesPerTick = 3;

OptionalText backLabel;
QStringList cancelTitles;
Weak<PopMenu> lastBuilt;

std::vector<PopMenu*>& everyPopUp()
{
    static std::vector<PopMenu*> popUps;
    return popUps;
}

/// An entry as the back key and the cancel button see it.
struct EntryNames {
    QString title;
    OptionalText id;
};

EntryNames namesOf(const PopEntry& entry)
{
    if (const auto* data = std::get_if<PopButtonData>(&entry))
        return {data->title, data->id.toOptionalText()};
    return {std::get<QString>(entry), std::get<QString>(entry)};
}

PopMenuEvent choiceOf(const OptionalText& id, const QString& title)
{
    return PopMenuEvent(PopMenuEvent::POP_BUTTON_SELECTED, id, {}, title);
}

} // namespace

PopMenu::PopMenu()
{
    everyPopUp().push_back(this);
}

PopMenu::~PopMenu()
{
    std::erase(everyPopUp(), this);
}

const std::vector<PopMenu*>& PopMenu::all()
{
    return everyPopUp();
}

void PopMenu::backEnable(const QString& title)
{
    backLabel = title;
}

void PopMenu::staticCanselEnabled(const QStringList& titles)
{
    cancelTitles = titles;
}

bool PopMenu::leavesDialog(const QString& title)
{
    return cancelTitles.contains(title);
}

PopMenu* PopMenu::last()
{
    return lastBuilt;
}

void PopMenu::popUp(const QString& title, PopMenuTypes type, const PopMenuContent& content, qint64 closeOnTime)
{
    if (lastBuilt)
        lastBuilt->popUp2(title, type, content, closeOnTime);
}

void PopMenu::closeLast()
{
    if (lastBuilt)
        lastBuilt->close();
}

bool PopMenu::isOpen()
{
    return lastBuilt && lastBuilt->show;
}

void PopMenu::init()
{
    lastBuilt = this;
    myContent = Obj::findThisClass<PopMenuContenDisplay>(this, true);
    if (!myContent)
        throw DesignError("The pop-up " + name() + " has no content column");
    myContent->on(PopMenuEvent::POP_BUTTON_SELECTED, this, &PopMenu::answer);

    dialog_ = Obj::getDeep("dialog_mc", this);
    const Clip& window = dialog_ ? *dialog_ : *this;
    title_ = window.findPart<TextField>("title_container/title_txt");
    icon_ = window.findPart<Clip>("icon_mc");
    if (icon_)
        icon_->stop();
    if (title_ && icon_) {
        const QPointF left = myContent->globalToLocal(title_->localToGlobal({}));
        const QPointF right = myContent->globalToLocal(title_->localToGlobal({title_->width(), 0}));
        besideIcon_ = std::pair(left.x(), right.x());
    }
    background_ = window.findPart<Clip>("backGround_mc/backGround_mc");
    minBackgroundHeight_ = background_ ? background_->height() : 0;
    setCard(Obj::getDeep("card_mc", this));

    cancelButton_ = Obj::getDeep("cancel_mc", this);
    Obj::setButton(cancelButton_, {this, &PopMenu::cancel});
    // A message without a title raises its column into the heading, and the column takes the pointer everywhere
    // in it: the close mark must lie above it, or a tap on the mark would go to the column.
    if (cancelButton_)
        Obj::moveFront(cancelButton_);
    if (Clip* surroundings = Obj::getDeep("main_back_mc", this))
        surroundings->on(MouseEvent::CLICK, this, &PopMenu::chooseBack);

    on(Event::ENTER_FRAME, this, &PopMenu::animate);
    queueForKeys();
    gotoAndStop(1);
    setVisible(false);
}

void PopMenu::popUp2(const QString& title, PopMenuTypes type, const PopMenuContent& content, qint64 closeOnTime,
                     PopAnswer onButtonSelects)
{
    buttonList_ = content.buttonList;
    onButtonSelects_ = std::move(onButtonSelects);
    closeTimer_.stop();
    if (closeOnTime != 0)
        closeTimer_.start(closeOnTime, {this, &PopMenu::close});

    show = true;
    on(Event::ENTER_FRAME, this, &PopMenu::animate);
    setVisible(true);
    setMouseChildren(true);
    showHeading(title, type);
    const bool untitled = title.isEmpty() && besideIcon_;
    myContent->setTextSpan(untitled ? besideIcon_ : std::nullopt);
    // A long list uses the height that a tall window has beyond the design area, which every pop-up is drawn for.
    myContent->growInto(std::max(0.0, StageManager::stageDelta().height()));
    myContent->setUp(content);
    // A text that would need more lines beside the icon keeps the column's width under the heading's line.
    riseIntoHeading(untitled && (content.mainTXT.isEmpty() || myContent->textInSpan()));
    if (background_) {
        const double wanted = std::min(myContent->height() + backgroundMargin, maxBackgroundHeight);
        background_->setHeight(std::max(wanted, minBackgroundHeight_));
    }
    fitCard();
    findCancelAnswer();
}

void PopMenu::close()
{
    show = false;
    on(Event::ENTER_FRAME, this, &PopMenu::animate);
    // The buttons of an inner object must not act a second time either.
    setMouseChildren(false);
    if (currentFrame() == 1)
        gotoAndStop(2);
}

void PopMenu::queueForKeys()
{
    Application::events().off(KeyboardEvent::KEY_DOWN, this, &PopMenu::checkKey);
    Application::events().on(KeyboardEvent::KEY_DOWN, this, &PopMenu::checkKey);
}

void PopMenu::setCard(Clip* card)
{
    card_ = card;
    drawnCardHeight_ = card ? card->height() : 0;
}

void PopMenu::fitCard(double growth)
{
    if (!card_)
        return;
    const double unused = myContent->unusedHeight() + headingRoom_;
    card_->setHeight(drawnCardHeight_ + growth - unused);
    if (dialog_)
        dialog_->setY(unused / 2);
}

void PopMenu::riseIntoHeading(bool untitled)
{
    DisplayObject& holder = *myContent->parent();
    if (!columnY_)
        columnY_ = holder.y();
    headingRoom_ = 0;
    if (untitled && titleLine_) {
        // The first line of the text beside the icon, or whatever comes first at the heading's top.
        const std::optional<double> line = myContent->firstLineMiddle();
        headingRoom_ =
            line ? *columnY_ + myContent->y() + *line - titleLine_->center().y() : *columnY_ - titleLine_->top();
    }
    holder.setY(*columnY_ - headingRoom_);
}

void PopMenu::showHeading(const QString& title, PopMenuTypes type)
{
    if (title_) {
        // A heading of two lines, as that of a list which found nothing, keeps the middle of one.
        DisplayObject& holder = *title_->parent();
        if (!titleLine_)
            titleLine_ = QRectF(0, holder.y(), 0, title_->height());
        const bool lines = title.contains(u'\n');
        title_->setMultiline(lines);
        title_->setHeight(titleLine_->height());
        if (lines) {
            // Measured before its picture is taken, which covers the field.
            TextPutter::onTextArea(title_, title, {.arabic = true, .align = false});
            title_->setHeight(title_->textHeight() + 2 * TextLayout::gutter);
            TextPutter::onTextArea(title_, title, {.arabic = true, .replaceWithBitmap = true, .align = false});
        } else {
            TextPutter::OnButton(title_, title, {.arabic = true, .replaceWithBitmap = true});
        }
        holder.setY(titleLine_->center().y() - title_->height() / 2);
    }
    if (icon_)
        icon_->gotoAndStop(type.frame);
}

void PopMenu::findCancelAnswer()
{
    cancelAnswer_.reset();
    for (const PopEntry& entry : buttonList_) {
        if (const auto [title, id] = namesOf(entry); cancelTitles.contains(title))
            cancelAnswer_ = choiceOf(id, title);
    }
    innerBack_ = cancelAnswer_ ? nullptr : innerBackButton();
    if (cancelButton_)
        cancelButton_->setVisible(cancelAnswer_ || innerBack_);
}

void PopMenu::animate()
{
    if (show) {
        if (currentFrame() == totalFrames() - 1)
            popDispatcher.dispatch(PopMenuEvent(PopMenuEvent::POP_SHOWS));
        // Open, or closed, it waits for the next change.
        if (currentFrame() == totalFrames())
            off(Event::ENTER_FRAME, this, &PopMenu::animate);
        nextFrame();
        return;
    }
    if (currentFrame() == 1)
        off(Event::ENTER_FRAME, this, &PopMenu::animate);
    for (int step = 0; step < closingFramesPerTick && !show && currentFrame() > 1; ++step) {
        prevFrame();
        if (currentFrame() == 1)
            finishClosing();
    }
}

void PopMenu::finishClosing()
{
    setVisible(false);
    popDispatcher.dispatch(PopMenuEvent(PopMenuEvent::POP_CLOSED));
    // A listener may have opened the next dialog.
    if (show)
        return;
    onButtonSelects_ = nullptr;
    myContent->setUp();
}

void PopMenu::checkKey(KeyboardEvent& key)
{
    const bool goesBack =
        key.keyCode == Keyboard::BACK || key.keyCode == Keyboard::BACKSPACE || key.keyCode == Keyboard::PAGE_UP;
    if (!goesBack || !show || !stage())
        return;
    key.preventDefault();
    key.stopImmediatePropagation();
    chooseBack();
}

void PopMenu::chooseBack()
{
    if (!backLabel)
        return;
    for (const PopEntry& entry : buttonList_) {
        if (const auto [title, id] = namesOf(entry); title == backLabel || id == backLabel) {
            answer(choiceOf(id, *backLabel));
            return;
        }
    }
}

PopButton* PopMenu::innerBackButton() const
{
    const auto* holder = dynamic_cast<const Container*>(myContent->innerObject());
    if (!holder)
        return nullptr;
    for (PopButton* button : Obj::findAllClass<PopButton>(holder)) {
        if (cancelTitles.contains(button->title) && Obj::getVisible(button) && button->mouseEnabled())
            return button;
    }
    return nullptr;
}

void PopMenu::cancel()
{
    if (cancelAnswer_) {
        answer(*cancelAnswer_);
        return;
    }
    // The inner object decides what its way back does, as when its own button is tapped.
    if (const Weak<DisplayObject> back = innerBack_; back && show)
        back->dispatch(MouseEvent(MouseEvent::CLICK, back->localToGlobal()));
}

void PopMenu::answer(const PopMenuEvent& choice)
{
    if (!show)
        return;
    close();
    PopMenuEvent event(choice.type(), choice.buttonID, choice.field, choice.buttonTitle);
    onButtonSelects_(event);
    popDispatcher.dispatch(event);
}

} // namespace orvanta
