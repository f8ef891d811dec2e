#pragma once

#include "platform/display/Window.h"
#include "support/Reading.h"
#include "support/Time.h"

namespace orvanta::test {

/// Uses the real window as a person does. Input enters where the window system's would, so it reaches native views too.
/// Points are in stage units. What cannot be done (nothing of that name, a covered button) throws.
class Driver {
public:
    /// The window is 600 x 800, or as ORVANTA_TEST_WINDOW (WIDTHxHEIGHT) says.
    Driver();
    ~Driver();

    static Stage& stage() { return Stage::instance(); }
    Window& window() { return window_; }

    /// The shown objects on the stage that are a T and have the name, bottom first. An empty name matches all;
    /// "a/b" is a b anywhere inside an a.
    template <class T = DisplayObject>
    static std::vector<T*> findAll(const QString& path = {})
    {
        std::vector<T*> matches;
        for (DisplayObject* object : shownObjects(path)) {
            if (T* match = dynamic_cast<T*>(object))
                matches.push_back(match);
        }
        return matches;
    }
    /// The top-most of those.
    template <class T = DisplayObject>
    static T& find(const QString& path = {})
    {
        const std::vector<T*> matches = findAll<T>(path);
        if (matches.empty())
            throwNotShown(path + " (" + typeid(T).name() + ')');
        return *matches.back();
    }
    static bool has(const QString& path) { return !findAll(path).empty(); }

    /// Every text drawn in the window, captured ones and those under a pop-up included, bottom first, in logical order.
    QStringList texts();
    /// Those of them that are drawn across an area of the stage.
    QStringList textsIn(const QRectF& area);
    /// Whether one of those contains the words; blanks and punctuation are ignored.
    bool shows(QAnyStringView words) { return locate(words).has_value(); }
    /// The top-most text that is the words, else the top-most that contains them.
    QRectF areaOf(QAnyStringView words);

    /// Each action ends with enough ticks for its transition to finish.
    void tap(QPointF point);
    /// At the middle of its visible part. Throws when a clip is covered there.
    void tap(double x, double y) { tap(QPointF(x, y)); }
    void tap(const DisplayObject& object);
    /// Where a tap on the object presses; throws as the tap would.
    static QPointF placeToTap(const DisplayObject& object);
    void tap(const QString& path) { tap(find(path)); }
    void tap(const char* path) { tap(find(path)); }
    /// At this x of the stage, half-way down the object.
    void tapAt(const DisplayObject& object, double x) { tap(QPointF(x, middleOf(object).y())); }
    /// Taps a text.
    void choose(QAnyStringView words) { tap(areaOf(words).center()); }

    /// Moves once a tick, and releases at once unless told to rest first, which leaves nothing to fling.
    void drag(QPointF from, QPointF to, int moveTicks = 12, int restTicks = 0);
    /// A horizontal drag, centred on the object, that ends at rest.
    void swipe(const DisplayObject& object, double distance);
    /// The single steps, with no time passing.
    void press(QPointF point);
    void moveTo(QPointF point);
    void release(QPointF point);
    void wheel(QPointF point, int notches, Qt::KeyboardModifiers modifiers = {});
    /// Two fingers side by side, whose distance changes.
    void pinch(QPointF centre, double fromDistance, double toDistance);

    /// Into the editor that has the focus; a line feed is the Return key.
    void type(QAnyStringView text);
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    /// Taps the object and replaces the text of the editor that opens.
    void fill(const DisplayObject& field, QAnyStringView text);
    /// The text of the editor that has the focus.
    QString editorText() const;

    void resize(int width, int height);
    /// The window with its native views.
    QImage picture();
    /// The colour of picture() at a point of the stage.
    QColor colorAt(QPointF point);
    /// Writes NAME-WIDTHxHEIGHT.png into the folder ORVANTA_SCREENS; without that variable it only paints.
    void savePicture(const QString& name);

    /// How long an action waits for what it set off.
    int ticksAfterAction = 45;

private:
    static std::vector<DisplayObject*> shownObjects(const QString& path);
    [[noreturn]] static void throwNotShown(const QString& what);
    static QPointF middleOf(const DisplayObject& object);
    std::vector<DrawnText> drawnTexts();
    std::optional<QRectF> locate(QAnyStringView words);
    QPoint inWindow(QPointF point) const { return window_.stageToWindow().map(point).toPoint(); }

    Window window_;
};

} // namespace orvanta::test
