#pragma once

#include "platform/display/BitmapData.h"
#include "platform/display/Clip.h"
#include "platform/values/Value.h"
#include "service/webService/types/LetterDetailModel.h"

namespace orvanta {

class DrawPad;
class GetLetterTemplateFileReq;
class ImageShow;
class PopButton;
class PreLoaderQV;
class TextPad;

/// The body of the letter being written: a text pad, a drawing over a template of the server, or a picture.
///
/// It edits the first body of the letter only. A body that the user has not touched is left as it came, whatever its
/// kind, so that a draft that is only passed on loses nothing. What was edited is written into the letter when the
/// editor leaves the stage or is handed another letter, so that the letter comes back as it was left.
class NewMailBody : public Clip {
public:
    using Letter = std::shared_ptr<LetterDetailModel>;

    /// Only the size of the area counts; the editor lies at its own origin.
    void setUp(const QRectF& rect);
    /// Builds the page of the letter's kind: "WebEditor", "Doodle" or "FileEditor". A letter without a body gets an
    /// empty one.
    void setUp2(const Letter& letter);
    /// Writes what was edited into the first body. False, with a message shown and nothing written, when the text is
    /// too long for a body; the text stays in the pad.
    bool exportBody();
    /// Lets the user pick another template for a drawn letter, and draws it again over that one.
    void selectDoodleThemp();
    /// Whether the body was changed on the page shown now.
    bool edited() const { return edited_; }

protected:
    void init() override;

private:
    void dropPage();
    void buildPage();
    /// Writes what was edited into the body, as far as it fits.
    void keepEdits();

    void buildTextPage();
    void onTextChanged();
    void wake();
    void followPopUps();
    bool writeText();

    void buildDoodlePage();
    void chooseTemplate();
    void drawAgain(const Letter& letter);
    void templateArrived();
    void showDrawPad(const SharedBitmapData& templatePicture, const SharedBitmapData& drawing);
    void writeDoodle();

    void buildFilePage();
    void onFileButton();
    void deletePicture();
    void onFilePicked(const Letter& letter);
    void showPicture(const QByteArray& picture);
    void placeFileButton(bool pictureShown);

    void onEnterStage();
    void onLeaveStage();
    void writeBody(const QString& extension, const QByteArray& content);
    LetterBodyModel& body();

    Letter letter_;
    QRectF area_;
    /// The kind of the page built last; empty before the first.
    QString pageKind_;
    /// Whether the user changed the body on this page; until then the body is left as it came.
    bool edited_ = false;

    Clip* strip_ = nullptr;
    PreLoaderQV* loading_ = nullptr;
    std::shared_ptr<Clip> page_;

    TextPad* textPad_ = nullptr;
    QString typedText_;

    std::shared_ptr<GetLetterTemplateFileReq> templateLoader_;
    Bytes templatePicture_;
    DrawPad* drawPad_ = nullptr;

    ImageShow* picture_ = nullptr;
    PopButton* fileButton_ = nullptr;
    Clip* fileHint_ = nullptr;
};

} // namespace orvanta
