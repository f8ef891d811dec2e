#pragma once

#include "controls/popForm/PopMenuContent.h"
#include "platform/display/Clip.h"
#include "platform/text/TextFormat.h"

#include <deque>

namespace orvanta {

class PopButton;
class PopField;
class PopFieldInterface;
class ScrollZK;
class TextField;

/// The scrolling column of a pop-up, with its origin at the top centre. It lays a PopMenuContent out, and dispatches
/// PopMenuEvent::POP_BUTTON_SELECTED and PopMenuEvent::FIELD_SELECTED.
class PopMenuContenDisplay : public Clip {
public:
    /// Adds to the visible height of every column.
    static void addMoreHeight(double height);

    /// Replaces the content.
    void setUp(const PopMenuContent& content);
    /// Only clears.
    void setUp();
    /// Adds to this column's visible height, from the next setUp() or updateScrollheight().
    void localHeight(double height) { localHeight_ = height; }
    /// The most that the view may grow beyond its drawn and added heights for content that would otherwise scroll,
    /// from the next setUp() or updateScrollheight(): the room that the window has beyond the design area.
    void growInto(double room) { room_ = room; }
    /// Fixes the visible height for setUp(); the column is never scaled.
    void setHeight(double height) override { fixedViewHeight_ = height; }
    void updateScrollheight();
    /// How much less than the drawn and added heights the content shows.
    double unusedHeight() const;
    /// Puts the main text between these two x, in the column's units, from the next setUp(), where it needs no more
    /// lines than as drawn; none: as drawn.
    void setTextSpan(std::optional<std::pair<double, double>> span) { textSpan_ = span; }
    /// Whether the main text of the last setUp() stands in the span it was given.
    bool textInSpan() const { return textInSpan_; }
    /// The middle of the main text's first line, in the column's units; none without a main text in the span.
    std::optional<double> firstLineMiddle() const;

    /// Gives the rows new values, by title.
    void update(const PopMenuFields& fields);
    std::vector<std::shared_ptr<PopFieldInterface>> getFields() const { return fields_; }
    /// Null when no row has that title.
    Value getFieldValue(const QString& title) const;

    /// The content's inner object while it is shown.
    const DisplayObject* innerObject() const { return innerObject_.get(); }

    /// The height as drawn.
    double height0 = 0;

protected:
    void init() override;

private:
    /// These four give the y at which the next thing goes.
    double placeText(const PopMenuContent& content);
    double placeInnerObject(const std::shared_ptr<DisplayObject>& object, double top);
    double placeFields(const PopMenuFields& fields, double top);
    double placeButtons(const PopMenuContent& content, double top);
    std::shared_ptr<PopFieldInterface> createField(const PopFieldData& data);
    PopButton& createButton();
    /// Whether the entry may wait to be built until it comes near the view: a button alone in its row, whose look
    /// has been built already and keeps its size whatever the title.
    const PopButton* modelFor(const PopButtonData& data) const;
    /// Builds the waiting buttons that have come within reach of the view; while any wait, the next change on the
    /// screen looks again.
    void buildNear();
    void wakeToBuild();
    void build(const PopButtonData& data, double y, int depth);
    double addedHeight() const;
    /// The view's height for content of that drawn and added height: grown into the room, and for content that
    /// still scrolls cut through a row, so that part of it shows that the list goes on.
    double viewFor(double view) const;
    void drawExtent(double height);
    void startScroller(bool resetScroll);
    void lockWhenShort();
    PopFieldInterface* fieldTitled(const QString& title) const;
    void buttonTapped(Event& click);
    /// As a tap on the shown button of that title; nothing when there is none.
    void chooseButtonTitled(const QString& title);
    void choose(const PopButton& button);
    /// The fields' values, by title.
    Record values() const;
    void fieldTapped(Event& click);

    TextField* mainText_ = nullptr;
    Clip* marker_ = nullptr;
    PopField* fieldSample_ = nullptr;
    PopButton* buttonSample_ = nullptr;
    double minTextHeight_ = 0;
    /// The main text's left edge and width as drawn.
    double drawnTextX_ = 0;
    double drawnTextWidth_ = 0;
    std::optional<std::pair<double, double>> textSpan_;
    bool textInSpan_ = false;
    /// The visible area as drawn, in the parent's units.
    QRectF area_;
    double localHeight_ = 0;
    double room_ = 0;
    std::optional<double> fixedViewHeight_;
    bool fillRoom_ = false;

    double viewHeight_ = 0;
    double contentHeight_ = 0;
    /// The top and bottom of every button, in order: a view of content that scrolls ends in one of them.
    std::vector<std::pair<double, double>> buttonSpans_;
    std::shared_ptr<DisplayObject> innerObject_;
    std::vector<std::shared_ptr<PopFieldInterface>> fields_;
    std::vector<std::shared_ptr<PopButton>> buttons_;
    /// A button that is laid out but not yet built, far below the view. A long list opens at once.
    struct Waiting {
        PopButtonData data;
        /// The top and the origin.
        double top = 0;
        double y = 0;
    };
    /// In order from the top.
    std::deque<Waiting> waiting_;
    std::shared_ptr<ScrollZK> scroller_;
};

} // namespace orvanta
