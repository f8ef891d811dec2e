#include "orvanta/pages/newMail/NewFileManager.h"

#include "platform/device/Log.h"
#include "platform/media/Camera.h"
#include "platform/media/Gallery.h"
#include "platform/storage/Files.h"

namespace orvanta {

namespace {

NewFileManager::Draft storedDraft;
NewFileManager::PictureDone pictureDone;

void deliver(const std::optional<QByteArray>& picture)
{
    // Leaving the gallery or the camera answers nobody.
    if (picture)
        pictureDone(*picture);
}

/// On a machine without a gallery or a camera, the picture that waits on the desktop stands in for one.
void deliverStandIn()
{
    const std::optional<QByteArray> picture = Files::read(Files::inDesktop("back.png"));
    if (!picture)
        trace("No picture to stand in for the camera or the gallery");
    deliver(picture);
}

} // namespace

SharedLink NewFileManager::openDraftMainOnNewPage(const Draft& draft)
{
    storedDraft = draft;
    return std::make_shared<LinkData>("newMail", -1);
}

NewFileManager::Draft NewFileManager::getStoredInboxModelToSend()
{
    return std::exchange(storedDraft, nullptr);
}

void NewFileManager::LoadFromGallery(const PictureDone& onPicked, const QRectF&)
{
    pictureDone = onPicked;
    if (Gallery::isAvailable)
        Gallery::choosePicture(&deliver);
    else
        deliverStandIn();
}

void NewFileManager::takePhoto(const PictureDone& onTaken)
{
    pictureDone = onTaken;
    if (Camera::isAvailable())
        Camera::takePicture(&deliver);
    else
        deliverStandIn();
}

} // namespace orvanta
