/*
 * Lays out a form row and keeps its height in step with its text and its folding. A set-up places
 * the buttons, measures the title, gives the content what width is left and then sets the text,
 * which needs that width. Folding runs on frame ticks that stop once the row has arrived.
 * Read-only text scrolls or makes the row grow, while typed text goes through an input laid on the
 * same field.
 */
#include "orvanta/displayElements/InsertText.h"

#include "base/Constants.h"
#include "base/DevicePrefrence.h"
#include "controls/ScrollZK.h"
#include "text/FarsiInputCorrection.h"
#include "text/TextPutter.h"
#include "text/Unicode.h"

namespace orvanta {

namespace {

constexpr double titleGap = 10;
constexpr double titleInset = 5;
constexpr double buttonGap = 2;
constexpr double halfTurn = 3.1415;

} // namespace

void InsertText::init()
{
    titleMC = &part<Clip>("title_txt");
    contentMC = &part<Clip>("content_txt");
    contentField_ = &contentMC->part<TextField>("content_txt");
    divider_ = findPart("devider_mc");

    // A scroller listens for presses on its target's parent. Were that the row, it would lock itself.
    scrollContainer_ = add<Clip>()->add<Clip>();
    scrollContainer_->addChild(share(contentMC));
    // myHeight0_ is the height for one line, margins included; myHeight_ adds the growth of a
    // longer text.
    myHeight_ = myHeight0_ = boundsInParent().height();
    // A single dash measures one line, which setText() takes off a text's height to find the
    // growth.
    contentField_->setText("-");
    oneLineHeight_ = contentField_->textHeight();

    wake();
    on(Event::REMOVED_FROM_STAGE, this, [this] {
        unloaded_ = true;
        off(Event::ENTER_FRAME, this, &InsertText::stepFold);
    });
}

void InsertText::setHidden(bool hidden)
{
    isHidden_ = hidden;
    wake();
}

void InsertText::wake()
{
    // A row already moving keeps its listener, so turning it round midway sends no second FOLDS.
    if (unloaded_ || hasListener(Event::ENTER_FRAME))
        return;
    on(Event::ENTER_FRAME, this, &InsertText::stepFold);
    dispatch(FOLDS, true);
}

void InsertText::acitavateMargine(double margineValue)
{
    if (DevicePrefrence::isTablet() && !Constants::debug_is_not_tablet)
        return;
    // Only the difference to the former margin is applied: 25 moves the parts down by 25 and adds
    // 50 to the height, the same value again changes nothing, and 10 after it moves them up by 15.
    const double added = margineValue - std::exchange(margin_, margineValue);
    titleMC->setY(titleMC->y() + added);
    contentMC->setY(contentMC->y() + added);
    myHeight_ = myHeight0_ += 2 * added;
    if (divider_)
        divider_->setY(myHeight_);
}

void InsertText::setUp(const OptionalText& title, const OptionalText& content, double W, const RowOptions& options)
{
    rowWidth_ = W;
    input_ = options.editable;
    contentScroll_ = options.enableContentScroll;
    isHidden_ = options.hideAtFirst;
    if (isHidden_) {
        // Starting at the folded end, the row vanishes without an animation.
        foldStep_ = 0;
        setAlpha(0);
    }
    // Sets visibility and mouse use now rather than at the next tick.
    stepFold();
    wake();
    if (divider_) {
        divider_->setX(0);
        divider_->setWidth(W);
    }

    leftWidth_ = placeButtons(options.buttons, false);
    rightWidth_ = placeButtons(options.rightButtons, true);
    // One blank, whether or not the title brings its own, keeps the colon from touching the content.
    const QString label = Unicode::farsiCorrection(title.value_or(QString())).trimmed() + u' ';
    TextField& titleField = titleMC->part<TextField>("title_txt");
    TextPutter::OnButton(&titleField, label, {.arabic = true, .replaceWithBitmap = true});
    titleWidth_ = titleField.textWidth() * titleField.scaleX();
    onReturn_ = options.onReturn;
    layOut(rightWidth_, titleWidth_);
    setText(content);
}

void InsertText::alignColumns(std::initializer_list<InsertText*> rows)
{
    double rightColumn = 0;
    double titleColumn = 0;
    // All rows are measured before any is moved, as the widest may be the last.
    for (const InsertText* row : rows) {
        rightColumn = std::max(rightColumn, row->rightWidth_);
        titleColumn = std::max(titleColumn, row->titleWidth_);
    }
    for (InsertText* row : rows) {
        row->layOut(rightColumn, titleColumn);
        // layOut() changes the field's width and empties an input, so the text is set anew.
        row->setText(QString(row->lastText_));
    }
}

void InsertText::layOut(double rightColumn, double titleColumn)
{
    titleMC->setX(rowWidth_ - rightColumn - titleMC->width() - titleInset);
    contentMC->setX(leftWidth_);
    // With a row of 600, left buttons of 50, right ones of 40 and titles of 120, the field is 380
    // wide and ends at 430. The title clip ends at 555.
    contentField_->setWidth(rowWidth_ - leftWidth_ - titleColumn - titleGap - rightColumn);

    // A second set-up has a new box, but keeps the designed height: by then the field has that of its text.
    if (ScrollZK* scroller = std::exchange(scroller_, nullptr)) {
        scroller->reset();
        scroller->unLoad();
    }
    const double boxHeight = contentBox_.isNull() ? contentField_->height() : contentBox_.height();
    contentBox_ = QRectF(contentMC->position(), QSizeF(contentField_->width(), boxHeight));
    // The input copies the field's box as it is set up.
    if (input_)
        setUpInput();
}

/// Gives the width that the buttons take.
double InsertText::placeButtons(const std::vector<DisplayObject*>& buttons, bool fromRight)
{
    double used = 0;
    for (DisplayObject* button : buttons) {
        addChild(share(button));
        // In a row of 600, two buttons of 40 stand at 0 and 42 from the left, or at 558 and 516
        // from the right; either way 84 is used.
        const double step = button->width() + buttonGap;
        button->setPosition(
            {fromRight ? rowWidth_ - used - step : used, margin_ - (button->height() - titleMC->height()) / 2});
        used += step;
    }
    return used;
}

void InsertText::setUpInput()
{
    contentField_->setText({});
    Callback<void(TextField&)> onDone;
    if (onReturn_)
        onDone = {onReturn_.owner(), [onReturn = onReturn_] { onReturn(); }};
    editor_ = FarsiInputCorrection::setUp(contentField_, {.onDoneFunction = onDone});
    contentField_->on(Event::CHANGE, this, &InsertText::takeTypedText);
    contentMC->on(MouseEvent::CLICK, this, &InsertText::activeKeyBoard);
}

void InsertText::setText(const OptionalText& text)
{
    restartScroller();
    lastText_ = text.value_or(QString());
    if (input_) {
        contentField_->setText(lastText_);
        // Leads to takeTypedText(), so a text set by code is announced by the row just like a
        // typed one.
        contentField_->dispatch(Event::CHANGE);
    } else {
        TextPutter::onTextArea(contentField_, lastText_, {.arabic = true, .replaceWithBitmap = true, .align = false});
        // If one line takes 30 and the text 90, a row of 60 becomes 120. A shorter text never
        // shrinks it below myHeight0_.
        if (!contentScroll_)
            myHeight_ = myHeight0_ + std::max(0.0, contentField_->textHeight() - oneLineHeight_);
    }
    fitToHeight();
    // The scroller may have just been made or reset, so the lock is put on again.
    if (scrollLocked_ && scroller_)
        scroller_->lock();
}

void InsertText::restartScroller()
{
    if (scroller_) {
        // A scroller is kept from text to text; layOut() drops it when the box changes, and the
        // next text makes a new one. Before the first layout there is no box, hence none.
        scroller_->reset();
    } else if (!input_ && contentScroll_ && !contentBox_.isNull()) {
        scroller_ = make<ScrollZK>(scrollContainer_, contentBox_,
                                   ScrollOptions{.targetArea = contentBox_,
                                                 .freeScrollOnTarget_TD = true,
                                                 .freeScrollOnTarget_LR = true,
                                                 .activeEffect = false});
    }
}

void InsertText::fitToHeight()
{
    if (divider_)
        divider_->setY(myHeight_);
    // The row and its content take taps over their whole height, also while there is no text to hit.
    graphics().clear();
    graphics().fillRect({0, 0, rowWidth_, myHeight_}, Qt::transparent);
    contentMC->graphics().clear();
    // Without a scroller the area starts above the content's own origin, at the top edge of the
    // row.
    contentMC->graphics().fillRect(scroller_ ? QRectF(QPointF(), contentBox_.size())
                                             : QRectF(0, -contentMC->y(), contentBox_.width(), myHeight_),
                                   Qt::transparent);
}

void InsertText::takeTypedText()
{
    lastText_ = contentField_->text();
    dispatch(Event::CHANGE);
}

void InsertText::activeKeyBoard()
{
    if (editor_)
        editor_->focuseOnStageText();
}

double InsertText::height() const
{
    // Half a cosine wave eases both ends: a row of 100 is about 9.5 high at step 2, 50 at step 5
    // and full at step 10.
    return myHeight_ * (1 - std::cos(halfTurn * foldStep_ / foldSteps)) / 2;
}

void InsertText::stepFold()
{
    const int step = isHidden_ ? -1 : 1;
    foldStep_ = std::clamp(foldStep_ + step, 0, foldSteps);
    // Rounding to whole tenths lets the opacity reach exactly 0 or 1, which the end test below
    // compares with. It is stepped apart from foldStep_, so both must arrive.
    setAlpha(std::clamp(roundHalfUp(alpha() * foldSteps + step) / foldSteps, 0.0, 1.0));
    setVisible(alpha() > 0);
    setMouseEnabled(!isHidden_);
    setMouseChildren(!isHidden_);
    if (foldStep_ == (isHidden_ ? 0 : foldSteps) && alpha() == (isHidden_ ? 0 : 1))
        off(Event::ENTER_FRAME, this, &InsertText::stepFold);
}

void InsertText::addListener(EventType type, const Listener& listener, ListenOptions options)
{
    if (QLatin1String(type.data(), qsizetype(type.size())).contains(QLatin1String("mouse"), Qt::CaseInsensitive)) {
        // Remembered, as the listener may come before the scroller exists; setText() then locks
        // the new one.
        scrollLocked_ = true;
        if (scroller_) {
            scroller_->reset();
            scroller_->lock();
        }
    }
    Clip::addListener(type, listener, options);
}

} // namespace orvanta
