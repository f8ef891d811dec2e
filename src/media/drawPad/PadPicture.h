#pragma once

#include "platform/display/BitmapData.h"
#include "platform/net/HttpTransfer.h"
#include "platform/values/Value.h"

namespace orvanta {

/// A picture for a pad: none, pixels, the bytes of a picture file, or an address. Empty bytes are none.
class PadPicture {
public:
    PadPicture() = default;
    PadPicture(std::nullptr_t) {}
    PadPicture(SharedBitmapData pixels) : source_(std::move(pixels)) {}
    PadPicture(const QByteArray& bytes)
    {
        if (!bytes.isEmpty())
            source_ = bytes;
    }
    PadPicture(const Bytes& bytes) : PadPicture(bytes ? *bytes : QByteArray()) {}
    PadPicture(QUrl address) : source_(std::move(address)) {}

private:
    friend class PadPictureLoader;

    std::variant<SharedBitmapData, QByteArray, QUrl> source_;
};

/// Gets the pixels of one picture at a time.
class PadPictureLoader : public Object {
public:
    using Done = Callback<void(const SharedBitmapData&)>;

    /// Answers at once for pixels and for none, else on a later turn; never for what cannot be loaded or decoded.
    void load(const PadPicture& picture, const Done& done);

private:
    void decodeSoon(const QByteArray& bytes, const Done& done);

    HttpTransfer transfer_;
    /// Counts the loads, so that a picture decoded for an earlier one is not handed over.
    quint64 loads_ = 0;
};

} // namespace orvanta
