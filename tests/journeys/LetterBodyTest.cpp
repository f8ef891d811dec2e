/*
 * Shows a letter that is being written in the body editor and checks the extension and bytes it
 * turns back into, for typed text, a drawing over a template and a picked picture. The fixture
 * hands one shared letter to the editor and keeps it, so what an export or a visit elsewhere
 * writes is read straight from that letter's first body. A journey signs in, shows a letter, acts
 * on the pad or the buttons and then compares bytes. Bodies the editor cannot read must come out
 * exactly as they went in, and several journeys turn on that.
 */
#include "orvanta/pages/newMail/LetterBody.h"

#include "base/BitmapEffects.h"
#include "base/Constants.h"
#include "controls/Hints.h"
#include "controls/PopMenu2.h"
#include "controls/popForm/PopButton.h"
#include "journeys/Journey.h"
#include "media/drawPad/DrawPad.h"
#include "media/drawPad/Paper.h"
#include "media/textPad/TextPad.h"
#include "orvanta/pages/newMail/NewMailBody.h"
#include "platform/artwork/Theme.h"
#include "platform/storage/Files.h"
#include "service/webService/webCallers/DraftRequests.h"
#include "support/Samples.h"

namespace orvanta::test {

namespace {

using Letter = NewMailBody::Letter;

// Two digits make a byte, so "000161" is a text record of one byte: the count 0001, then 61 for
// "a".
QByteArray hex(const char* digits)
{
    return QByteArray::fromHex(digits);
}

// The sheet and the editor are built at the first show and reused by later ones, so a test that
// shows several letters also checks that nothing of the previous letter is left behind.
class LetterBodyEditor : public Journey {
protected:
    // With neither extension nor content the letter gets no body at all, which is how a test sees
    // the editor add one.
    static Letter letterOf(const QString& kind, const OptionalText& extension = {}, const Bytes& content = {})
    {
        auto letter = std::make_shared<LetterDetailModel>();
        letter->Letter->LetterDraftTypeKind = kind;
        if (extension || content) {
            auto body = std::make_shared<LetterBodyModel>();
            body->FileExtension = extension;
            body->FileImage = content;
            letter->Bodies.push_back(body);
        }
        return letter;
    }

    /// In the place of a page, below the bar.
    NewMailBody& show(const Letter& shown)
    {
        if (!body) {
            const QRectF area = Constants::pagesSize();
            sheet = make<Clip>();
            sheet->graphics().fillRect({QPointF(), area.size()}, Theme::color("surface"));
            sheet->setY(Theme::measure("topBar"));
            find<Clip>("page_manager_css").addChild(sheet);
            body = sheet->add<NewMailBody>();
            body->setUp(area);
        }
        // The editor and the fixture share one model, so changes made by an export are seen
        // through this member. A test that prepares the member first passes it in itself, and the
        // assignment then changes nothing.
        letter = shown;
        body->setUp2(letter);
        tick(30);
        return *body;
    }
    TextPad& pad() { return find<TextPad>(); }
    // Needs a letter with a body: either letterOf was given one or the editor has added it. On an
    // empty list front() is undefined.
    const LetterBodyModel& written() const { return *letter->Bodies.front(); }
    // A missing image reads as "(none)" and an empty one as no bytes, so a test can tell a body
    // never written from a picture that was deleted.
    QByteArray writtenBytes() const { return written().FileImage ? *written().FileImage : QByteArray("(none)"); }
    /// Leaves the page and comes back to it, as a visit to another page does.
    void leaveAndComeBack()
    {
        // The same sheet is taken out and put back with frames run in between, so the editor goes
        // through a removal and a return without being set up again.
        const auto keep = share(sheet.get());
        sheet->removeFromParent();
        tick(5);
        find<Clip>("page_manager_css").addChild(keep);
        tick(30);
    }
    // Null when the body has no image, so callers assert on the result before they read pixels.
    static SharedBitmapData decoded(const LetterBodyModel& body)
    {
        return body.FileImage ? BitmapData::decode(*body.FileImage) : nullptr;
    }
    // The expected size comes from the file the server sends for this template, not from a number
    // in the test, so the sample template can change without breaking the comparison.
    static QSize templateSize(int id)
    {
        const auto request = make<GetLetterTemplateFileReq>();
        bool done = false;
        request->on(Event::COMPLETE, request.get(), [&] { done = true; });
        request->load(id);
        waitUntil([&] { return done; });
        return QImage::fromData(*request->data).size();
    }

    std::shared_ptr<Clip> sheet;
    NewMailBody* body = nullptr;
    Letter letter;
};

} // namespace

TEST(LetterBodyRecord, TextIsCountedInTwoBytesAndLinesEndInLineFeeds)
{
    // The first record counts bytes, not letters: four Persian letters of two bytes, a line feed
    // and "ab" make 8 + 1 + 2 = 11, or 000B. In the last, both the pair \r\n and the lone \r
    // become one 0A, which leaves five bytes.
    const std::vector<std::pair<QString, QByteArray>> cases{
        {QString("سلام\nab"), hex("000BD8B3D984D8A7D9850A6162")},
        {"abc", hex("0003616263")},
        {"", hex("0000")},
        {"a\r\nb\rc", hex("0005610A620A63")},
    };
    for (const auto& [text, record] : cases) {
        EXPECT_EQ(LetterBody::textRecord(text), record) << qPrintable(text);
        // The reader must stop where the count says, so the word appended to the record may not
        // show up in the text.
        EXPECT_EQ(LetterBody::readTextRecord(record + "after"),
                  QString(text).replace("\r\n", "\n").replace('\r', '\n'));
    }
    // The count has two bytes and so ends at 0xFFFF. That many "a" just fit, one more does not,
    // and 0x8000 letters of two bytes come to 0x10000, one byte too many.
    const QString longest(LetterBody::maxTextBytes, u'a');
    EXPECT_EQ(LetterBody::textRecord(longest)->size(), 2 + 0xFFFF);
    EXPECT_EQ(LetterBody::textRecord(longest + 'a'), std::nullopt);
    EXPECT_EQ(LetterBody::textRecord(QString(0x8000, u'ب')), std::nullopt) << "two bytes a letter";

    // In turn: no count, half a count, a count of five with three bytes behind it, and C3 28,
    // which is not valid UTF-8.
    for (const char* unreadable : {"", "00", "0005616263", "0002C328"})
        EXPECT_EQ(LetterBody::readTextRecord(hex(unreadable)), std::nullopt) << unreadable;
}

TEST_F(LetterBodyEditor, ScreensOfTypedTextWrittenAsItsRecord)
{
    signIn();
    show(letterOf(Constants::LetterDraftTypeKinds_WebEditor));
    ASSERT_EQ(letter->Bodies.size(), 1U) << "a letter without a body gets one";
    // An untouched, empty pad still exports a record, the count zero, and not a missing image.
    EXPECT_TRUE(body->exportBody());
    EXPECT_EQ(writtenBytes(), hex("0000"));
    EXPECT_EQ(written().FileExtension, ".txt");

    tap(pad());
    type(u"سلام\nab");
    savePicture("body-text");
    EXPECT_TRUE(body->exportBody());
    EXPECT_EQ(writtenBytes(), hex("000BD8B3D984D8A7D9850A6162"));

    // No export is asked for after this letter, so the new record can only come from leaving the
    // page. Its count goes from 000B to 000C.
    type(u"c");
    leaveAndComeBack();
    EXPECT_EQ(writtenBytes(), hex("000CD8B3D984D8A7D9850A616263")) << "leaving writes what was typed";
    EXPECT_EQ(pad().text(), u"سلام\nabc") << "and coming back shows it";
}

TEST_F(LetterBodyEditor, ADraftOpensWithItsTextAndAnUnreadableBodyPassesUnchanged)
{
    signIn();
    show(letterOf(Constants::LetterDraftTypeKinds_WebEditor, ".txt", makeBytes(hex("0003616263"))));
    EXPECT_EQ(pad().text(), "abc");

    // None of these is a readable text record: another extension, a single byte where the count
    // needs two, and a count of 0x00FF = 255 with two bytes behind it. The pad shows nothing, yet
    // the export may not replace them with the record of an empty text.
    const std::vector<std::pair<QString, QByteArray>> others{
        {".docx", "PK\x03\x04 a document"}, {".txt", hex("61")}, {".txt", hex("00FF6162")}};
    for (const auto& [extension, content] : others) {
        show(letterOf(Constants::LetterDraftTypeKinds_WebEditor, extension, makeBytes(content)));
        EXPECT_EQ(pad().text(), "") << extension.toStdString();
        EXPECT_TRUE(body->exportBody());
        EXPECT_EQ(writtenBytes(), content);
        EXPECT_EQ(written().FileExtension, extension);
    }

    // The chooser changed the kind, and no page has been built for it.
    tap(pad());
    // The pad now holds text that would make a valid record. As the letter's kind no longer
    // matches the pad, the export succeeds without writing, and the bytes of the last letter shown
    // stay.
    type(u"x");
    letter->Letter->LetterDraftTypeKind = Constants::LetterDraftTypeKinds_Doodle;
    EXPECT_TRUE(body->exportBody());
    EXPECT_EQ(writtenBytes(), hex("00FF6162"));
}

TEST_F(LetterBodyEditor, ATooLongTextIsRefusedAndKept)
{
    signIn();
    show(letterOf(Constants::LetterDraftTypeKinds_WebEditor, ".txt", makeBytes(hex("000161"))));
    tap(pad());
    // 0x8000 letters of two bytes are 65536 bytes, one more than the count can hold. The export
    // returns false, the body keeps its earlier record and the pad keeps the long text for the
    // user to shorten.
    pad().setText(QString(0x8000, u'ب'));
    EXPECT_FALSE(body->exportBody());
    tick(5);
    EXPECT_TRUE(shows(text("letter_text_too_long")));
    EXPECT_EQ(writtenBytes(), hex("000161"));
    Hints::hideAll();
    tick(20);
    EXPECT_EQ(pad().text().size(), 0x8000);
}

TEST_F(LetterBodyEditor, ThePadGivesWayToAPopUp)
{
    signIn();
    show(letterOf(Constants::LetterDraftTypeKinds_WebEditor));
    const TextPad& shown = pad();
    Hints::show("یک پیام");
    tick();
    EXPECT_FALSE(shown.visible());
    Hints::hideAll();
    tick(30);
    EXPECT_TRUE(shown.visible());
    // Only the sheet above the pad is hidden here, yet the pad's own visible() must turn false as
    // well.
    sheet->setVisible(false);
    tick();
    EXPECT_FALSE(shown.visible());
}

TEST_F(LetterBodyEditor, ScreensOfADrawingOverItsTemplateWrittenAtTheTemplatesSize)
{
    signIn();
    show(letterOf(Constants::LetterDraftTypeKinds_Doodle));
    EXPECT_TRUE(shows(text("select_letter_themp"))) << "a letter without a template asks for one first";
    EXPECT_TRUE(findAll<DrawPad>().empty());
    EXPECT_TRUE(body->exportBody());
    EXPECT_EQ(written().FileImage, nullptr) << "no pad, nothing written";
    choose(u"سربرگ رسمی");
    tick(30);
    EXPECT_EQ(server.calls("GetLetterTemplateFile").back().arguments["letterTemplateId"].toInt(), 1);
    const DrawPad& drawPad = find<DrawPad>();
    const QRectF page = find<Paper>().stageBounds();
    const QRectF around = body->stageBounds();
    // The points lie ten units outside the page. Those that fall outside the body too are skipped,
    // as the body does not paint there.
    for (const QPointF beside :
         {page.topLeft() + QPointF(-10, 10), page.topRight() + QPointF(10, 10), page.bottomLeft() + QPointF(10, 10)}) {
        if (around.contains(beside)) {
            EXPECT_NE(colorAt(beside), rgb(0x999999)) << "no ground beside or below the page";
        }
    }

    tap(drawPad);
    const Paper& paper = find<Paper>();
    // The middle of this stroke is (100, 50), the pixel read back below. The second stroke ends
    // far from the bottom right corner, which must stay empty.
    drag(paper.localToGlobal({40, 40}), paper.localToGlobal({160, 60}));
    drag(paper.localToGlobal({120, 300}), paper.localToGlobal({480, 320}));
    choose(text("use_it"));
    savePicture("body-doodle");
    leaveAndComeBack();
    ASSERT_TRUE(decoded(written())) << "leaving writes what was drawn";
    EXPECT_GT(decoded(written())->pixel(100, 50).alpha(), 0);
    ASSERT_TRUE(body->exportBody());
    EXPECT_EQ(written().FileExtension, ".png");
    const SharedBitmapData drawing = decoded(written());
    ASSERT_TRUE(drawing);
    EXPECT_EQ(drawing->rect().size(), templateSize(1));
    // Where nothing was drawn the picture is transparent: the strokes are written without the
    // template beneath them.
    EXPECT_EQ(drawing->pixel(drawing->width() - 5, drawing->height() - 5).alpha(), 0);
    EXPECT_GT(drawing->pixel(100, 50).alpha(), 0);
}

TEST_F(LetterBodyEditor, AChangedTemplateKeepsTheDrawingAndAFailedOneAsksAgain)
{
    signIn();
    const auto drawing = BitmapData::create(600, 800);
    drawing->edit().fill(Qt::transparent);
    // A short black line makes the drawing differ from a blank one, so that its bytes are worth
    // comparing.
    for (int x = 10; x < 30; ++x)
        drawing->edit().setPixelColor(x, 10, Qt::black);
    letter = letterOf(Constants::LetterDraftTypeKinds_Doodle, ".png",
                      makeBytes(QByteArray(BitmapEffects::createPNG(*drawing))));
    // The id must be set before the letter is shown, as the editor then loads that template by
    // itself.
    letter->Letter->LetterTemplateId = 3;
    // The fault meets the request for template 3, so the chooser opens although the letter names a
    // template. The next request, for the one chosen, is answered.
    server.fault("GetLetterTemplateFile");
    show(letter);
    EXPECT_TRUE(shows(text("select_letter_themp")));
    choose(u"یادداشت خط‌دار");
    tick(30);
    EXPECT_EQ(letter->Letter->LetterTemplateId, Value(2));
    ASSERT_EQ(findAll<DrawPad>().size(), 1U);
    const QByteArray before = writtenBytes();
    EXPECT_TRUE(body->exportBody());
    EXPECT_EQ(writtenBytes(), before) << "an untouched drawing stays as it came";

    body->selectDoodleThemp();
    tick(20);
    choose(u"برگهٔ سفید");
    tick(30);
    EXPECT_EQ(server.calls("GetLetterTemplateFile").back().arguments["letterTemplateId"].toInt(), 3);
    EXPECT_TRUE(decoded(written())) << "the body is still a picture";
}

TEST_F(LetterBodyEditor, AnUndecodableDrawingStartsBlankAndPassesUnchanged)
{
    signIn();
    letter = letterOf(Constants::LetterDraftTypeKinds_Doodle, ".txt", makeBytes(hex("000161")));
    // With a template id set, even one below zero, the pad opens at once and no template is asked
    // for. The bytes are a text record and no picture, so the pad starts blank, and as nothing is
    // drawn the export leaves bytes and extension alone.
    letter->Letter->LetterTemplateId = -4;
    show(letter);
    ASSERT_EQ(findAll<DrawPad>().size(), 1U);
    EXPECT_FALSE(PopMenu2::isOpen());
    EXPECT_TRUE(body->exportBody());
    EXPECT_EQ(writtenBytes(), hex("000161"));
    EXPECT_EQ(written().FileExtension, ".txt");
}

TEST_F(LetterBodyEditor, ScreensOfAPictureThatIsPickedShownAndDeleted)
{
    signIn();
    show(letterOf(Constants::LetterDraftTypeKinds_FileEditor));
    savePicture("body-file-empty");
    const QByteArray picture = samplePicture({300, 400}, {Qt::darkCyan, Qt::gray});
    // The picture must lie in the pictures folder before the gallery is opened, where it is then
    // tapped by its file name.
    ASSERT_TRUE(Files::write(Files::inPictures("scan.png"), picture));

    choose(text("send_file"));
    choose(text("back"));
    EXPECT_EQ(written().FileImage, nullptr) << "backing out changes nothing";
    choose(text("send_file"));
    choose(text("select_from_gallery"));
    tap("scan.png");
    choose(text("select"));
    choose(text("save_name"));
    tick(30);
    EXPECT_EQ(writtenBytes(), picture) << "a picture is kept as it came";
    // The extension becomes .jpg although the file picked is scan.png and its bytes are unchanged.
    EXPECT_EQ(written().FileExtension, ".jpg");
    EXPECT_TRUE(shows(text("del")));
    savePicture("body-file-picture");

    show(letter);
    EXPECT_TRUE(shows(text("del"))) << "a body that holds a picture shows it";
    choose(text("del"));
    ASSERT_TRUE(shows(text("are_you_sure_delete_picture"))) << "a picture is not deleted unasked";
    savePicture("body-file-delete-question");
    choose(text("no"));
    tick(30);
    EXPECT_EQ(writtenBytes(), picture);
    EXPECT_TRUE(shows(text("del")));
    choose(text("del"));
    choose(text("yes"));
    tick(30);
    // Deleting leaves an empty image and not a missing one, which would read as "(none)". The
    // export that follows must not change this.
    EXPECT_EQ(writtenBytes(), QByteArray());
    EXPECT_EQ(written().FileExtension, ".jpg");
    EXPECT_TRUE(shows(text("send_file")));
    EXPECT_TRUE(body->exportBody());
    EXPECT_EQ(writtenBytes(), QByteArray());
}

} // namespace orvanta::test
