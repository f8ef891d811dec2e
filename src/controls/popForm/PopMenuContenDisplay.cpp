#include "controls/popForm/PopMenuContenDisplay.h"

#include "base/DevicePrefrence.h"
#include "base/Obj.h"
#include "controls/ScrollZK.h"
#include "controls/popForm/PopButton.h"
#include "controls/popForm/PopField.h"
#include "controls/popForm/PopFieldDate.h"
#include "controls/popForm/PopFieldTime.h"
#include "controls/popForm/PopMenu.h"
#include "controls/popForm/PopMenuEvent.h"
#include "platform/artwork/Artwork.h"
#include "platform/display/Stage.h"
#include "text/UnicodeStatic.h"

#include <optional>
#include <ranges>

namespace orvanta {

namespace {

constexpr double spacing = 10;
constexpr double gapHeight = 20;
constexpr double phoneFontIncrease = 10;
/// Content that is at most this much higher than the view does not scroll.
constexpr double scrollTolerance = 10;
/// After a layout the marker is this much lower than drawn, so that short content counts as lower than the area.
constexpr double markerInset = 5;
/// How far beyond the reach of the view a button is built already, so that a move of the column before the next tick,
/// as its rise into the heading of a dialog without a title, brings no button into view unbuilt.
constexpr double builtAhead = 500;
/// How much of the last row a view shows when the list goes on below it.
constexpr double shownPartOfTheLastRow = 0.55;

double sharedExtraHeight = 0;

/// How a button may share a row with the ones before it.
struct Lining {
    bool joins = false;
    bool ignoreFrame = true;
    /// Plain titles pair only with plain titles, described buttons only with described ones.
    bool plain = false;
};

/// A title of the cancel titles, or a button drawn as the way back, as a way out of a folder is.
bool leadsBack(const PopButton& button)
{
    return PopMenu::leavesDialog(button.title) || button.currentFrame() == PopLook::back;
}

/// Buttons that stand side by side, spread from the column's left edge to its right. A button of the ordinary looks
/// that stands alone is as wide as the column, so that every dialog's buttons span it, except the way back, which
/// keeps its size at the right as it has in a row.
class ButtonRow {
public:
    explicit ButtonRow(double width) : width_(width) {}

    void close()
    {
        if (buttons_.size() == 1) {
            PopButton& alone = *buttons_.front();
            if (leadsBack(alone))
                alone.setX((width_ - alone.width()) / 2);
            else
                alone.widen(width_);
        }
        buttons_.clear();
    }

    /// Moves the button up into the open row when it may join and fits; otherwise it opens a new row where it is.
    void add(PopButton& button, Lining lining)
    {
        const bool mayJoin = lining.joins && open_ && !buttons_.empty() && lining.plain == plain_ &&
                             (lining.ignoreFrame || button.currentFrame() == buttons_.back()->currentFrame());
        if (!mayJoin || double(buttons_.size() + 1) * button.width() >= width_)
            close();
        buttons_.push_back(&button);
        open_ = lining.joins;
        plain_ = lining.plain;
        if (buttons_.size() > 1)
            spread(width_ - button.width());
    }

private:
    void spread(double span)
    {
        // Described buttons keep their order; of plain titles, whose pairing is the skin's own, the way back goes
        // to the right.
        std::vector<PopButton*> order = buttons_;
        if (plain_)
            std::ranges::stable_partition(order, [](const PopButton* button) { return !leadsBack(*button); });
        const double step = span / double(order.size() - 1);
        for (std::size_t place = 0; place < order.size(); ++place)
            order[place]->setPosition({-span / 2 + double(place) * step, buttons_.front()->y()});
    }

    double width_;
    std::vector<PopButton*> buttons_;
    bool open_ = false;
    bool plain_ = false;
};

/// The looks of the half-width buttons, which a plain title shares a row with.
bool pairs(int look)
{
    return look == PopLook::ordinary || look == PopLook::primary;
}

/// How a look stands in the column: as a row of a list, with a rule under it, or as a block of colour. A heading
/// belongs to the rows under it and stands apart from neither.
enum class Standing { row, block, heading };

Standing standingOf(int look)
{
    switch (look) {
    case PopLook::heading:
        return Standing::heading;
    case PopLook::position:
    case PopLook::dropDownEntry:
    case PopLook::pictureEntry:
    case PopLook::fastCommand:
        return Standing::row;
    default:
        return look >= PopLook::choice && look <= PopLook::file ? Standing::row : Standing::block;
    }
}

/// A list that starts under a button, or a button under a list, stands a gap apart from it, whether or not the
/// caller put one between them.
bool standsApart(std::optional<Standing> above, Standing below)
{
    return above && *above != Standing::heading && below != Standing::heading && *above != below;
}

} // namespace

void PopMenuContenDisplay::addMoreHeight(double height)
{
    sharedExtraHeight = height;
}

void PopMenuContenDisplay::init()
{
    marker_ = &part<Clip>("maxArea_mc");
    area_ = {x() - marker_->width() / 2, y(), marker_->width(), marker_->height()};
    marker_->removeAllChildren();
    marker_->setScale(1);
    marker_->setPosition({});
    marker_->graphics().fillRect({-area_.width() / 2, 0, area_.width(), area_.height()}, Qt::transparent);
    // It only gives the column its size; a tap below a short dialog belongs to what lies there.
    marker_->setVisible(false);

    fieldSample_ = Obj::findThisClass<PopField>(this);
    buttonSample_ = Obj::findThisClass<PopButton>(this);
    Obj::remove(fieldSample_);
    Obj::remove(buttonSample_);

    mainText_ = &part<TextField>("main_txt");
    minTextHeight_ = mainText_->height();
    drawnTextX_ = mainText_->x();
    drawnTextWidth_ = mainText_->width();
    if (!DevicePrefrence::isTablet()) {
        TextFormat format = mainText_->defaultTextFormat();
        format.size += phoneFontIncrease;
        mainText_->setDefaultTextFormat(format);
    }
    mainText_->setText({});
    height0 = height();
    on(Event::ADDED_TO_STAGE, this, &PopMenuContenDisplay::buildNear);
}

void PopMenuContenDisplay::setUp()
{
    // Makes the scroller detach.
    dispatch(Event::REMOVED_FROM_STAGE);
    for (const auto& row : std::exchange(fields_, {}))
        removeChild(row.get());
    removeChild(std::exchange(innerObject_, nullptr).get());
    for (const auto& button : std::exchange(buttons_, {}))
        removeChild(button.get());
    waiting_.clear();
    off(Event::ENTER_FRAME, this, &PopMenuContenDisplay::buildNear);
    buttonSpans_.clear();
    mainText_->setText({});
    graphics().clear();
}

void PopMenuContenDisplay::setUp(const PopMenuContent& content)
{
    const double offset = y() - area_.y();
    setUp();
    // Whether a button is in view is judged from where the column will be.
    setY(area_.y() + (content.resetScroll ? 0 : offset));

    fillRoom_ = content.fillRoom;
    double top = placeText(content);
    if (content.displayObject)
        top = placeInnerObject(content.displayObject, top);
    if (content.fieldDatas)
        top = placeFields(*content.fieldDatas, top) + spacing;
    contentHeight_ = placeButtons(content, top);
    buildNear();

    viewHeight_ = viewFor(fixedViewHeight_.value_or(area_.height() + addedHeight()));
    marker_->setHeight(area_.height() - markerInset);
    startScroller(content.resetScroll);
}

double PopMenuContenDisplay::placeText(const PopMenuContent& content)
{
    const auto setIn = [&](std::pair<double, double> span) {
        mainText_->setX(span.first);
        mainText_->setWidth(span.second - span.first);
        if (content.justify)
            UnicodeStatic::htmlText(mainText_, content.mainTXT, false, true, true);
        else
            UnicodeStatic::fastUnicodeOnLines(mainText_, content.mainTXT, true);
        return mainText_->numLines();
    };
    const std::pair whole(drawnTextX_, drawnTextX_ + drawnTextWidth_);
    // A text takes the narrower span only where it needs no more lines there: a long word, as a file's path, would
    // otherwise be broken inside, and a long message would grow for a heading's sake.
    textInSpan_ = false;
    if (textSpan_ && !content.mainTXT.isEmpty()) {
        const int lines = setIn(whole);
        textInSpan_ = setIn(*textSpan_) <= lines;
    }
    if (!textInSpan_)
        setIn(textSpan_ && content.mainTXT.isEmpty() ? *textSpan_ : whole);
    // Text with spaced lines needs more than that spacing below it, or the first button seems one of its lines.
    mainText_->setHeight(mainText_->height() + 2 * mainText_->defaultTextFormat().leading);
    if (!content.displayObject)
        mainText_->setHeight(std::max(mainText_->height(), minTextHeight_));
    return mainText_->y() + (content.mainTXT.isEmpty() ? 0 : mainText_->height());
}

double PopMenuContenDisplay::placeInnerObject(const std::shared_ptr<DisplayObject>& object, double top)
{
    innerObject_ = object;
    object->setPosition({0, top});
    addChild(object);
    return top + object->height() + spacing;
}

double PopMenuContenDisplay::placeFields(const PopMenuFields& fields, double top)
{
    for (const PopFieldData& data : fields.entries) {
        PopFieldInterface* row = addChild(fields_.emplace_back(createField(data)));
        row->setY(top);
        top += row->height() + spacing;
    }
    return top;
}

std::shared_ptr<PopFieldInterface> PopMenuContenDisplay::createField(const PopFieldData& data)
{
    using Kind = PopMenuFieldTypes;
    switch (data.popFieldType) {
    case Kind::DATE:
        return make<PopFieldDate>(data.tagName, data.fieldDefaultDate, data.isArabic, data.languageDirection,
                                  data.backColor);
    case Kind::TIME:
        return make<PopFieldTime>(data.tagName, data.fieldDefaultDate, data.isArabic, data.languageDirection,
                                  data.backColor);
    case Kind::STRING:
    case Kind::CLICK:
    case Kind::PHONE:
    case Kind::RadioButton:
        const auto row = fieldSample_ ? makeLike(*fieldSample_) : make<PopField>();
        PopFieldOptions options{.radioMode = data.popFieldType == Kind::RadioButton};
        if (!data.returnChooses.isEmpty())
            options.onTyped = {this, [this, title = data.returnChooses] { chooseButtonTitled(title); }};
        row->setUp(data, options);
        row->phoneControl = data.popFieldType == Kind::PHONE;
        if (data.popFieldType == Kind::CLICK)
            Obj::setButton(row.get(), {this, &PopMenuContenDisplay::fieldTapped});
        return row;
    }
    throw std::invalid_argument("This is undefined type of PopMenuField");
}

double PopMenuContenDisplay::placeButtons(const PopMenuContent& content, double top)
{
    ButtonRow row(area_.width());
    // What the last button placed was, unless a gap has been left under it.
    std::optional<Standing> above;
    for (std::size_t place = 0; place < content.buttonList.size(); ++place) {
        const auto* data = std::get_if<PopButtonData>(&content.buttonList[place]);
        const auto* plainTitle = std::get_if<QString>(&content.buttonList[place]);
        if (data && data->buttonFrame == PopLook::hidden)
            continue;
        if (plainTitle && plainTitle->isEmpty()) {
            row.close();
            top += gapHeight;
            above.reset();
            continue;
        }

        if (const PopButton* model =
                data && (!waiting_.empty() || !PopButton::inReach(localToGlobal({0, top}).y() - builtAhead))
                    ? modelFor(*data)
                    : nullptr) {
            row.close();
            const double height = model->height();
            waiting_.push_back({*data, top, top + height / 2});
            buttonSpans_.emplace_back(top, top + height);
            top += height + spacing;
            continue;
        }

        PopButton& button = createButton();
        if (data)
            button.setUp(*data);
        else
            button.setUp(*plainTitle, place, content.frameAt(place));
        const Standing standing = standingOf(button.currentFrame());
        if (standsApart(above, standing))
            top += gapHeight;
        above = standing;
        button.setY(top + button.height() / 2);
        row.add(button, data ? Lining{.joins = data->singleLine, .ignoreFrame = data->ignoreButtonFrameOnLining}
                             : Lining{.joins = pairs(content.frameAt(place)), .plain = true});
        // Only now that it has its place can it tell whether it is in view.
        addChild(share(&button));
        buttonSpans_.emplace_back(button.y() - button.height() / 2, button.y() + button.height() / 2);
        top = button.y() + button.height() / 2 + spacing;
    }
    row.close();
    return content.buttonList.empty() ? top : top + gapHeight;
}

PopButton& PopMenuContenDisplay::createButton()
{
    const auto& button = buttons_.emplace_back(buttonSample_ ? makeLike(*buttonSample_) : make<PopButton>());
    Obj::setButton(button.get(), {this, &PopMenuContenDisplay::buttonTapped});
    return *button;
}

const PopButton* PopMenuContenDisplay::modelFor(const PopButtonData& data) const
{
    if (data.singleLine || data.buttonFrame == PopLook::back || PopMenu::leavesDialog(data.title))
        return nullptr;
    const auto model = std::ranges::find_if(buttons_, [&](const auto& button) {
        return button->currentFrame() == data.buttonFrame && !button->sizedByTitle();
    });
    return model == buttons_.end() ? nullptr : model->get();
}

void PopMenuContenDisplay::build(const PopButtonData& data, double y, int depth)
{
    PopButton& button = createButton();
    button.setUp(data);
    button.setY(y);
    ButtonRow row(area_.width());
    row.add(button, {.ignoreFrame = data.ignoreButtonFrameOnLining});
    row.close();
    addChildAt(share(&button), depth);
}

void PopMenuContenDisplay::buildNear()
{
    off(Event::ENTER_FRAME, this, &PopMenuContenDisplay::buildNear);
    // Off the stage nothing comes into view; its return calls this again.
    if (!stage())
        return;
    while (!waiting_.empty() && PopButton::inReach(localToGlobal({0, waiting_.front().top}).y() - builtAhead)) {
        // After the last button built, beneath anything laid over the buttons.
        build(waiting_.front().data, waiting_.front().y, childIndex(buttons_.back().get()) + 1);
        waiting_.pop_front();
    }
    // The rest comes near as the list scrolls or the window grows, which are changes on the screen.
    if (!waiting_.empty())
        Stage::instance().followChanges({this, &PopMenuContenDisplay::wakeToBuild});
}

void PopMenuContenDisplay::wakeToBuild()
{
    if (!waiting_.empty() && stage())
        on(Event::ENTER_FRAME, this, &PopMenuContenDisplay::buildNear);
}

double PopMenuContenDisplay::addedHeight() const
{
    return sharedExtraHeight + localHeight_;
}

std::optional<double> PopMenuContenDisplay::firstLineMiddle() const
{
    if (!textInSpan_ || mainText_->numLines() == 0 || mainText_->text().isEmpty())
        return std::nullopt;
    const TextLine& first = mainText_->line(0);
    return mainText_->y() + first.y + (first.ascent + first.descent) / 2;
}

double PopMenuContenDisplay::unusedHeight() const
{
    if (fillRoom_)
        return 0;
    return area_.height() + addedHeight() - std::min(contentHeight_, viewHeight_);
}

/// Takes the pointer, so that a drag anywhere in the column scrolls it.
void PopMenuContenDisplay::drawExtent(double height)
{
    graphics().clear();
    graphics().fillRect({-area_.width() / 2, 0, area_.width(), height}, Qt::transparent);
}

void PopMenuContenDisplay::startScroller(bool resetScroll)
{
    const bool fits = contentHeight_ <= viewHeight_ + scrollTolerance;
    const double extent = fits ? contentHeight_ : contentHeight_ + viewHeight_ / 2;
    drawExtent(extent);

    const double offset = y() - area_.y();
    const QRectF view(area_.topLeft(), QSizeF(area_.width(), viewHeight_));
    scroller_ = make<ScrollZK>(
        this, view,
        ScrollOptions{.targetArea = QRectF(-area_.width() / 2, 0, area_.width(), extent), .activeEffect = resetScroll});
    if (!resetScroll)
        scroller_->setPose(NaN, offset);
    lockWhenShort();
}

double PopMenuContenDisplay::viewFor(double view) const
{
    if (contentHeight_ <= view + scrollTolerance)
        return view;
    view = std::min(contentHeight_, view + room_);
    if (contentHeight_ <= view + scrollTolerance)
        return view;
    // A view that ended between two rows would look like the end of the list: it ends in the last row whose upper
    // part it can show, unless that took away more than a third of it.
    for (const auto& [top, bottom] : buttonSpans_ | std::views::reverse) {
        const double end = top + (bottom - top) * shownPartOfTheLastRow;
        if (end <= view)
            return end >= view * 2 / 3 ? end : view;
    }
    return view;
}

void PopMenuContenDisplay::updateScrollheight()
{
    viewHeight_ = viewFor(marker_->height() + addedHeight());
    // Content that now shows whole needs no free room below it.
    if (contentHeight_ <= viewHeight_ + scrollTolerance)
        drawExtent(contentHeight_);

    const QRectF view(area_.topLeft(), QSizeF(area_.width(), viewHeight_));
    scroller_ = make<ScrollZK>(this, view,
                               ScrollOptions{.targetArea = QRectF(-area_.width() / 2, 0, area_.width(), spacing),
                                             .freeScrollOnTarget_TD = true});
    lockWhenShort();
}

void PopMenuContenDisplay::lockWhenShort()
{
    if (height() <= viewHeight_ + scrollTolerance) {
        scroller_->reset();
        scroller_->lock();
    }
}

PopFieldInterface* PopMenuContenDisplay::fieldTitled(const QString& title) const
{
    const auto found = std::ranges::find(fields_, title, &PopFieldInterface::title);
    return found == fields_.end() ? nullptr : found->get();
}

void PopMenuContenDisplay::update(const PopMenuFields& fields)
{
    for (const PopFieldData& data : fields.entries) {
        if (PopFieldInterface* row = fieldTitled(data.tagName))
            row->update(dynamic_cast<PopFieldDate*>(row) ? Value(data.fieldDefaultDate) : Value(data.fieldDefault));
    }
}

Value PopMenuContenDisplay::getFieldValue(const QString& title) const
{
    const PopFieldInterface* row = fieldTitled(title);
    return row ? row->data() : Value();
}

void PopMenuContenDisplay::buttonTapped(Event& click)
{
    choose(*click.currentTargetAs<PopButton>());
}

void PopMenuContenDisplay::chooseButtonTitled(const QString& title)
{
    const auto button = std::ranges::find(buttons_, title, [](const auto& shown) { return shown->title; });
    if (button != buttons_.end()) {
        choose(**button);
        return;
    }
    const auto waiting = std::ranges::find(waiting_, title, [](const Waiting& entry) { return entry.data.title; });
    if (waiting != waiting_.end())
        dispatch(PopMenuEvent(PopMenuEvent::POP_BUTTON_SELECTED, waiting->data.id, values(), waiting->data.title));
}

Record PopMenuContenDisplay::values() const
{
    Record values;
    for (const auto& row : fields_)
        values.set(row->title(), row->data());
    return values;
}

void PopMenuContenDisplay::choose(const PopButton& button)
{
    dispatch(PopMenuEvent(PopMenuEvent::POP_BUTTON_SELECTED, button.ID, values(), button.title));
}

void PopMenuContenDisplay::fieldTapped(Event& click)
{
    const auto* row = click.currentTargetAs<PopField>();
    const Record value{{row->title(), row->data()}};
    dispatch(PopMenuEvent(PopMenuEvent::FIELD_SELECTED, row->title(), value, row->title(), true));
}

} // namespace orvanta
