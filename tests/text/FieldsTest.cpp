/*
 * Checks how text is written into fields and how fields are edited, judged by what the stage then
 * shows. One fixture has TextPutter write into a field and compares scales, child counts and
 * pixels. The other sets up FarsiInputCorrection on a line and an area, drives them with taps and
 * keys, and compares the stored value, the editor's text and the displayed copy. Both build new
 * art for each test, and their members depend on the order in which they are declared.
 */
#include "platform/display/Bitmap.h"
#include "support/Test.h"
#include "text/FarsiInputCorrection.h"
#include "text/TextPutter.h"
#include "text/UnicodeStatic.h"
#include "text/ZKTextField.h"

#include <QApplication>

namespace orvanta::test {
namespace {

using testing::ElementsAre;

const QString longTitle = "درخواست تأمین اعتبار سه ماهه چهارم برای طرح آبرسانی";

class Placing : public StageTest {
protected:
    // Must stay above the field, which is looked up in it. The field itself lies at 0, 0 in this
    // holder and measures 300 by 60.
    Clip& holder = showArt("<text name='field' holder='holder' x='50' w='300' h='60'/>").part<Clip>("holder");
    TextField* field = TextPutter(&holder).txt;
};

TEST_F(Placing, ALineShrinksToFitAndRecovers)
{
    TextPutter::OnButton(field, longTitle, {.arabic = true, .replaceWithBitmap = true});
    const double shrunk = field->scaleX();
    // A scale below a half means that the title would need more than 600 units at full size. The
    // width still reads 300, since it is measured after scaling, and the centre at 30 is the
    // middle of the 60 high place.
    EXPECT_LT(shrunk, 0.5);
    EXPECT_DOUBLE_EQ(field->width(), 300);
    EXPECT_DOUBLE_EQ(field->boundsInParent().center().y(), 30);
    EXPECT_TRUE(shows(longTitle));

    TextPutter::OnButton(field, longTitle, {.arabic = true, .replaceWithBitmap = true, .splitTheExtraText = true});
    EXPECT_TRUE(field->text().startsWith("..."));
    // Cutting the text leaves less to fit, so the letters shrink less than before.
    EXPECT_GT(field->scaleX(), shrunk);
    EXPECT_EQ(holder.numChildren(), 2);
    EXPECT_FALSE(field->visible());

    // Without a picture the field itself must come back: visible bounds at full size, and the
    // bitmap of the former call gone from the holder.
    TextPutter::OnButton(field, "12", {.arabicNumber = true});
    EXPECT_EQ(field->text(), "۱۲");
    EXPECT_EQ(field->boundsInParent(), QRectF(0, 0, 300, 60));
    EXPECT_EQ(holder.numChildren(), 1);
}

TEST_F(Placing, ALineThatWouldShrinkPastReadingIsCutInstead)
{
    const double letters = field->defaultTextFormat().size;
    // The first text is one word of 5000 letters with no place to break; the second can be cut
    // between words. Both must end up cut, whether or not splitting was asked for.
    for (const QString& unit : {QStringLiteral("گزارش"), QStringLiteral("گزارش ")}) {
        for (const bool split : {false, true}) {
            SCOPED_TRACE((unit.endsWith(u' ') ? "words, " : "one word, ") + std::to_string(split));
            TextPutter::OnButton(field, unit.repeated(1000),
                                 {.arabic = true, .replaceWithBitmap = true, .splitTheExtraText = split});
            // The scale times the format's size is the size at which letters appear. Letters of
            // 40, for example, may not be scaled below 0.25.
            EXPECT_GE(field->scaleX() * letters, 10);
            EXPECT_LE(field->boundsInParent().width(), 300.5);
            EXPECT_TRUE(field->text().contains(u"..."));
            EXPECT_TRUE(shows(unit.repeated(3)));
        }
    }
    TextPutter::OnButton(field, std::nullopt, {.splitTheExtraText = true});
    EXPECT_EQ(field->text(), "");
}

TEST_F(Placing, APictureSurvivesATripOffTheStage)
{
    TextPutter::OnButton(field, "سلام", {.arabic = true, .replaceWithBitmap = true});
    const QImage before = picture();
    // Holds the clip while no parent does; the parent is noted before the removal because the clip
    // has none afterwards.
    const auto kept = share(&holder);
    Container* parent = holder.parent();
    holder.removeFromParent();
    tick();
    parent->addChild(kept);
    EXPECT_EQ(picture(), before);
}

TEST_F(Placing, APictureKeepsOnlyThePixelsOfItsLineAndTheTextStaysWhereItWas)
{
    TextPutter::OnButton(field, "سلام", {.arabic = true});
    // Measured while the field draws its own text, as the reference for the picture that replaces
    // it.
    const QRectF written = areaOf("سلام");
    TextPutter::OnButton(field, "سلام", {.arabic = true, .replaceWithBitmap = true});
    EXPECT_EQ(areaOf("سلام"), written);
    // At twice the units, in a field of 300 by 60.
    const QSize kept = find<Bitmap>().bitmapData()->rect().size();
    // A picture of the whole field would take 600 by 120 pixels; this one may take only the text's
    // width with a small margin, and less than the full height.
    EXPECT_LT(kept.width(), 2 * (field->textWidth() + 10));
    EXPECT_LT(kept.height(), 2 * field->height());
}

TEST_F(Placing, ALinePicturedAgainSharesTheEarlierPixelsUntilTheyAreChanged)
{
    const auto write = [&](const QString& text) {
        TextPutter::OnButton(field, text, {.arabic = true, .replaceWithBitmap = true});
        return find<Bitmap>().bitmapData();
    };
    const SharedBitmapData first = write("سلام");
    const QImage shown = picture();
    const SharedBitmapData again = write("سلام");
    // QImage shares its pixels between copies, so equal addresses mean one buffer and not merely
    // equal content. The first result is still held here, so its address cannot have been given to
    // a new buffer.
    EXPECT_EQ(again->image().constBits(), first->image().constBits()) << "a list built again pictures its lines once";
    EXPECT_EQ(picture(), shown);
    EXPECT_NE(write("سلام!")->image().constBits(), first->image().constBits());

    // Pixels that one holder changed or let go of are nobody else's.
    first->dispose();
    EXPECT_NE(write("سلام")->image().constBits(), first->image().constBits());
    EXPECT_EQ(picture(), shown);
}

TEST_F(Placing, AnAreaCapturedAgainSharesTheEarlierStripsWhileItsHolderDrawsNothingElse)
{
    const QString lines = "گیرنده ای یافت نشد.\nنام گیرنده را وارد کنید.";
    // The area calls in this test need a field that breaks lines; the fixture's field starts as a
    // single line.
    field->setMultiline(true);
    const auto write = [&](const QString& text) {
        TextPutter::onTextArea(field, text, {.arabic = true, .replaceWithBitmap = true});
        return find<Bitmap>().bitmapData();
    };
    const SharedBitmapData first = write(lines);
    const QImage shown = picture();
    const SharedBitmapData again = write(lines);
    EXPECT_EQ(again->image().constBits(), first->image().constBits()) << "a page built again draws its rows once";
    EXPECT_EQ(picture(), shown);
    EXPECT_NE(write(lines + "!")->image().constBits(), first->image().constBits());
    const QColor color = field->textColor();
    // The text is the same but its colour is not, so the earlier strips must not be reused. The
    // colour is put back afterwards, so that the next comparison differs by the disposal alone.
    field->setTextColor(Qt::red);
    EXPECT_NE(write(lines)->image().constBits(), first->image().constBits());
    field->setTextColor(color);

    // Pixels that one holder changed or let go of are nobody else's.
    first->dispose();
    // Becomes the reference for the checks below, as the first pixels have been given up.
    const SharedBitmapData anew = write(lines);
    EXPECT_NE(anew->image().constBits(), first->image().constBits());
    EXPECT_EQ(picture(), shown);

    // A clear area that only takes presses draws nothing; what else the holder shows is in its strips.
    holder.graphics().fillRect(QRectF(0, 0, 300, 60), Qt::transparent);
    EXPECT_EQ(write(lines)->image().constBits(), anew->image().constBits());
    holder.graphics().fillRect(QRectF(0, 0, 10, 10), Qt::blue);
    EXPECT_NE(write(lines)->image().constBits(), anew->image().constBits());
}

TEST_F(Placing, AnAreaAndALineTakeAwayWhatTheOtherLeftInTheFieldsPlace)
{
    const QString line = "لطفاً کمی صبر کنید";
    const QString lines = "گیرنده ای یافت نشد.\nنام گیرنده را وارد کنید.";
    TextPutter::OnButton(field, line, {.arabic = true, .replaceWithBitmap = true});
    // The kind of field is switched along with the kind of call, back and forth, so each writer
    // finds the picture that the other one left.
    field->setMultiline(true);
    TextPutter::onTextArea(field, lines, {.arabic = true, .replaceWithBitmap = true});
    EXPECT_TRUE(shows(lines));
    EXPECT_FALSE(shows(line));
    field->setMultiline(false);
    TextPutter::OnButton(field, line, {.arabic = true, .replaceWithBitmap = true});
    EXPECT_TRUE(shows(line));
    EXPECT_FALSE(shows(u"نام گیرنده"));
    // The field and one picture: a leftover from either writer would make it three.
    EXPECT_EQ(holder.numChildren(), 2);
}

TEST_F(Placing, AnAreaGrowsAndAStaticOneDoesNot)
{
    TextPutter::onStaticArea(field, longTitle, {.arabic = true, .replaceWithBitmap = true});
    // These results are static and belong to the latest call, so they are read before anything
    // else is written. The title wraps to more than two lines, yet the field keeps its 60.
    EXPECT_GT(TextPutter::lastInfo_numLines, 2);
    EXPECT_EQ(field->height(), 60);
    TextPutter::onStaticArea(field, std::nullopt);

    TextPutter::onTextArea(field, "a\nb\nc\n\n", {.VerticalAlign_verticalHeight = 400});
    const TextLine line = field->line(0);
    // The five lines are a, b, c and two empty ones. The real height leaves out the empty lines at
    // the end and so counts three, while the field's own height follows the whole text.
    EXPECT_EQ(TextPutter::lastInfo_numLines, 5);
    EXPECT_DOUBLE_EQ(TextPutter::lastInfo_realTextHeight, 3 * line.height());
    EXPECT_DOUBLE_EQ(field->height(), field->textHeight() + 20);
    EXPECT_DOUBLE_EQ(find<Bitmap>().y(), (400 - 3 * line.height()) / 2 - line.descent);

    TextPutter::onTextArea(field, (longTitle + ' ').repeated(2000), {.arabic = true, .replaceWithBitmap = true});
    EXPECT_TRUE(field->visible()) << "A huge text is not worth its pictures";
    EXPECT_EQ(holder.numChildren(), 1);
}

TEST_F(Placing, AFieldWrittenOneWayAndThenAnotherShowsOnlyItsLastPicture)
{
    // As a dialog's heading goes from one line to two, when a list finds nothing, and back.
    const QString one = "نام گیرنده را وارد کنید.";
    const QString two = "گیرنده‌ای یافت نشد.\n" + one;
    // With three ways of writing there are six changes from one to another, and this order goes
    // through each of them once: line to area, area to line, line to static, static to area, area
    // to static, static to line.
    const std::vector<std::pair<const char*, std::function<void()>>> steps{
        {"line", [&] { TextPutter::OnButton(field, one, {.arabic = true, .replaceWithBitmap = true}); }},
        {"area", [&] { TextPutter::onTextArea(field, two, {.arabic = true, .replaceWithBitmap = true}); }},
        {"line", [&] { TextPutter::OnButton(field, one, {.arabic = true, .replaceWithBitmap = true}); }},
        {"static", [&] { TextPutter::onStaticArea(field, two, {.arabic = true, .replaceWithBitmap = true}); }},
        {"area", [&] { TextPutter::onTextArea(field, two, {.arabic = true, .replaceWithBitmap = true}); }},
        {"static", [&] { TextPutter::onStaticArea(field, one, {.arabic = true, .replaceWithBitmap = true}); }},
        {"line", [&] { TextPutter::OnButton(field, one, {.arabic = true, .replaceWithBitmap = true}); }},
    };
    for (std::size_t step = 0; step < steps.size(); ++step) {
        SCOPED_TRACE(std::to_string(step) + ", " + steps[step].first);
        steps[step].second();
        EXPECT_EQ(holder.numChildren(), 2) << "the field and the one picture of its text";
        EXPECT_FALSE(field->visible());
    }
}

TEST_F(Placing, LinksInTheServersTextAreColouredAndOpen)
{
    TextPutter::onTextArea(
        field, "<p>نشانی www.a.ir</p>",
        {.arabic = true, .convertSerevHTML = true, .linksColor = Qt::blue, .generateLinksForURLs = true});
    // The address comes last in the source but first in the field, because the text is stored in
    // the order in which it is seen from the left. It takes the characters 0 to 7, a space is at
    // 8, and 9 belongs to the Persian word, which keeps the field's colour.
    EXPECT_TRUE(field->text().startsWith("www.a.ir "));
    EXPECT_EQ(field->textFormat(0).color, QColor(Qt::blue));
    EXPECT_EQ(field->textFormat(9).color, field->textColor());
    // Taps the middle of the second letter of the address. The sandbox's opener records the URL
    // instead of opening it, with the scheme that the text did not have.
    tap(field->localToGlobal(field->charBoundaries(1)->center()));
    EXPECT_THAT(Sandbox::openedUrls(), ElementsAre(QUrl("http://www.a.ir")));
}

TEST(ZKTextField, IsEmptyAndOneLineHigh)
{
    const auto field = make<ZKTextField>();
    EXPECT_EQ(field->text(), "");
    field->setText("1");
    EXPECT_EQ(field->textFormat(), (TextFormat{.size = 20, .align = TextAlign::Center}));
    EXPECT_EQ(field->height(), field->textHeight());
}

// Puts a line and an area on a white ground, so that dark pixels come from text, a caret or what a
// test adds.
class Input : public StageTest {
protected:
    // Zero stops the caret from blinking; otherwise a picture would depend on the moment at which
    // it was taken.
    Input() { QApplication::setCursorFlashTime(0); }

    // Notes events as the field's name and the event's type, such as "line change", in the order
    // in which they come. The field is held by reference and must outlive its listener.
    void record(TextField& field)
    {
        for (const EventType type : {Event::CHANGE, Event::CLOSE})
            field.on(type, &listener,
                     [this, &field](Event& event) { heard << field.name() + ' ' + event.type().c_str(); });
    }
    // Below both fields, of which the lower one ends at 707, so the tap ends an open edit.
    void tapOutside() { tap(900, 1300); }
    // Relies on the copy being the form's last child. With both fields set up, that is the copy of
    // the one set up last. The cast throws if something else lies there.
    TextField& displayCopy() { return dynamic_cast<TextField&>(*form.children().back()); }
    QWidget* editor() { return window().focusWidget(); }

    /// The window's pixels that hold dark ink.
    QRect ink()
    {
        const QImage image = picture();
        // Starts as a null rectangle and grows by one pixel at a time, so it stays null when
        // nothing dark is found. Callers use that to tell that no text shows.
        QRect box;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qGray(image.pixel(x, y)) < 150)
                    box |= QRect(x, y, 1, 1);
            }
        }
        return box;
    }

    Clip& form = showArt("<rect x='-far' y='-far' w='2*far' h='2*far' fill='white'/>"
                         "<text name='line' x='101' y='103' w='800' h='90' color='black'/>"
                         "<text name='area' x='101' y='307' w='800' h='400' multiline='true' leading='6'/>");
    TextField& line = form.part<TextField>("line");
    TextField& area = form.part<TextField>("area");
    Object listener;
    QStringList heard;
};

TEST_F(Input, AMultiLineValueSurvivesReopening)
{
    FarsiInputCorrection::setUp(&area);
    tap(area);
    type(u"۱۴۰۲\nکی");
    // During the edit the value holds Latin digits and the Arabic forms of the two letters, while
    // the editor keeps what was typed. Closing turns the letters back into Persian ones but leaves
    // the digits Latin.
    EXPECT_EQ(area.text(), "1402\n\u0643\u064A");
    EXPECT_EQ(editorText(), "۱۴۰۲\nکی");
    // Each reopening converts the value for the editor and back again, so a conversion that is not
    // undone exactly, or a lost line break, would show after two rounds.
    for (int round = 0; round < 2; ++round) {
        tapOutside();
        tap(area);
    }
    tapOutside();
    EXPECT_EQ(area.text(), "1402\nکی");
    EXPECT_EQ(displayCopy().text(), "1402\n" + UnicodeStatic::convert("کی"));
}

TEST_F(Input, ReturnCommitsALineAndCallsBackAfterwards)
{
    record(line);
    FarsiInputCorrection::setUp(
        &line, {.correctingArabicNumbers = false,
                .controllStageChangesTo = false,
                .onDoneFunction = {&listener, [this](TextField& field) { heard << "done " + field.text(); }}});
    FarsiInputCorrection::setUp(&area);
    // Opens the editor without a tap, as an owner would.
    line.dispatch(FarsiInputCorrection::FOCUS_IN);
    type(u"۴۵\n");
    // Gives a callback that comes later than the key its chance to run before the list is
    // compared.
    tick();
    EXPECT_THAT(heard, ElementsAre("line change", "line close", "done ۴۵"));

    heard.clear();
    tap(line);
    // Moving on to another field closes the line and reports a change even though nothing was
    // typed, but there is no "done" entry: that one belongs to Return.
    area.dispatch(FarsiInputCorrection::FOCUS_IN);
    type(u"a");
    EXPECT_THAT(heard, ElementsAre("line change", "line close"));
    EXPECT_EQ(area.text(), "a");
}

TEST_F(Input, EnteringByKeySelectsTheValueAndATapPutsTheCaretAfterIt)
{
    line.setText("old");
    line.setDisplayAsPassword(true);
    FarsiInputCorrection::setUp(&line);
    // The old value is selected on entry, so typing replaces it. The tap further down selects
    // nothing and sets the caret at the end, so "er" is added to "new".
    line.dispatch(FarsiInputCorrection::FOCUS_BY_KEY);
    type(u"new\n");
    EXPECT_EQ(line.text(), "new");
    tap(line);
    type(u"er\n");
    EXPECT_EQ(line.text(), "newer");
}

TEST_F(Input, AHintIsPaleAndNoValue)
{
    line.setText("yyyy");
    // The text that the field has at this moment becomes the hint, and the value is emptied, so an
    // owner that reads the field never takes the hint for input.
    FarsiInputCorrection::setUp(&line, {.clearAfterClicked = true});
    EXPECT_EQ(line.text(), "");
    EXPECT_EQ(displayCopy().text(), "yyyy");
    EXPECT_EQ(displayCopy().textFormat().color, rgb(0x7F7F7F));
    tap(line);
    type(u"14\n");
    EXPECT_EQ(displayCopy().text(), "14");
    EXPECT_EQ(displayCopy().textFormat().color, QColor(Qt::black));
}

TEST_F(Input, AChangeFromOutsideReachesTheOpenEditorButTypingKeepsItsCaret)
{
    FarsiInputCorrection::setUp(&line);
    tap(line);
    line.setText("ab");
    // Announces the new text to the open editor. That "c" then lands after "ab" shows that the
    // caret went to the end.
    line.dispatch(Event::CHANGE);
    type(u"c");
    pressKey(Qt::Key_Home);
    // Two characters, because the first causes a change of its own. If that change reset the
    // caret, the second would land at the end and give "کabc۱".
    type(u"ک۱");
    EXPECT_EQ(editorText(), "ک۱abc");
}

TEST_F(Input, TearingDownLeavesNothingBehind)
{
    const int children = form.numChildren();
    const Weak<FarsiInputCorrection> first = FarsiInputCorrection::setUp(&line);
    // A second set-up replaces the first: still only one child is added, and the weak reference to
    // the first must turn null.
    FarsiInputCorrection::setUp(&line);
    EXPECT_EQ(form.numChildren(), children + 1);
    tap(line);
    EXPECT_FALSE(first);

    // An owner may drop its form from within any event of the edit.
    line.on(Event::CHANGE, &listener, [this] { FarsiInputCorrection::clear(&line); });
    record(line);
    type(u"a");
    tapOutside();
    // The letter causes a change, in which the listener above clears the edit. No close follows
    // from the tap outside, as there is no edit left to close.
    EXPECT_THAT(heard, ElementsAre("line change"));
    EXPECT_EQ(form.numChildren(), children);
    EXPECT_EQ(line.alpha(), 1);
}

TEST_F(Input, AFieldOffTheStageIsSetUpEachTimeItIsAdded)
{
    // Keeps the form and its fields alive while they are off the stage.
    const auto kept = share(&form);
    form.removeFromParent();
    FarsiInputCorrection::setUp(&line);
    for (int round = 0; round < 2; ++round) {
        stage().addChild(kept);
        tap(line);
        type(u"a");
        // Leaves in the middle of an edit, without a tap outside. The letter must be in the value
        // all the same, and the next round adds its own after it.
        form.removeFromParent();
    }
    EXPECT_EQ(line.text(), "aa");
}

TEST_F(Input, ANativeOnlyViewHidesWhileCovered)
{
    area.setText("سلام");
    FarsiInputCorrection::setUp(&area, {.justShowNativeText = true, .editableNative = false});
    tick();
    EXPECT_FALSE(ink().isNull());
    Clip* cover = stage().add<Clip>();
    // The cover hides only what the stage draws beneath it. Ink that still showed there would come
    // from the native view, which has to hide by itself.
    cover->graphics().fillRect(area.stageBounds(), Qt::white);
    tick();
    EXPECT_TRUE(ink().isNull());
    cover->removeFromParent();
    tick();
    EXPECT_FALSE(ink().isNull());
}

TEST_F(Input, ScreensShowNoJumpWhenTheEditorOpens)
{
    const QString words = "پاسخ به درخواست اعتبار VPN آبرسانی";
    // The area gets six lines, five repeated and a last one without a line break.
    for (const auto& [field, value] : {std::pair(&line, words), {&area, (words + '\n').repeated(5) + words}}) {
        field->setText(value);
        FarsiInputCorrection::setUp(field);
        const QRect closed = ink();
        savePicture("input-" + field->name() + "-closed");
        tap(*field);
        savePicture("input-" + field->name() + "-open");
        // Taken before the editor becomes read-only, since the caret is gone after that.
        const QImage withCaret = picture();
        // A read-only editor draws no caret.
        editor()->setProperty("readOnly", true);
        const QRect open = ink();
        // The last letter's tail reaches beyond its advance, under the caret, which must not blank it.
        const QImage withoutCaret = picture();
        // Counts pixels that are dark without the caret but light with it, which are parts of
        // letters that the caret wiped out.
        int blanked = 0;
        for (int y = open.top(); y <= open.bottom(); ++y) {
            for (int x = open.left(); x <= open.right(); ++x)
                blanked += qGray(withoutCaret.pixel(x, y)) < 150 && qGray(withCaret.pixel(x, y)) >= 150;
        }
        EXPECT_EQ(blanked, 0);
        EXPECT_NEAR(open.right(), closed.right(), 2) << "The caret needs a pixel of its own";
        EXPECT_NEAR(open.top(), closed.top(), 1);
        EXPECT_NEAR(open.bottom(), closed.bottom(), 1);
        EXPECT_NEAR(open.left(), closed.left(), 3);
        // Removes the editor and the text, so that the ink measured for the next field is its own
        // alone.
        FarsiInputCorrection::clear(field);
        field->setText({});
    }
}

TEST_F(Input, ScreensShowTheCaretOfAnEmptyEditor)
{
    for (TextField* field : {&line, &area}) {
        FarsiInputCorrection::setUp(field);
        tap(*field);
        // With no text the caret is the only ink. It belongs at the right edge, where Persian
        // writing starts; the field's bounds are converted from stage units to window pixels to
        // compare them.
        EXPECT_NEAR(ink().right(), window().stageToWindow().mapRect(field->stageBounds()).right(), 4);
    }
}

TEST_F(Input, TheEditorFollowsItsFieldAndIsClippedByItsMask)
{
    const auto mask = make<Shape>();
    mask->graphics().fillRect({0, 200, 1024, 600}, Qt::black);
    form.setMask(mask);
    area.setText(QString("سلام\n").repeated(6));
    FarsiInputCorrection::setUp(&area);
    tap(area);
    const int top = ink().top();
    form.setY(100);
    tick();
    // A move of 100 stage units is multiplied by the window's scale: at 0.5 the ink moves by 50
    // pixels. The area then starts at 407, still inside the mask.
    EXPECT_NEAR(ink().top() - top, 100 * window().stageToWindow().m11(), 1);
    form.setY(-200);
    tick();
    // The area now starts at 107, above the mask's edge. That edge stays at 200 on the stage
    // although the form has moved, so no ink may appear higher.
    EXPECT_GE(ink().top(), window().stageToWindow().map(QPointF(0, 200)).y() - 1);
    // Takes the area to between -693 and -293, wholly outside the mask.
    form.setY(-1000);
    tick();
    EXPECT_TRUE(ink().isNull());
    type(u"a");
    EXPECT_TRUE(area.text().endsWith('a')) << "Scrolling out of sight does not end the edit";
}

} // namespace
} // namespace orvanta::test
