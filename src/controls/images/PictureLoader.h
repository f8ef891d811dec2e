#pragma once

#include "platform/display/BitmapData.h"
#include "platform/events/Callback.h"

namespace orvanta {

/// Reads and decodes one picture at a time in the background. Starting another abandons the running one.
class PictureLoader {
public:
    /// Gets null for what cannot be read or is no picture.
    using Done = Callback<void(const SharedBitmapData&)>;

    void load(const QString& fileURL, const Done& done);
    void loadBytes(const QByteArray& bytes, const Done& done);
    void close() { run_.reset(); }

private:
    void start(std::function<SharedBitmapData()> decode, const Done& done);

    /// Owns the pending answer.
    std::unique_ptr<Object> run_;
};

} // namespace orvanta
