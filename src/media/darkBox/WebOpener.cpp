/*
 * Keeps a web view placed over a white pane for as long as a PDF is shown, or passes the file to
 * the system on Android.
 */
#include "media/darkBox/WebOpener.h"

#include "base/DevicePrefrence.h"
#include "base/Obj.h"
#include "base/netManager/URLSaver.h"
#include "media/darkBox/DarkBox.h"
#include "platform/device/Launcher.h"
#include "platform/views/WebView.h"

namespace orvanta {

void WebOpener::init()
{
    // Elsewhere than on Android, a click on the pane also opens the file in the system.
    on(MouseEvent::CLICK, this, &WebOpener::handToSystem);
}

void WebOpener::setUp(const QRectF& newSize)
{
    DefaultImage::setUp(newSize);
    graphics().clear();
    graphics().fillRect(rect, Qt::white);
    placeView();
}

void WebOpener::hide()
{
    DefaultImage::hide();
    view_.reset();
}

void WebOpener::show(const QString& target)
{
    DefaultImage::show(target);
    path_ = URLSaver::localPath(target);
    if (DevicePrefrence::isAndroid()) {
        handToSystem();
        // Closing comes after the hand-over and ends in this pane's own hide().
        return DarkBox::hide();
    }
    view_ = make<WebView>();
    // It follows its placeholder while it has a view.
    on(Event::ENTER_FRAME, this, &WebOpener::placeView);
    placeView();
    view_->loadURL(target);
}

void WebOpener::placeView()
{
    // Once hide() has dropped the view, the next frame removes this listener.
    if (!view_)
        return off(Event::ENTER_FRAME, this, &WebOpener::placeView);
    view_->placeOver(*this);
    view_->setAttached(Obj::isAccesibleByMouse(this));
}

void WebOpener::handToSystem()
{
    // A path that names no existing file opens nothing.
    if (QFileInfo(path_).isFile())
        Launcher::openFile(path_);
}

} // namespace orvanta
