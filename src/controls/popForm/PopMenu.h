#pragma once

#include "controls/popForm/PopMenuContent.h"
#include "controls/popForm/PopMenuEvent.h"
#include "platform/display/Clip.h"
#include "platform/events/Clock.h"

namespace orvanta {

class PopButton;
class PopMenuContenDisplay;
class TextField;

/// A dialog window: closed on its first frame, open on its last. It shows one dialog at a time; opening another
/// replaces it, and the replaced one never answers. A dialog answers at most once.
class PopMenu : public Clip {
public:
    PopMenu();
    ~PopMenu() override;
    PopMenu(const PopMenu&) = delete;
    PopMenu& operator=(const PopMenu&) = delete;

    /// Every pop-up there is, on the stage or off it, in no particular order: cheaper to go through than the tree.
    static const std::vector<PopMenu*>& all();

    /// The title, or id, of the button that the back key and a tap beside the dialog choose.
    static void backEnable(const QString& title);
    /// A dialog with a button of one of these titles shows its cancel button, which chooses that button. So does a
    /// dialog whose inner object holds a shown button of such a title, which it then taps.
    static void staticCanselEnabled(const QStringList& titles);
    /// Whether a button of that title leaves its dialog, as back does.
    static bool leavesDialog(const QString& title);

    /// The pop-up that was built last, and the operations on it.
    static PopMenu* last();
    static void popUp(const QString& title = {}, PopMenuTypes type = {}, const PopMenuContent& content = {},
                      qint64 closeOnTime = 0);
    static void closeLast();
    static bool isOpen();

    /// Opens the dialog. Unless 0, `closeOnTime` closes it without an answer after that many milliseconds.
    /// The pop-up is already closing when `onButtonSelects` runs, which may open the next dialog.
    void popUp2(const QString& title = {}, PopMenuTypes type = {}, const PopMenuContent& content = {},
                qint64 closeOnTime = 0, PopAnswer onButtonSelects = {});
    /// Starts closing, without an answer.
    void close();
    /// The back key goes to the first open pop-up in a queue, whose end each joins when it is built, or again here.
    void queueForKeys();

    /// From opening until closing starts.
    bool show = false;
    PopMenuContenDisplay* myContent = nullptr;
    PopMenuDispatcher popDispatcher;

protected:
    void init() override;

    /// Makes a card end where the content does, and keeps its dialog centred. `growth` is room beyond the drawn one.
    void fitCard(double growth = 0);
    void setCard(Clip* card);

private:
    void showHeading(const QString& title, PopMenuTypes type);
    /// A dialog without a title gives its heading's line to its content.
    void riseIntoHeading(bool untitled);
    void findCancelAnswer();
    PopButton* innerBackButton() const;
    void animate();
    void finishClosing();
    void checkKey(KeyboardEvent& key);
    void chooseBack();
    void cancel();
    void answer(const PopMenuEvent& choice);

    Clip* dialog_ = nullptr;
    Clip* card_ = nullptr;
    Clip* background_ = nullptr;
    Clip* icon_ = nullptr;
    Clip* cancelButton_ = nullptr;
    TextField* title_ = nullptr;
    /// The heading's place for one line, as drawn.
    std::optional<QRectF> titleLine_;
    /// Between the kind icon and the close mark, in the column's units: where the text of a dialog without a title
    /// stands.
    std::optional<std::pair<double, double>> besideIcon_;
    /// The column's place as drawn, and how far it has risen into the heading.
    std::optional<double> columnY_;
    double headingRoom_ = 0;
    double drawnCardHeight_ = 0;
    double minBackgroundHeight_ = 0;

    PopEntries buttonList_;
    PopAnswer onButtonSelects_;
    std::optional<PopMenuEvent> cancelAnswer_;
    /// The back button of an inner object, which the cancel button taps when the dialog has no entry it could choose.
    Weak<DisplayObject> innerBack_;
    Timer closeTimer_;
};

} // namespace orvanta
