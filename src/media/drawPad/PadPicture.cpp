#include "media/drawPad/PadPicture.h"

#include "platform/storage/Files.h"

namespace orvanta {

void PadPictureLoader::load(const PadPicture& picture, const Done& done)
{
    transfer_.cancel();
    decoding_.stop();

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
    decoding_.start(0, {this, [bytes, done] {
                            if (const SharedBitmapData pixels = BitmapData::decode(bytes))
                                done(pixels);
                        }});
}

} // namespace orvanta
