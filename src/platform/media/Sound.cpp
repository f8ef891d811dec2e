#include "platform/media/Sound.h"

#include "platform/storage/Files.h"

#include <QAudioDecoder>
#include <QBuffer>
#include <QDir>

#include <span>

namespace orvanta {

struct Sound::Decoding {
    QBuffer source;
    QAudioDecoder decoder;
    std::optional<PendingIo> pending{std::in_place};
};

QAudioFormat Sound::format()
{
    QAudioFormat format;
    format.setSampleRate(samplesPerSecond);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

Sound::Sound(QString address) : address_(std::move(address)) {}

Sound::~Sound()
{
    if (decoding_)
        decoding_->decoder.disconnect();
}

void Sound::init()
{
    const QUrl url(address_);
    if (url.scheme().startsWith(u"http")) {
        const auto onDone = [this](const HttpResult& result) {
            if (result.ok)
                decode(result.body);
            else
                finishSoon("cannot download " + address_);
        };
        const auto onProgress = [this](qint64 loaded, qint64 total) {
            bytesLoaded_ = loaded;
            bytesTotal_ = std::max<qint64>(total, 0);
        };
        transfer_.get(url, {this, onDone}, {this, onProgress});
        return;
    }
    const QString path = url.isLocalFile() ? url.toLocalFile() : QDir(Files::inApplication()).filePath(address_);
    if (const auto file = Files::read(path))
        decode(*file);
    else
        finishSoon("cannot read " + address_);
}

double Sound::lengthMs() const
{
    return 1000.0 * format().framesForBytes(qint32(samples_.size())) / samplesPerSecond;
}

QByteArray Sound::floatSamples() const
{
    const std::span values(reinterpret_cast<const qint16*>(samples_.constData()), std::size_t(samples_.size()) / 2);
    QByteArray result(qsizetype(values.size() * sizeof(float)), Qt::Uninitialized);
    std::ranges::transform(values, reinterpret_cast<float*>(result.data()),
                           [](qint16 value) { return float(value) / 32768; });
    return result;
}

void Sound::decode(const QByteArray& file)
{
    bytesLoaded_ = bytesTotal_ = file.size();
    if (file.isEmpty()) {
        finishSoon(address_ + " is empty");
        return;
    }
    decoding_ = std::make_unique<Decoding>();
    decoding_->source.setData(file);
    decoding_->source.open(QIODevice::ReadOnly);

    QAudioDecoder* decoder = &decoding_->decoder;
    if (!decoder->isSupported()) {
        finishSoon("there is no sound decoder");
        return;
    }
    QObject::connect(decoder, &QAudioDecoder::bufferReady, decoder, [this] { runTurn([this] { takeSamples(); }); });
    QObject::connect(decoder, &QAudioDecoder::finished, decoder, [this] { finishSoon({}); });
    QObject::connect(decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), decoder,
                     [this, decoder] { finishSoon("cannot decode " + address_ + ": " + decoder->errorString()); });
    decoder->setAudioFormat(format());
    decoder->setSourceDevice(&decoding_->source);
    decoder->start();
}

void Sound::takeSamples()
{
    while (decoding_ && decoding_->decoder.bufferAvailable()) {
        const QAudioBuffer buffer = decoding_->decoder.read();
        samples_.append(buffer.constData<char>(), buffer.byteCount());
    }
    dispatch(PROGRESS);
}

/// On a turn of its own, since the decoder cannot be destroyed from inside its signals.
void Sound::finishSoon(const QString& error)
{
    if (finish_.isRunning())
        return;
    if (decoding_)
        decoding_->pending.reset();
    finish_.start(0, {this, [this, error] {
                          takeSamples();
                          if (decoding_)
                              decoding_->decoder.disconnect();
                          decoding_.reset();
                          error_ = error;
                          complete_ = error.isEmpty();
                          dispatch(complete_ ? Event::COMPLETE : FAILED);
                      }});
}

} // namespace orvanta
