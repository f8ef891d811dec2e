/*
 * Translates a stream's signals into records, which are logged and then handed to whichever
 * functions the owner has set.
 */
#include "media/videoShow/VideoClient.h"

#include "platform/device/Log.h"
#include "platform/media/VideoStream.h"

namespace orvanta {

void VideoClient::listenTo(VideoStream& stream)
{
    // The stream is captured by reference, which holds because the stream itself makes this call.
    stream.on(VideoStream::META_DATA, this, [this, &stream] {
        const VideoInfo& info = stream.info();
        onMetaData({{"width", info.width}, {"height", info.height}, {"duration", info.duration}});
    });
    stream.on(VideoStream::SEEK_POINT, this, [this, &stream] { onSeekPoint({{"time", stream.time()}}); });
    stream.on(VideoStream::PLAY_COMPLETE, this, [this] { onPlayStatus({{"code", playComplete}}); });
}

void VideoClient::pass(const char* name, const Report& report, const Record& data)
{
    trace(QString("Video: ") + name);
    report(data);
}

} // namespace orvanta
