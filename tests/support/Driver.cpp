/*
 * Operates the application through its window as a person would: points on the stage are converted
 * to window positions, and mouse, wheel, touch and key events are sent there. What is shown is
 * found either by a path of object names or by the words that are drawn. Most input methods let
 * some ticks pass after the event, ticksAfterAction in most cases, so that the next step meets the
 * result. Anything that cannot be found, reached or written is thrown as std::runtime_error with a
 * message that names it.
 */
#include "support/Driver.h"

#include "platform/display/Renderer.h"
#include "platform/events/InputEvents.h"
#include "platform/events/Turn.h"
#include "platform/text/TextField.h"

#include <QLineEdit>
#include <QTest>
#include <QTextEdit>
#include <QWindow>

namespace orvanta::test {

namespace {

QSize configuredSize()
{
    // "600x800" gives 600 from the part before the x and 800 from the rest.
    const QString size = qEnvironmentVariable("ORVANTA_TEST_WINDOW", "600x800");
    return {size.section(u'x', 0, 0).toInt(), size.section(u'x', 1).toInt()};
}

// Walks the tree depth first and lets a path skip levels: "list/row" finds each row at any depth
// below a list. Once "list" is matched, only "row" is looked for inside it; a container that does
// not match passes the whole path on. An empty part matches every name, and an empty path, which
// split() turns into one empty part, therefore matches all that is shown.
void collectShown(const Container& container, QStringList path, std::vector<DisplayObject*>& matches)
{
    for (const auto& child : container.children()) {
        // A hidden object takes its whole subtree out of the search. The qualified call asks
        // DisplayObject itself, whatever a derived class may override.
        if (!child->DisplayObject::visible())
            continue;
        const bool named = path.front().isEmpty() || child->name() == path.front();
        if (named && path.size() == 1)
            matches.push_back(child.get());
        // Runs for a matched object too, so an object of the same name inside it is also found.
        if (const auto* inner = dynamic_cast<const Container*>(child.get()))
            collectShown(*inner, named && path.size() > 1 ? path.mid(1) : path, matches);
    }
}

QString pathOf(const DisplayObject& object)
{
    return object.parent() ? pathOf(*object.parent()) + u'/' + object.name() : object.name();
}

// Being noreturn, it lets a function such as editorText() end with it instead of a return value.
[[noreturn]] void fail(const QString& message)
{
    throw std::runtime_error(message.toStdString());
}

} // namespace

Driver::Driver() : window_(configuredSize())
{
    window_.show();
    window_.activateWindow();
    // Activation and exposure come from the window system in its own time. Key events go to the
    // widget with the focus, so typing depends on this wait.
    waitInRealTime([this] { return window_.isActiveWindow() && window_.windowHandle()->isExposed(); });
}

Driver::~Driver()
{
    // The destructor's body runs before the members are destroyed, so the stage is emptied while
    // the window still exists.
    runTurn([] { stage().removeAllChildren(); });
}

std::vector<DisplayObject*> Driver::shownObjects(const QString& path)
{
    std::vector<DisplayObject*> matches;
    collectShown(stage(), path.split(u'/'), matches);
    return matches;
}

void Driver::throwNotShown(const QString& what)
{
    fail("Not shown: " + what);
}

std::vector<DrawnText> Driver::drawnTexts()
{
    std::vector<DrawnText> drawn;
    // The pixels are of no interest: painting into a single one is enough to have the renderer
    // list the texts it draws. The window's transform and clip are passed, so the areas are in
    // window coordinates and callers map them back to the stage.
    QImage unseen(1, 1, QImage::Format_RGB32);
    QPainter painter(&unseen);
    Renderer::paint(stage(), {.painter = &painter,
                              .transform = window_.stageToWindow(),
                              .clip = window_.rect(),
                              .unitScale = window_.stageToWindow().m11(),
                              .texts = &drawn});
    return drawn;
}

QStringList Driver::texts()
{
    QStringList texts;
    for (const DrawnText& drawn : drawnTexts())
        texts << (drawn.visualOrder ? unshaped(drawn.text) : drawn.text);
    return texts;
}

QStringList Driver::textsIn(const QRectF& area)
{
    const QTransform toStage = window_.stageToWindow().inverted();
    QStringList texts;
    for (const DrawnText& drawn : drawnTexts()) {
        // A text that only partly lies in the area counts as well.
        if (toStage.mapRect(drawn.area).intersects(area))
            texts << (drawn.visualOrder ? unshaped(drawn.text) : drawn.text);
    }
    return texts;
}

std::optional<QRectF> Driver::locate(QAnyStringView words)
{
    const QString wanted = gist(words.toString());
    // Every string contains the empty one, so without this check a search for mere punctuation
    // would match the first text at hand.
    if (wanted.isEmpty())
        fail("\"" + words.toString() + "\" has no letter or digit to look for");
    std::optional<QRectF> exact;
    std::optional<QRectF> partial;
    for (const DrawnText& drawn : drawnTexts()) {
        // Each hit replaces the one before, so the text drawn last wins. An exact hit is still
        // preferred to a partial one: a search for "Send" takes "Send" even if "Send all" is drawn
        // after it.
        if (const QString shown = gist(drawn); shown.contains(wanted))
            (shown == wanted ? exact : partial) = window_.stageToWindow().inverted().mapRect(drawn.area);
    }
    return exact ? exact : partial;
}

QRectF Driver::areaOf(QAnyStringView words)
{
    const std::optional<QRectF> area = locate(words);
    if (!area)
        throwNotShown('"' + words.toString() + "\" among: " + texts().join(" | "));
    return *area;
}

// Takes the middle of the part that can be seen, not of the whole object. With bounds from 700 to
// 900 and a view that ends at 800, the point lies at 750.
QPointF Driver::middleOf(const DisplayObject& object)
{
    const QRectF inView = stage().visibleArea();
    const QRectF area = object.stageBounds() & inView & object.stageClip().value_or(inView);
    if (!object.stage() || area.isEmpty())
        fail(pathOf(object) + " is off the screen");
    return area.center();
}

void Driver::tap(QPointF point)
{
    press(point);
    // The button stays down for two ticks, so the application lives through a moment of being
    // pressed before the release comes.
    tick(2);
    release(point);
    tick(ticksAfterAction);
}

void Driver::tap(const DisplayObject& object)
{
    tap(placeToTap(object));
}

QPointF Driver::placeToTap(const DisplayObject& object)
{
    const QPointF point = middleOf(object);
    // Asks beforehand who would receive the tap, so that an object covering the wanted one raises
    // an error instead of quietly taking the tap.
    const InteractiveObject& target = StageInput::targetAt(point);
    const auto* clip = dynamic_cast<const Container*>(&object);
    const auto* around = dynamic_cast<const Container*>(&target);
    // This check is for containers. The tap may go to something inside the object, or to a
    // container around it, provided the object itself is hit at that point. Any other receiver is
    // an error.
    if (clip && !clip->contains(&target) && !(around && around->contains(clip) && clip->hitTestPoint(point, true)))
        fail("A tap on " + pathOf(object) + " would go to " + pathOf(target));
    return point;
}

void Driver::drag(QPointF from, QPointF to, int moveTicks, int restTicks)
{
    press(from);
    for (int step = 1; step <= moveTicks; ++step) {
        tick();
        // The last step lands exactly on the end point: from 0 to 120 in 12 moves is 10 per tick.
        // The pointer then rests there for restTicks before the release.
        moveTo(from + (to - from) * step / moveTicks);
    }
    tick(restTicks);
    release(to);
    tick(ticksAfterAction);
}

void Driver::swipe(const DisplayObject& object, double distance)
{
    // The movement is centred on the object: a distance of -200 starts 100 to the right of its
    // middle and ends 100 to the left.
    const QPointF half(distance / 2, 0);
    drag(middleOf(object) - half, middleOf(object) + half, 12, 10);
}

void Driver::press(QPointF point)
{
    // The pointer arrives before the button goes down, as with a real mouse, so whatever reacts to
    // hovering has had its turn.
    moveTo(point);
    QTest::mousePress(window_.windowHandle(), Qt::LeftButton, {}, inWindow(point));
    settle();
}

void Driver::moveTo(QPointF point)
{
    QTest::mouseMove(window_.windowHandle(), inWindow(point));
    settle();
}

void Driver::release(QPointF point)
{
    QTest::mouseRelease(window_.windowHandle(), Qt::LeftButton, {}, inWindow(point));
    settle();
}

void Driver::wheel(QPointF point, int notches, Qt::KeyboardModifiers modifiers)
{
    moveTo(point);
    for (int notch = 0; notch < std::abs(notches); ++notch) {
        // One event per notch with a tick after each, instead of one large turn, so the content
        // can move on in between.
        const QPoint turn(0, (notches > 0 ? 1 : -1) * QWheelEvent::DefaultDeltasPerStep);
        QWheelEvent event(inWindow(point), window_.mapToGlobal(inWindow(point)), {}, turn, {}, modifiers,
                          Qt::NoScrollPhase, false);
        // Marks the event as coming from the window system, as that of a real wheel does.
        QSpontaneKeyEvent::setSpontaneous(&event);
        qApp->notify(window_.windowHandle(), &event);
        tick();
    }
    tick(ticksAfterAction);
}

void Driver::pinch(QPointF centre, double fromDistance, double toDistance)
{
    // Static, so that all pinches share one device instead of registering another each time.
    static QPointingDevice* const screen = QTest::createTouchDevice();
    constexpr int steps = 10;
    const auto finger = [&](int id, int step) {
        const double distance = std::lerp(fromDistance, toDistance, double(step) / steps);
        // The fingers lie left and right of the centre at half the distance each. From 100 to 200,
        // step 5 has a distance of 150 and puts them 75 to either side.
        return inWindow(centre + QPointF(id == 0 ? -distance / 2 : distance / 2, 0));
    };
    // The sequence is sent when the temporary object ends with its statement, so each touch()
    // statement below is one event. That is why finger 0 is named as stationary while finger 1
    // goes down.
    const auto touch = [&] { return QTest::touchEvent(window_.windowHandle(), screen); };

    touch().press(0, finger(0, 0));
    tick();
    touch().stationary(0).press(1, finger(1, 0));
    for (int step = 1; step <= steps; ++step) {
        tick();
        touch().move(0, finger(0, step)).move(1, finger(1, step));
    }
    tick(steps);
    touch().release(0, finger(0, steps)).release(1, finger(1, steps));
    tick(ticksAfterAction);
}

void Driver::type(QAnyStringView text)
{
    // Going by code points keeps a character beyond the first 65,536 in one key event instead of
    // two halves. For letters from A to Z the upper-case code is also Qt's key code.
    for (const char32_t character : text.toString().toUcs4()) {
        const Qt::Key key = character == U'\n' ? Qt::Key_Return : Qt::Key(QChar::toUpper(character));
        const QString typed = character == U'\n' ? QString("\r") : QString::fromUcs4(&character, 1);
        QTest::sendKeyEvent(QTest::Click, window_.windowHandle(), key, typed, {});
    }
    tick(2);
}

void Driver::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(window_.windowHandle(), key, modifiers);
    tick(ticksAfterAction);
}

void Driver::fill(const DisplayObject& field, QAnyStringView text)
{
    tap(field);
    // The tap has to come first, as the editor is known by its focus; if the tap opened none,
    // editorText() throws here.
    if (!editorText().isEmpty()) {
        QTest::keyClick(window_.windowHandle(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(window_.windowHandle(), Qt::Key_Delete);
    }
    type(text);
}

QString Driver::editorText() const
{
    if (const auto* line = qobject_cast<QLineEdit*>(window_.focusWidget()))
        return line->text();
    if (const auto* area = qobject_cast<QTextEdit*>(window_.focusWidget()))
        return area->toPlainText();
    fail("No editor has the focus");
}

void Driver::resize(int width, int height)
{
    window_.resize(width, height);
    settle();
    // The stage learns of the new size only after the window does, and positions computed before
    // that would be wrong.
    waitUntil([this] { return stage().screenSize() == window_.size(); });
    tick(ticksAfterAction);
}

QImage Driver::picture()
{
    settle();
    return window_.grab().toImage();
}

QColor Driver::colorAt(QPointF point)
{
    return picture().pixelColor(inWindow(point));
}

namespace {

// Button mode alone is not enough: without a click listener there must also be one for the mouse
// going down or up.
bool takesTaps(const DisplayObject& object)
{
    // A text field listens only for its links, and a scroller presses without being a button.
    if (dynamic_cast<const TextField*>(&object))
        return false;
    const auto* interactive = dynamic_cast<const InteractiveObject*>(&object);
    return object.hasListener(MouseEvent::CLICK) ||
           (interactive && interactive->buttonMode() &&
            (object.hasListener(MouseEvent::MOUSE_DOWN) || object.hasListener(MouseEvent::MOUSE_UP)));
}

/// The shown objects that take taps over less than a touch target, where no object around them takes them instead.
void collectSmallTargets(const Container& container, bool insideTarget, QStringList& found)
{
    // Half a unit of tolerance: 87.6 passes and 87.4 does not.
    constexpr double touch = 88 - 0.5;
    for (const auto& child : container.children()) {
        const auto* interactive = dynamic_cast<const InteractiveObject*>(child.get());
        // Skips the children too, so nothing inside an invisible, transparent or mouse-disabled
        // object is reported.
        if (!child->DisplayObject::visible() || child->alpha() <= 0.01 || (interactive && !interactive->mouseEnabled()))
            continue;
        // A copy for this child alone, so a large target excuses the small ones inside it but not
        // its siblings.
        bool inside = insideTarget;
        if (takesTaps(*child)) {
            const QRectF area = child->stageBounds();
            if (area.width() >= touch && area.height() >= touch)
                inside = true;
            else if (!insideTarget && !area.isEmpty())
                found << QString("%1 (%2 x %3)").arg(pathOf(*child)).arg(area.width()).arg(area.height());
        }
        if (const auto* inner = dynamic_cast<const Container*>(child.get()))
            collectSmallTargets(*inner, inside, found);
    }
}

} // namespace

void Driver::savePicture(const QString& name)
{
    const QImage image = picture();
    QStringList small;
    collectSmallTargets(stage(), false, small);
    // Checked before the folder is looked at, so the sizes are tested even when ORVANTA_SCREENS is
    // not set and no file is written.
    if (!small.isEmpty())
        fail("Smaller than a touch target in " + name + ":\n" + small.join('\n'));
    const QString folder = qEnvironmentVariable("ORVANTA_SCREENS");
    // In a window of 600 by 800, the name "inbox" becomes inbox-600x800.png, so pictures of
    // several sizes can share a folder.
    const QString file = QString("%1/%2-%3x%4.png").arg(folder, name).arg(window_.width()).arg(window_.height());
    if (!folder.isEmpty() && !(QDir().mkpath(folder) && image.save(file)))
        fail("Cannot write " + file);
}

} // namespace orvanta::test
