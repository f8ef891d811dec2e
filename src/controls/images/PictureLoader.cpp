/*
 * Reads and decodes pictures in a background task. run_ is the receiver of the answer, so
 * replacing or resetting it abandons a pending one.
 */
#include "controls/images/PictureLoader.h"

#include "base/netManager/URLSaver.h"
#include "platform/events/Background.h"
#include "platform/storage/Files.h"

namespace orvanta {

void PictureLoader::load(const QString& fileURL, const Done& done)
{
    const QString path = URLSaver::localPath(fileURL);
    start([path] { return BitmapData::decode(Files::read(path).value_or(QByteArray())); }, done);
}

void PictureLoader::loadBytes(const QByteArray& bytes, const Done& done)
{
    // Captured by value, so the caller may clear its array while decoding runs.
    start([bytes] { return BitmapData::decode(bytes); }, done);
}

void PictureLoader::start(std::function<SharedBitmapData()> decode, const Done& done)
{
    run_ = std::make_unique<Object>();
    inBackground<SharedBitmapData>(std::move(decode), {run_.get(), done});
}

} // namespace orvanta
