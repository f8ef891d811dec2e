#pragma once

#include "platform/media/Sound.h"

namespace orvanta {

/// What all channels have in common.
class SoundMixer {
public:
    /// When off, channels that start from now on run without being heard, as they do where there is no device.
    static inline bool usesDevice = true;

    static double volume();
    static void setVolume(double volume);
    static void stopAll();
};

/// One playing of a Sound. It follows the Clock, not the device, and sends Event::COMPLETE at the end.
/// It keeps itself alive until it ends or is stopped.
class SoundChannel : public EventDispatcher {
public:
    /// An idle channel.
    SoundChannel();
    SoundChannel(std::shared_ptr<Sound> sound, double startMs, double volume);
    ~SoundChannel() override;

    bool isPlaying() const { return playing_; }
    double positionMs() const;
    double volume() const { return volume_; }
    void setVolume(double volume);
    void stop();

protected:
    void init() override;

private:
    void followSound();
    void openDevice();
    void feedDevice();
    void reachEnd();

    std::shared_ptr<Sound> sound_;
    double volume_ = 1;
    bool playing_ = false;
    /// The position at the time anchorTimeMs_; from there it runs on as far as the sound was decoded then.
    double anchorMs_ = 0;
    qint64 anchorTimeMs_ = 0;
    double limitMs_ = 0;
    Timer end_;

    std::unique_ptr<SoundOutput> device_;
    qsizetype fedBytes_ = 0;
    Timer feed_;
};

} // namespace orvanta
