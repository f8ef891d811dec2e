/*
 * Implements the media interfaces on Qt Multimedia and Qt PDF, and offers them as a table of
 * functions behind one C entry point. The sound and picture classes own their Qt objects as
 * members and pass signals on to the std::function callbacks, which must be set before the work
 * starts, since calling an empty one throws. The video player queues its signals, while the
 * decoder and the camera connect them in the default way. The order of the members matters,
 * because they are destroyed from last to first.
 */
#include "platform/media/MediaPlugin.h"

#include <QAudioDecoder>
#include <QAudioDevice>
#include <QAudioOutput>
#include <QAudioSink>
#include <QBuffer>
#include <QCamera>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QPdfDocument>
#include <QVideoFrame>
#include <QVideoSink>

namespace orvanta {

namespace {

// Two channels of 16 bits make 4 bytes a frame, the size on which Sound counts.
QAudioFormat stereoFormat(int samplesPerSecond)
{
    QAudioFormat format;
    format.setSampleRate(samplesPerSecond);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

class Decoder final : public SoundDecoder {
public:
    // A signal sent while the members are torn down must not reach the callbacks.
    ~Decoder() override { decoder_.disconnect(); }

    bool start(const QByteArray& file, int samplesPerSecond) override
    {
        source_.setData(file);
        source_.open(QIODevice::ReadOnly);
        // Nothing is connected yet here, so a false result is the only answer: no callback
        // follows.
        if (!decoder_.isSupported())
            return false;
        QObject::connect(&decoder_, &QAudioDecoder::bufferReady, &decoder_, [this] { onSamples(); });
        QObject::connect(&decoder_, &QAudioDecoder::finished, &decoder_, [this] { onFinished(); });
        QObject::connect(&decoder_, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), &decoder_,
                         [this] { onFailed(decoder_.errorString()); });
        decoder_.setAudioFormat(stereoFormat(samplesPerSecond));
        decoder_.setSourceDevice(&source_);
        decoder_.start();
        return true;
    }

    QByteArray takeSamples() override
    {
        QByteArray samples;
        // Empties the queue, so a later bufferReady may find nothing, and the result is then
        // empty.
        while (decoder_.bufferAvailable()) {
            const QAudioBuffer buffer = decoder_.read();
            samples.append(buffer.constData<char>(), buffer.byteCount());
        }
        return samples;
    }

    void cancel() override { decoder_.disconnect(); }

private:
    // Declared before the decoder, which reads from it and so must be destroyed first.
    QBuffer source_;
    QAudioDecoder decoder_;
};

class Output final : public SoundOutput {
public:
    Output(const QAudioDevice& device, int samplesPerSecond, qsizetype bufferBytes)
        : sink_(device, stereoFormat(samplesPerSecond))
    {
        // Has to come before start(), which fixes the buffer.
        sink_.setBufferSize(bufferBytes);
    }

    bool open()
    {
        // Without a source device the sink hands out one of its own to write to; it belongs to the
        // sink and is not deleted here.
        output_ = sink_.start();
        return output_ != nullptr;
    }

    void setVolume(double volume) override { sink_.setVolume(volume); }
    bool isStopped() const override { return sink_.state() == QAudio::StoppedState; }
    qsizetype bytesFree() const override { return sink_.bytesFree(); }
    qint64 write(const char* data, qsizetype count) override { return output_->write(data, count); }

private:
    QAudioSink sink_;
    QIODevice* output_ = nullptr;
};

class Player final : public VideoPlayer {
public:
    Player()
    {
        // A player whose sound has nowhere to go would not show the picture either.
        if (!QMediaDevices::audioOutputs().isEmpty())
            media_.setAudioOutput(&audio_.emplace());
        media_.setVideoSink(&sink_);
        // Queued: a listener may close the stream, which the player must not be in the middle of.
        const auto connect = [this](auto* sender, auto signal, auto handler) {
            // receiver_ is the context of every connection, so its end also discards the calls
            // still queued.
            QObject::connect(sender, signal, &receiver_, handler, Qt::QueuedConnection);
        };
        connect(&sink_, &QVideoSink::videoFrameChanged, [this](const QVideoFrame& frame) {
            // Frames that queued up behind a slow turn are skipped.
            if (frame.isValid() && (frame == sink_.videoFrame() || takesEveryFrame))
                onFrame(frame.toImage());
        });
        connect(&media_, &QMediaPlayer::durationChanged, [this] { onDuration(); });
        connect(&media_, &QMediaPlayer::errorOccurred, [this] { onError(); });
        connect(&media_, &QMediaPlayer::mediaStatusChanged, [this](QMediaPlayer::MediaStatus status) {
            // Other statuses, such as loading or stalled, are no end.
            if (status == QMediaPlayer::EndOfMedia)
                onEnd();
        });
    }

    void play(const QUrl& source) override
    {
        media_.setSource(source);
        media_.play();
    }
    void resume() override { media_.play(); }
    void pause() override { media_.pause(); }
    void setPositionMs(qint64 position) override { media_.setPosition(position); }
    qint64 positionMs() const override { return media_.position(); }
    qint64 durationMs() const override { return media_.duration(); }
    double bufferProgress() const override { return media_.bufferProgress(); }
    bool isLocal() const override { return media_.source().isLocalFile(); }
    void setVolume(double volume) override
    {
        // Empty when the machine had no audio output as the player was made.
        if (audio_)
            audio_->setVolume(float(volume));
    }

private:
    QVideoSink sink_;
    std::optional<QAudioOutput> audio_;
    QMediaPlayer media_;
    // Last, so that it is destroyed first: no queued handler runs once the other members are
    // going.
    QObject receiver_;
};

class Camera final : public CameraFeed {
public:
    void start() override
    {
        QObject::connect(&sink_, &QVideoSink::videoFrameChanged, &sink_,
                         [this](const QVideoFrame& frame) { onFrame(frame.toImage()); });
        QObject::connect(&camera_, &QCamera::errorOccurred, &sink_,
                         [this](QCamera::Error, const QString& reason) { onFailed(reason); });
        // The session joins the two: frames from the camera reach the sink through it.
        session_.setCamera(&camera_);
        session_.setVideoSink(&sink_);
        camera_.start();
    }

private:
    QVideoSink sink_;
    QCamera camera_;
    // Destroyed first, while the camera and the sink it refers to still exist.
    QMediaCaptureSession session_;
};

class Pdf final : public PdfFile {
public:
    bool load(const QString& path) override
    {
        document_.close();
        return document_.load(path) == QPdfDocument::Error::None;
    }
    int pageCount() const override { return document_.pageCount(); }
    // A point is 1/72 inch, so an A4 page is about 595 by 842.
    QSizeF pagePointSize(int index) const override { return document_.pagePointSize(index); }
    // The document guards itself against use from two threads at once.
    QImage render(int index, QSize size) override
    {
        QPdfDocumentRenderOptions options;
        options.setRenderFlags(QPdfDocumentRenderOptions::RenderFlag::Annotations);
        return document_.render(index, size, options);
    }

private:
    QPdfDocument document_;
};

std::unique_ptr<SoundOutput> openOutput(int samplesPerSecond, qsizetype bufferBytes)
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return nullptr;
    auto output = std::make_unique<Output>(device, samplesPerSecond, bufferBytes);
    // An output that did not open is destroyed here, and the caller gets null.
    return output->open() ? std::move(output) : nullptr;
}

// Lambdas without captures turn into plain function pointers; the table has static storage, so its
// address stays valid while the library is loaded.
const MediaPlugin functions{
    .decoder = []() -> std::unique_ptr<SoundDecoder> { return std::make_unique<Decoder>(); },
    .output = openOutput,
    .player = []() -> std::unique_ptr<VideoPlayer> { return std::make_unique<Player>(); },
    .hasCamera = [] { return !QMediaDevices::videoInputs().isEmpty(); },
    .camera = []() -> std::unique_ptr<CameraFeed> { return std::make_unique<Camera>(); },
    .pdf = []() -> std::unique_ptr<PdfFile> { return std::make_unique<Pdf>(); },
};

} // namespace

} // namespace orvanta

const orvanta::MediaPlugin* orvantaMediaPlugin()
{
    return &orvanta::functions;
}
