/*
 * Brings the organisation's logo from the client configuration to the screen. A changed
 * configuration or a sign-in starts the chain: the saver gives a stored file, the decoder makes a
 * picture of it, and that is fitted into the box of the designed drawing.
 */
#include "orvanta/displayElements/DynamicLogo.h"

#include "base/Constants.h"
#include "base/netManager/URLSaver.h"
#include "platform/device/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Fit.h"
#include "service/webServiceManager/WebManager.h"

namespace orvanta {

void DynamicLogo::init()
{
    // Measured before show() removes the drawing that gives the size.
    box_ = localBounds().size();
    saver_ = make<URLSaver>(true);
    saver_->on(URLSaverEvent::LOAD_COMPLETE, this, &DynamicLogo::decode);
    WebManager::webDispatcher.on(WebManagerEvent::CLIENT_CONFIG_UPDATED, this, &DynamicLogo::updateImage);
    WebManager::webDispatcher.on(WebManagerEvent::LOGED_IN, this, &DynamicLogo::updateImage);
}

void DynamicLogo::updateImage()
{
    const auto configuration = WebManager::clientConfigData();
    const QString path = configuration ? configuration->CompanyLogoUrl.value_or("") : QString();
    // Any stored copy counts as old: it shows at once and is then renewed.
    if (!path.isEmpty())
        saver_->load(Constants::onServer(path), Clock::now());
}

void DynamicLogo::decode(const URLSaverEvent& event)
{
    decoder_.load(event.offlineTarget, {this, &DynamicLogo::show});
}

void DynamicLogo::show(const SharedBitmapData& picture)
{
    // Returns before anything is removed, so the drawing or the former logo stays.
    if (!picture) {
        trace("The organisation's logo is no picture");
        return;
    }
    const QRectF box(QPointF(), box_);
    removeAllChildren();
    // Keeps the designed size, by which the page centres the logo.
    graphics().clear();
    graphics().fillRect(box, Qt::transparent);
    fitInto(*add<Bitmap>(picture), box);
}

} // namespace orvanta
