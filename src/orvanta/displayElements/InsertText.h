#pragma once

#include "platform/display/Clip.h"
#include "platform/text/TextField.h"
#include "platform/values/Value.h"

#include <initializer_list>

namespace orvanta {

class FarsiInputCorrection;
class ScrollZK;

struct RowOptions {
    bool editable = false;
    /// For the left edge, from the left. The row adopts them; each has its origin at its top left corner.
    std::vector<DisplayObject*> buttons = {};
    /// A long read-only text scrolls inside its box; otherwise the row grows with it.
    bool enableContentScroll = true;
    bool hideAtFirst = false;
    /// For the right edge, from the right.
    std::vector<DisplayObject*> rightButtons = {};
    /// An editable one-line row calls it when the return key ends an edit.
    Callback<> onReturn = {};
};

/// A row of a form: a title on the right and, beside it, a read-only text or an input. It can fold away.
/// An editable row sends Event::CHANGE whenever its text changes.
class InsertText : public Clip {
public:
    void setUp(const OptionalText& title, const OptionalText& content, double W, const RowOptions& options = {});
    /// Lays the rows of one form out in two columns after their set-up: every title ends where the widest column of
    /// right buttons ends, and every text starts where the widest title ends.
    static void alignColumns(std::initializer_list<InsertText*> rows);
    /// Adds a margin above and below; call it before setUp().
    void acitavateMargine(double margineValue = 25);

    /// The last text set or typed, in logical order.
    const QString& text() const { return lastText_; }
    void setText(const OptionalText& text);
    /// Opens the input of an editable row.
    void activeKeyBoard();

    /// Bubbles from a row that begins to fold or unfold, before its first step.
    static constexpr EventType FOLDS = "FOLDS";

    void hide() { setHidden(true); }
    void show() { setHidden(false); }
    void switchView() { setHidden(!isHidden_); }
    /// Folded or folding.
    bool isHide() const { return isHidden_; }
    /// Follows the folding; forms stack their rows by it on every tick.
    double height() const override;

    /// A row that is listened to for presses no longer scrolls its content.
    void addListener(EventType type, const Listener& listener, ListenOptions options = {}) override;

    Clip* titleMC = nullptr;
    Clip* contentMC = nullptr;

protected:
    void init() override;

private:
    static constexpr int foldSteps = 10;

    double placeButtons(const std::vector<DisplayObject*>& buttons, bool fromRight);
    /// Places the title and the content beside a column of right buttons and a column of titles of these widths.
    void layOut(double rightColumn, double titleColumn);
    void setUpInput();
    void restartScroller();
    void fitToHeight();
    void takeTypedText();
    void setHidden(bool hidden);
    /// Folds on the ticks until the row has arrived.
    void wake();
    void stepFold();

    TextField* contentField_ = nullptr;
    DisplayObject* divider_ = nullptr;
    Clip* scrollContainer_ = nullptr;
    Weak<ScrollZK> scroller_;
    Weak<FarsiInputCorrection> editor_;
    Callback<> onReturn_;
    QString lastText_;
    QRectF contentBox_;
    double rowWidth_ = 0;
    /// What the left buttons, the right buttons and the title take of the row's width.
    double leftWidth_ = 0;
    double rightWidth_ = 0;
    double titleWidth_ = 0;
    double myHeight0_ = 0;
    double myHeight_ = 0;
    double oneLineHeight_ = 0;
    double margin_ = 0;
    /// 0 when folded.
    int foldStep_ = foldSteps;
    /// Once off the stage, it folds no more.
    bool unloaded_ = false;
    bool isHidden_ = false;
    bool input_ = false;
    bool contentScroll_ = true;
    bool scrollLocked_ = false;
};

} // namespace orvanta
