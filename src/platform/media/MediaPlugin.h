#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

namespace orvanta {

// What the media plug-in provides: sound, video, the camera and PDF files. Their libraries bring some twenty more
// with them, which a start would wait for, though its first screen uses none; so they live in a library of their
// own, loaded on first use, which knows nothing of the client but this header. Callbacks come on the main thread.

/// Decodes a sound file into 16-bit stereo samples.
class SoundDecoder {
public:
    virtual ~SoundDecoder() = default;

    /// False when the machine has no decoder.
    virtual bool start(const QByteArray& file, int samplesPerSecond) = 0;
    /// What has been decoded since the last call.
    virtual QByteArray takeSamples() = 0;
    virtual void cancel() = 0;

    std::function<void()> onSamples;
    std::function<void()> onFinished;
    std::function<void(const QString& reason)> onFailed;
};

/// The default sound device, playing 16-bit stereo samples that are written to it.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    virtual void setVolume(double volume) = 0;
    /// A device that was unplugged stops.
    virtual bool isStopped() const = 0;
    virtual qsizetype bytesFree() const = 0;
    /// Gives the number of bytes taken.
    virtual qint64 write(const char* data, qsizetype count) = 0;
};

/// Plays a video, with its sound on the default device where there is one.
class VideoPlayer {
public:
    virtual ~VideoPlayer() = default;

    virtual void play(const QUrl& source) = 0;
    virtual void resume() = 0;
    virtual void pause() = 0;
    virtual void setPositionMs(qint64 position) = 0;
    virtual qint64 positionMs() const = 0;
    /// 0 until it is known.
    virtual qint64 durationMs() const = 0;
    /// From 0 to 1.
    virtual double bufferProgress() const = 0;
    virtual bool isLocal() const = 0;
    virtual void setVolume(double volume) = 0;

    /// Each frame, unless a later one has already arrived and `takesEveryFrame` is off.
    std::function<void(const QImage& frame)> onFrame;
    bool takesEveryFrame = true;
    std::function<void()> onDuration;
    std::function<void()> onError;
    std::function<void()> onEnd;
};

/// The frames that the default camera sees.
class CameraFeed {
public:
    virtual ~CameraFeed() = default;

    virtual void start() = 0;

    std::function<void(const QImage& frame)> onFrame;
    std::function<void(const QString& reason)> onFailed;
};

/// A PDF file. Its pages may be pictured on another thread than the one that loaded it.
class PdfFile {
public:
    virtual ~PdfFile() = default;

    /// False when it cannot be read.
    virtual bool load(const QString& path) = 0;
    virtual int pageCount() const = 0;
    virtual QSizeF pagePointSize(int index) const = 0;
    /// With its annotations.
    virtual QImage render(int index, QSize size) = 0;
};

/// The plug-in's functions.
struct MediaPlugin {
    std::unique_ptr<SoundDecoder> (*decoder)();
    /// Null when there is no device or it cannot be opened.
    std::unique_ptr<SoundOutput> (*output)(int samplesPerSecond, qsizetype bufferBytes);
    std::unique_ptr<VideoPlayer> (*player)();
    bool (*hasCamera)();
    std::unique_ptr<CameraFeed> (*camera)();
    std::unique_ptr<PdfFile> (*pdf)();

    /// Null when the plug-in cannot be loaded, which has been reported.
    static const MediaPlugin* get();
};

} // namespace orvanta

/// The plug-in's entry point.
extern "C" const orvanta::MediaPlugin* orvantaMediaPlugin();
