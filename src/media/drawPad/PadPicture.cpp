/*
 * Sorts a picture by its kind: pixels and none are answered inside load() itself, bytes and local
 * files go to a background decoder, and other addresses are fetched first.
 */
#include "media/drawPad/PadPicture.h"

#include "platform/events/Background.h"
#include "platform/storage/Files.h"

namespace orvanta {

void PadPictureLoader::load(const PadPicture& picture, const Done& done)
{
    transfer_.cancel();
    ++loads_;

    const auto* address = std::get_if<QUrl>(&picture.source_);
    if (const auto* pixels = std::get_if<SharedBitmapData>(&picture.source_))
        done(*pixels);
    else if (!address)
        decodeSoon(std::get<QByteArray>(picture.source_), done);
    else if (address->isLocalFile())
        decodeSoon(Files::read(address->toLocalFile()).value_or(QByteArray()), done);
    else
        transfer_.get(*address, {this, [this, done](const HttpResult& result) { decodeSoon(result.body, done); }});
}

void PadPictureLoader::decodeSoon(const QByteArray& bytes, const Done& done)
{
    // A page-sized picture takes longer to decode than a frame lasts.
    inBackground<SharedBitmapData>([bytes] { return BitmapData::decode(bytes); },
                                   {this, [this, load = loads_, done](const SharedBitmapData& pixels) {
                                        // Cancelling stops a transfer but not a decode. If load 2
                                        // starts while load 1 is being decoded, the late result
                                        // carries 1 against a loads_ of 2 and is dropped.
                                        if (load == loads_ && pixels)
                                            done(pixels);
                                    }});
}

} // namespace orvanta
