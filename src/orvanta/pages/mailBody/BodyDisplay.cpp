/*
 * Shows the PDF body that BodyManager fetches for a letter, with a percentage or an error in the
 * hint field until then. init finds the parts, setUp lays them out, and setUp2 starts a fetch that
 * ends in showPDF or noPDF. The web view is shared by all displays and outlives them. Changes on
 * the stage lead through followPlace to controllWebplace, which places the view and decides
 * whether it is attached.
 */
#include "orvanta/pages/mailBody/BodyDisplay.h"

#include "base/DevicePrefrence.h"
#include "base/Obj.h"
#include "content/Lang.h"
#include "controls/PopMenu1.h"
#include "controls/PopMenu2.h"
#include "orvanta/pages/mailBody/BodyManager.h"
#include "orvanta/pages/mailBody/PdfReaderExtension.h"
#include "platform/device/Application.h"
#include "platform/device/Launcher.h"
#include "platform/device/Settings.h"
#include "platform/display/Stage.h"
#include "platform/views/WebView.h"
#include "text/TextPutter.h"

namespace orvanta {

namespace {

/// Null until the first body is shown in it.
std::shared_ptr<WebView> webView;

void dropWebView()
{
    webView.reset();
}

} // namespace

void BodyDisplay::init()
{
    // extension_ stays null where no class is registered under this name, and bodies then go to
    // the web view.
    if (const ClassInfo* type = Obj::generateClass(PdfReaderExtension::className))
        extension_ = std::dynamic_pointer_cast<PdfReaderExtension>(type->create());
    hint_ = &part<Clip>("hint_txt");
    hintField_ = &hint_->part<TextField>("hint_txt");
    preLoader_ = &part<Clip>("preLoader_mc");
}

void BodyDisplay::setUp(const QRectF& area)
{
    // Only the size of the area is used, since the parts are placed in the display's own
    // coordinates. A hint 200 wide in an area 300 wide gets x = (300 - 200) / 2 = 50.
    const QRectF own(QPointF(), area.size());
    graphics().fillRect(own, Qt::transparent);
    preLoader_->setPosition(own.center());
    hint_->setPosition({(own.width() - hint_->width()) / 2, preLoader_->boundsInParent().top() - hint_->height()});
}

void BodyDisplay::setUp2(const std::shared_ptr<InboxModel>& mail, bool canUseOldOne)
{
    // Must come before getThisRefer: it clears the callbacks in BodyManager and would drop the
    // ones just given.
    unLoad();
    mail_ = mail;
    hint_->off(MouseEvent::CLICK, this);
    hint_->setButtonMode(false);
    showHint({});
    preLoader_->setVisible(true);
    on(Event::REMOVED_FROM_STAGE, this, &BodyDisplay::unLoad);
    // Comes last because a fresh cached copy calls showPDF before this returns, and showPDF hides
    // the hint and the loader that were made visible above.
    BodyManager::getThisRefer(mail_->letterGlobalCode().value_or(QString()), {this, &BodyDisplay::showPDF},
                              {this, &BodyDisplay::noPDF}, {this, &BodyDisplay::proccess}, canUseOldOne);
}

void BodyDisplay::reLoad()
{
    if (mail_)
        setUp2(mail_, false);
}

void BodyDisplay::unLoad()
{
    BodyManager::forgetMe();
    // A placement still due on the next frame could attach the view again after it is detached
    // below.
    off(Event::ENTER_FRAME, this, &BodyDisplay::controllWebplace);
    if (webView)
        webView->setAttached(false);
}

void BodyDisplay::showHint(const QString& text)
{
    // An empty hint is not replaced with a bitmap; proccess then writes the percentage straight
    // into the field.
    TextPutter::OnButton(hintField_, text, {.arabic = true, .replaceWithBitmap = !text.isEmpty()});
    hint_->setVisible(true);
}

void BodyDisplay::proccess(const BodyManagerEvent& event)
{
    hintField_->setText("%" + QString::number(event.precent));
}

void BodyDisplay::noPDF(const BodyManagerEvent& event)
{
    preLoader_->setVisible(false);
    showHint(event.errorText);
}

void BodyDisplay::showPDF(const BodyManagerEvent& event)
{
    hint_->setVisible(false);
    preLoader_->setVisible(false);
    dispatch(Event(SHOWN, true));
    if (extension_ && DevicePrefrence::isAndroid()) {
        offerToReader(*event.pdfFile);
        return;
    }
    if (!webView) {
        webView = make<WebView>();
        Application::events().on(Application::EXITING, dropWebView);
    }
    controllWebplace();
    // The view follows the page only while something on the screen moves.
    Stage::instance().followChanges({this, &BodyDisplay::followPlace});
    webView->loadURL(event.url);
}

void BodyDisplay::offerToReader(const QString& file)
{
    offeredFile_ = file;
    showHint(Lang::t(extension_->canOpen(file) ? "view_pdf" : "no_pellum_reader_here"));
    hint_->setButtonMode(true);
    hint_->on(MouseEvent::CLICK, this, &BodyDisplay::actionOnPDFforAndroid);
}

void BodyDisplay::actionOnPDFforAndroid()
{
    // Asked again at the tap, since a reader may have been installed or removed after the hint was
    // chosen.
    if (extension_->canOpen(offeredFile_)) {
        extension_->open(offeredFile_);
        return;
    }
    const QString readerId = Settings::text("pdfReader.storeId");
    Launcher::openWebOrStore("market://details?id=" + readerId);
    Launcher::openWebOrStore(Settings::text("pdfReader.webStorePage") + readerId);
}

void BodyDisplay::followPlace()
{
    if (stage() && webView)
        on(Event::ENTER_FRAME, this, &BodyDisplay::controllWebplace);
}

void BodyDisplay::controllWebplace()
{
    webView->setViewport(stageBounds());
    webView->setAttached(!hide && !PopMenu1::isOpen() && !PopMenu2::isOpen() && Obj::isAccesibleByMouse(this));
    // Until the screen changes again.
    off(Event::ENTER_FRAME, this, &BodyDisplay::controllWebplace);
}

} // namespace orvanta
