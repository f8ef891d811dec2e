/*
 * Runs a playing sound by the clock and feeds the device on the side. A position is an anchor plus
 * the time since, capped at what is decoded, and followSound moves the anchor whenever the sound
 * grows. Once the sound is complete, a timer leads to reachEnd and then, after a pause, to stop.
 * The list of open channels holds a shared reference to each from init until stop, and lets the
 * mixer reach them all.
 */
#include "platform/media/SoundChannel.h"

#include "platform/device/Application.h"

namespace orvanta {

namespace {

constexpr qint64 feedIntervalMs = 30;
constexpr qint64 deviceBufferMs = 200;
/// The device runs a little behind the clock, and gets this long after the end to play what it holds.
constexpr qint64 drainMs = 500;

double mixerVolume = 1;
std::vector<std::shared_ptr<SoundChannel>> openChannels;

} // namespace

double SoundMixer::volume()
{
    return mixerVolume;
}

void SoundMixer::setVolume(double volume)
{
    mixerVolume = volume;
    for (const auto& channel : openChannels)
        channel->setVolume(channel->volume());
}

void SoundMixer::stopAll()
{
    // The list is emptied first, since stop() erases from it and would upset a loop over it.
    for (const auto& channel : std::exchange(openChannels, {}))
        channel->stop();
}

SoundChannel::SoundChannel() = default;

SoundChannel::SoundChannel(std::shared_ptr<Sound> sound, double startMs, double volume)
    : sound_(std::move(sound)), volume_(volume), anchorMs_(startMs), limitMs_(startMs)
{
}

SoundChannel::~SoundChannel() = default;

void SoundChannel::init()
{
    if (!sound_ || !sound_->error().isEmpty())
        return;
    playing_ = true;
    openChannels.push_back(share(this));
    Application::events().on(Application::EXITING, SoundMixer::stopAll);
    sound_->on(Sound::PROGRESS, this, &SoundChannel::followSound);
    sound_->on(Event::COMPLETE, this, &SoundChannel::followSound);
    sound_->on(Sound::FAILED, this, &SoundChannel::stop);
    followSound();
    if (SoundMixer::usesDevice)
        openDevice();
}

double SoundChannel::positionMs() const
{
    // With anchor 1000 at time 5000 and limit 1200, time 5300 gives 1200, not 1300.
    return playing_ ? std::min(anchorMs_ + double(Clock::elapsedMs() - anchorTimeMs_), limitMs_) : anchorMs_;
}

void SoundChannel::setVolume(double volume)
{
    volume_ = volume;
    if (device_)
        device_->setVolume(std::clamp(volume_ * mixerVolume, 0.0, 1.0));
}

void SoundChannel::stop()
{
    // Read while playing_ is still set; afterwards positionMs() would give the old anchor.
    anchorMs_ = positionMs();
    playing_ = false;
    end_.stop();
    feed_.stop();
    device_.reset();
    if (sound_)
        sound_->offAll(this);
    keepForTurn(share(this));
    std::erase(openChannels, share(this));
}

void SoundChannel::followSound()
{
    // After a wait for samples this goes on from the cap: with 200 ms decoded and 300 passed, it
    // resumes at 200.
    anchorMs_ = positionMs();
    anchorTimeMs_ = Clock::elapsedMs();
    limitMs_ = std::max(anchorMs_, sound_->lengthMs());
    if (sound_->isComplete())
        end_.start(qint64(std::ceil(limitMs_ - anchorMs_)), {this, &SoundChannel::reachEnd});
}

void SoundChannel::openDevice()
{
    const MediaPlugin* media = MediaPlugin::get();
    device_ = media ? media->output(Sound::samplesPerSecond, Sound::bytesFor(deviceBufferMs * 1000)) : nullptr;
    if (!device_)
        return;
    setVolume(volume_);
    fedBytes_ = Sound::bytesFor(qint64(anchorMs_ * 1000));
    feed_.startRepeating(feedIntervalMs, {this, &SoundChannel::feedDevice});
    feedDevice();
}

void SoundChannel::feedDevice()
{
    // A device that was unplugged has taken its output with it.
    if (device_->isStopped())
        return;
    const QByteArray& samples = sound_->samples();
    // Negative when the start lies beyond what is decoded; nothing is written then.
    qsizetype count = std::min(device_->bytesFree(), samples.size() - fedBytes_);
    count -= count % Sound::bytesPerFrame;
    if (count > 0)
        fedBytes_ += std::max<qint64>(0, device_->write(samples.constData() + fedBytes_, count));
}

void SoundChannel::reachEnd()
{
    anchorMs_ = limitMs_;
    playing_ = false;
    // feed_ runs on meanwhile, so the device still gets samples not yet written.
    end_.start(drainMs, {this, &SoundChannel::stop});
    dispatch(Event::COMPLETE);
}

} // namespace orvanta
