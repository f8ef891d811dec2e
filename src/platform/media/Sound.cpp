/*
 * Fetches a sound file, by HTTP or from disk, and turns it into one growing block of samples. The
 * whole file goes to the decoder, whose signals lead to takeSamples for each batch and to
 * finishSoon at the end. Failures end in finishSoon too, so listeners hear of success and failure
 * by the same path, on a later turn.
 */
#include "platform/media/Sound.h"

#include "platform/storage/Files.h"

#include <QDir>

#include <span>

namespace orvanta {

qsizetype Sound::bytesFor(qint64 microseconds)
{
    // Rounds down to whole frames before it multiplies, so a result never splits a frame: 30
    // microseconds are 1.323 frames, which gives 4 bytes.
    return bytesPerFrame * qsizetype(samplesPerSecond * microseconds / 1'000'000);
}

Sound::Sound(QString address) : address_(std::move(address)) {}

Sound::~Sound()
{
    if (decoding_)
        decoding_->cancel();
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
    // QDir::filePath leaves an absolute path as it is, so the folder counts only for relative
    // ones.
    const QString path = url.isLocalFile() ? url.toLocalFile() : QDir(Files::inApplication()).filePath(address_);
    if (const auto file = Files::read(path))
        decode(*file);
    else
        finishSoon("cannot read " + address_);
}

double Sound::lengthMs() const
{
    return 1000.0 * double(samples_.size() / bytesPerFrame) / samplesPerSecond;
}

QByteArray Sound::floatSamples() const
{
    const std::span values(reinterpret_cast<const qint16*>(samples_.constData()), std::size_t(samples_.size()) / 2);
    QByteArray result(qsizetype(values.size() * sizeof(float)), Qt::Uninitialized);
    // Dividing by 32768 maps -32768 to -1 and 16384 to 0.5; the top value 32767 stays just below
    // 1.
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
    const MediaPlugin* media = MediaPlugin::get();
    decoding_ = media ? media->decoder() : nullptr;
    if (!decoding_) {
        finishSoon("there is no sound decoder");
        return;
    }
    pending_.emplace();
    decoding_->onSamples = [this] { runTurn([this] { takeSamples(); }); };
    decoding_->onFinished = [this] { finishSoon({}); };
    decoding_->onFailed = [this](const QString& reason) { finishSoon("cannot decode " + address_ + ": " + reason); };
    if (!decoding_->start(file, samplesPerSecond))
        finishSoon("there is no sound decoder");
}

void Sound::takeSamples()
{
    if (decoding_)
        samples_.append(decoding_->takeSamples());
    dispatch(PROGRESS);
}

/// On a turn of its own, since the decoder cannot be destroyed from inside its signals.
void Sound::finishSoon(const QString& error)
{
    // The first outcome wins: a later signal or error is ignored while the timer runs.
    if (finish_.isRunning())
        return;
    pending_.reset();
    finish_.start(0, {this, [this, error] {
                          // Collects what the decoder still holds before it goes; complete_ is not
                          // yet set when this last PROGRESS is sent.
                          takeSamples();
                          if (decoding_)
                              decoding_->cancel();
                          decoding_.reset();
                          error_ = error;
                          complete_ = error.isEmpty();
                          dispatch(complete_ ? Event::COMPLETE : FAILED);
                      }});
}

} // namespace orvanta
