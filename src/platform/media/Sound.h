#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/media/MediaPlugin.h"
#include "platform/net/HttpTransfer.h"

namespace orvanta {

/// A sound file, decoded into memory. It needs no sound device; a SoundChannel plays it, also while it is decoded.
///
/// Sends PROGRESS as samples are added, then Event::COMPLETE or FAILED, never from inside its construction.
class Sound : public EventDispatcher {
public:
    static constexpr EventType PROGRESS = "progress";
    static constexpr EventType FAILED = "failed";
    /// That of samples(): 16 bits, left then right.
    static constexpr int samplesPerSecond = 44100;
    static constexpr int bytesPerFrame = 4;

    /// The bytes of samples() that play for the time given, in whole frames.
    static qsizetype bytesFor(qint64 microseconds);

    /// A web address, a file address, or a path, which may be relative to the application folder.
    explicit Sound(QString address);
    ~Sound() override;

    const QString& address() const { return address_; }
    qint64 bytesLoaded() const { return bytesLoaded_; }
    /// 0 until it is known.
    qint64 bytesTotal() const { return bytesTotal_; }
    bool isComplete() const { return complete_; }
    /// Empty unless loading has failed.
    const QString& error() const { return error_; }

    /// What has been decoded so far.
    const QByteArray& samples() const { return samples_; }
    double lengthMs() const;
    /// Pairs of 32-bit floats, left then right.
    QByteArray floatSamples() const;

protected:
    void init() override;

private:
    void decode(const QByteArray& file);
    void takeSamples();
    void finishSoon(const QString& error);

    QString address_;
    HttpTransfer transfer_;
    std::unique_ptr<SoundDecoder> decoding_;
    /// While the decoder works, so that virtual time waits for it.
    std::optional<PendingIo> pending_;
    Timer finish_;
    QByteArray samples_;
    qint64 bytesLoaded_ = 0;
    qint64 bytesTotal_ = 0;
    bool complete_ = false;
    QString error_;
};

} // namespace orvanta
