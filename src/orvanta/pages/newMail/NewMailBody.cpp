#include "orvanta/pages/newMail/NewMailBody.h"

#include "base/BitmapEffects.h"
#include "base/Constants.h"
#include "base/Obj.h"
#include "content/Lang.h"
#include "controls/Hints.h"
#include "controls/PopMenu1.h"
#include "controls/PopMenu2.h"
#include "controls/PreLoaderQV.h"
#include "controls/popForm/PopButton.h"
#include "media/drawPad/DrawPad.h"
#include "media/textPad/TextPad.h"
#include "orvanta/FileManagerQV.h"
#include "orvanta/displayElements/ImageShow.h"
#include "orvanta/pages/newMail/LetterBody.h"
#include "orvanta/pages/newMail/NewMailManager.h"
#include "platform/artwork/Theme.h"
#include "platform/display/Stage.h"
#include "platform/events/Background.h"
#include "platform/events/InputEvents.h"
#include "service/webService/webCallers/DraftRequests.h"

namespace orvanta {

namespace {

constexpr quint32 paperColor = 0x999999;

bool holdsBytes(const LetterBodyModel& body)
{
    return body.FileImage && !body.FileImage->isEmpty();
}

/// Bytes that are no picture give none, so that a pad is still built.
SharedBitmapData decoded(const Bytes& bytes)
{
    if (!bytes || bytes->isEmpty())
        return {};
    return BitmapData::decode(*bytes);
}

} // namespace

void NewMailBody::init()
{
    strip_ = &part<Clip>("buttons_mc");
    strip_->setVisible(false);
    fileHint_ = &part<Clip>("fileHint_mc");
    fileHint_->setVisible(false);
    loading_ = add<PreLoaderQV>();
    loading_->setVisible(false);
    setChildIndex(strip_, numChildren() - 1);
    on(Event::REMOVED_FROM_STAGE, this, &NewMailBody::onLeaveStage);
    on(Event::ADDED_TO_STAGE, this, &NewMailBody::onEnterStage);
}

void NewMailBody::setUp(const QRectF& rect)
{
    area_ = {QPointF(), rect.size()};
    loading_->setPosition(area_.center());
    strip_->setX(area_.width() / 2);
}

void NewMailBody::setUp2(const Letter& letter)
{
    keepEdits();
    letter_ = letter;
    if (!letter_)
        return;
    if (letter_->Bodies.empty())
        letter_->Bodies.push_back(std::make_shared<LetterBodyModel>());
    loading_->setVisible(true);
    dropPage();
    pageKind_ = letter_->Letter ? letter_->Letter->LetterDraftTypeKind.toText() : QString();
    buildPage();
}

bool NewMailBody::exportBody()
{
    if (!letter_ || !letter_->Letter || letter_->Bodies.empty())
        return true;
    const QString kind = letter_->Letter->LetterDraftTypeKind.toText();
    if (kind != pageKind_)
        return true;
    // A body of another kind, or one as the server gave it, passes on unchanged.
    if (!edited_ && holdsBytes(body()))
        return true;
    if (kind == Constants::LetterDraftTypeKinds_WebEditor)
        return writeText();
    if (kind == Constants::LetterDraftTypeKinds_Doodle)
        writeDoodle();
    return true;
}

void NewMailBody::selectDoodleThemp()
{
    if (!letter_ || pageKind_ != Constants::LetterDraftTypeKinds_Doodle)
        return;
    NewMailManager::selectDoodleThemplete(letter_, {this, [this, letter = letter_] { drawAgain(letter); }});
}

void NewMailBody::dropPage()
{
    if (templateLoader_)
        templateLoader_->cansel();
    templateLoader_.reset();
    templatePicture_.reset();
    if (page_)
        page_->removeFromParent();
    page_.reset();
    textPad_ = nullptr;
    typedText_.clear();
    drawPad_ = nullptr;
    picture_ = nullptr;
    fileButton_ = nullptr;
    fileHint_->setVisible(false);
    edited_ = false;
}

void NewMailBody::buildPage()
{
    page_ = make<Clip>();
    addChildAt(page_, 0);
    if (pageKind_ == Constants::LetterDraftTypeKinds_WebEditor)
        buildTextPage();
    else if (pageKind_ == Constants::LetterDraftTypeKinds_Doodle)
        buildDoodlePage();
    else if (pageKind_ == Constants::LetterDraftTypeKinds_FileEditor)
        buildFilePage();
    else
        loading_->setVisible(false);
}

void NewMailBody::keepEdits()
{
    if (!letter_ || !edited_ || letter_->Bodies.empty())
        return;
    if (pageKind_ == Constants::LetterDraftTypeKinds_WebEditor) {
        if (const auto record = LetterBody::textRecord(typedText_))
            writeBody(Constants::letter_content_type_text, *record);
    } else if (pageKind_ == Constants::LetterDraftTypeKinds_Doodle) {
        writeDoodle();
    }
}

// Text.

void NewMailBody::buildTextPage()
{
    loading_->setVisible(false);
    textPad_ = page_->add<TextPad>(area_);
    const Bytes bytes = body().FileImage;
    typedText_ = bytes ? LetterBody::readTextRecord(*bytes).value_or(QString()) : QString();
    textPad_->setText(typedText_);
    textPad_->on(Event::CHANGE, this, &NewMailBody::onTextChanged);
    // Pop-ups come and go with changes on the screen; at rest there is nothing to follow.
    Stage::instance().followChanges({this, &NewMailBody::wake});
    textPad_->on(Event::ADDED_TO_STAGE, this, &NewMailBody::wake);
    textPad_->on(Event::REMOVED_FROM_STAGE, this,
                 [this] { off(Event::ENTER_FRAME, this, &NewMailBody::followPopUps); });
    wake();
}

void NewMailBody::wake()
{
    if (textPad_ && textPad_->stage())
        on(Event::ENTER_FRAME, this, &NewMailBody::followPopUps);
}

void NewMailBody::onTextChanged()
{
    if (!textPad_ || !textPad_->stage())
        return;
    const QString text = textPad_->text();
    edited_ = edited_ || text != typedText_;
    typedText_ = text;
}

void NewMailBody::followPopUps()
{
    if (!textPad_)
        return;
    // The pad's editor is drawn above everything, pop-ups included.
    const bool shown = !PopMenu1::isOpen() && !PopMenu2::isOpen() && Obj::getVisible(page_.get());
    if (textPad_->visible() != shown)
        textPad_->setVisible(shown);
    off(Event::ENTER_FRAME, this, &NewMailBody::followPopUps);
}

bool NewMailBody::writeText()
{
    const auto record = LetterBody::textRecord(typedText_);
    if (!record) {
        Hints::show(Lang::t("letter_text_too_long"));
        return false;
    }
    writeBody(Constants::letter_content_type_text, *record);
    return true;
}

// Drawing.

void NewMailBody::buildDoodlePage()
{
    loading_->setVisible(true);
    if (letter_->Letter->LetterTemplateId.isNull())
        return chooseTemplate();
    templateLoader_ = make<GetLetterTemplateFileReq>();
    templateLoader_->on(Event::COMPLETE, this, &NewMailBody::templateArrived);
    templateLoader_->on(Event::UNLOAD, this, &NewMailBody::chooseTemplate);
    templateLoader_->load(letter_->Letter->LetterTemplateId);
}

void NewMailBody::chooseTemplate()
{
    NewMailManager::selectDoodleThemplete(letter_, {this, [this, letter = letter_] { drawAgain(letter); }});
}

void NewMailBody::drawAgain(const Letter& letter)
{
    if (letter != letter_ || pageKind_ != Constants::LetterDraftTypeKinds_Doodle)
        return;
    // What was drawn over the former template goes on over the new one.
    keepEdits();
    const bool edited = edited_;
    dropPage();
    edited_ = edited;
    page_ = make<Clip>();
    addChildAt(page_, 0);
    buildDoodlePage();
}

void NewMailBody::templateArrived()
{
    templatePicture_ = templateLoader_->data;
    // A page-sized picture takes longer to decode than a frame lasts. The pad comes when both are ready, unless the
    // page has been built anew meanwhile.
    using Pictures = std::pair<SharedBitmapData, SharedBitmapData>;
    inBackground<Pictures>(
        [templatePicture = templatePicture_, drawing = body().FileImage] {
            return Pictures(decoded(templatePicture), decoded(drawing));
        },
        {this, [this, loader = templateLoader_](const Pictures& pictures) {
             if (loader == templateLoader_)
                 showDrawPad(pictures.first, pictures.second);
         }});
}

void NewMailBody::showDrawPad(const SharedBitmapData& templatePicture, const SharedBitmapData& drawing)
{
    loading_->setVisible(false);
    if (drawPad_)
        drawPad_->removeFromParent();
    // The pad is as large as its page, where the body has room for it, so that no ground shows beside or below it;
    // the body's own card lies around.
    QRectF padArea = area_;
    if (templatePicture) {
        const QSizeF page = QSizeF(templatePicture->width(), templatePicture->height()).boundedTo(area_.size());
        padArea = QRectF(QPointF((area_.width() - page.width()) / 2, 0), page);
    }
    drawPad_ = page_->add<DrawPad>(paperColor, padArea, PadPicture(templatePicture), PadPicture(drawing));
    drawPad_->lock(false, true);
    drawPad_->on(Event::CHANGE, this, [this] { edited_ = true; });
}

void NewMailBody::writeDoodle()
{
    // Until its template has come there is no pad, and the body stays as it was.
    const SharedBitmapData drawing = drawPad_ ? drawPad_->exportBitmap(false, false) : nullptr;
    if (drawing)
        writeBody(Constants::letter_content_type_png, BitmapEffects::createPNG(*drawing));
}

// Picture.

void NewMailBody::buildFilePage()
{
    loading_->setVisible(false);
    fileButton_ = page_->add<PopButton>(Lang::t("send_file"));
    fileButton_->on(MouseEvent::CLICK, this, &NewMailBody::onFileButton);
    placeFileButton(false);
    if (holdsBytes(body()))
        showPicture(*body().FileImage);
}

void NewMailBody::onFileButton()
{
    if (!picture_) {
        // The pick belongs to this page's letter, even if it answers after another has come.
        FileManagerQV::loadFile({this, [this, letter = letter_] { onFilePicked(letter); }}, true);
        return;
    }
    Hints::ask(Lang::t("are_you_sure_delete_picture"), {}, {this, &NewMailBody::deletePicture});
}

void NewMailBody::deletePicture()
{
    // The page may have been built anew while the question was open.
    if (!picture_)
        return;
    picture_->removeFromParent();
    picture_ = nullptr;
    edited_ = true;
    writeBody(Constants::letter_content_type_jpg, {});
    placeFileButton(false);
}

void NewMailBody::onFilePicked(const Letter& letter)
{
    const Bytes picked = FileManagerQV::loadedFile;
    if (!picked || letter != letter_ || !fileButton_)
        return;
    edited_ = true;
    writeBody(Constants::letter_content_type_jpg, *picked);
    showPicture(*picked);
}

void NewMailBody::showPicture(const QByteArray& picture)
{
    if (picture_)
        picture_->removeFromParent();
    picture_ = page_->addChildAt(make<ImageShow>(), 0);
    // The picture keeps the gap of the design above the button under it.
    const double above = fileButton_->height() + Theme::measure("gap");
    picture_->setUp({0, 0, area_.width(), std::max(0.0, area_.height() - above)});
    picture_->loadImage(picture);
    placeFileButton(true);
}

void NewMailBody::placeFileButton(bool pictureShown)
{
    // Picking is the page's one task until there is a picture; deleting it is not.
    fileButton_->setUp(Lang::t(pictureShown ? "del" : "send_file"), 0,
                       pictureShown ? PopLook::ordinary : PopLook::primary);
    const double y = pictureShown ? area_.height() - fileButton_->height() / 2 : area_.height() / 2;
    fileButton_->setPosition({area_.width() / 2, y});
    fileHint_->setPosition(fileButton_->position());
    fileHint_->setVisible(!pictureShown);
}

// The letter.

void NewMailBody::onEnterStage()
{
    // A pad forgets its text off the stage. It hears of the stage after its parent does, and shows the text then.
    if (textPad_)
        textPad_->setText(typedText_);
}

void NewMailBody::onLeaveStage()
{
    // The letter outlives the page: a visit, a resize or a rebuilt page shows what was written.
    keepEdits();
}

void NewMailBody::writeBody(const QString& extension, const QByteArray& content)
{
    LetterBodyModel& edited = body();
    edited.FileExtension = extension;
    edited.FileImage = makeBytes(content);
}

LetterBodyModel& NewMailBody::body()
{
    return *letter_->Bodies.front();
}

} // namespace orvanta
