#pragma once

#include "platform/events/Callback.h"
#include "platform/values/Value.h"

namespace orvanta {

class VideoStream;

/// Logs what a stream tells about its video, and passes each report on to the function of the same name.
class VideoClient : public Object {
public:
    using Report = Callback<void(const Record&)>;

    /// The "code" of the play status at the video's end.
    static constexpr auto playComplete = "complete";

    /// The metadata hold "width", "height" and "duration"; a seek point holds "time".
    void listenTo(VideoStream& stream);

    void onCuePoint(const Record& data) const { pass("onCuePoint", OnCuePoint, data); }
    void onImageData(const Record& data) const { pass("onImageData", OnImageData, data); }
    void onMetaData(const Record& data) const { pass("onMetaData", OnMetaData, data); }
    void onPlayStatus(const Record& data) const { pass("onPlayStatus", OnPlayStatus, data); }
    void onSeekPoint(const Record& data) const { pass("onSeekPoint", OnSeekPoint, data); }
    void onTextData(const Record& data) const { pass("onTextData", OnTextData, data); }
    void onXMPData(const Record& data) const { pass("onXMPData", OnXMPData, data); }

    Report OnCuePoint;
    Report OnImageData;
    Report OnMetaData;
    Report OnPlayStatus;
    Report OnSeekPoint;
    Report OnTextData;
    Report OnXMPData;

private:
    static void pass(const char* name, const Report& report, const Record& data);
};

} // namespace orvanta
