#pragma once

#include "platform/display/Clip.h"
#include "service/webService/types/InboxModel.h"

namespace orvanta {

class BodyManagerEvent;
class PdfReaderExtension;
class TextField;

/// The area in which a letter's PDF body is read: through the application's one web view, or on Android, where the
/// extension is present, in a reader application.
class BodyDisplay : public Clip {
public:
    /// Bubbles from the display once a body is shown, or offered to a reader.
    static constexpr EventType SHOWN = "BODY_SHOWN";

    void setUp(const QRectF& area);
    void setUp2(const std::shared_ptr<InboxModel>& mail, bool canUseOldOne = true);
    /// Has the server prepare the body anew.
    void reLoad();

    /// Keeps the web view off the screen.
    bool hide = false;

protected:
    void init() override;

private:
    void unLoad();
    void showHint(const QString& text);
    void proccess(const BodyManagerEvent& event);
    void noPDF(const BodyManagerEvent& event);
    void showPDF(const BodyManagerEvent& event);
    void offerToReader(const QString& file);
    void actionOnPDFforAndroid();
    void followPlace();
    void controllWebplace();

    Clip* hint_ = nullptr;
    TextField* hintField_ = nullptr;
    Clip* preLoader_ = nullptr;
    std::shared_ptr<InboxModel> mail_;
    std::shared_ptr<PdfReaderExtension> extension_;
    QString offeredFile_;
};

} // namespace orvanta
