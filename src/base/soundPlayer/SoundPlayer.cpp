/*
 * Keeps a list of sounds by id and moves each one towards silence or its set volume on a shared
 * 100 ms tick. Methods such as play() and pause() set the wanted state of a Track and call wake();
 * the tick then starts channels, steps volumes and stops what has faded out. The ticker stops
 * itself when no track has work left, so a change that a tick must carry out needs a wake() after
 * it. Events leave through Track::announce(), whose listeners may add or remove sounds while a
 * loop is running. setUp() must come first, as addSound() refuses to work before it.
 */
#include "base/soundPlayer/SoundPlayer.h"

#include "base/URLCorrector.h"
#include "platform/device/Application.h"
#include "platform/device/Log.h"
#include "platform/display/Stage.h"
#include "platform/media/SoundChannel.h"

namespace orvanta {

namespace {

constexpr qint64 tickMs = 100;
/// Ten steps of 0.1 must reach the end of a fade, whatever their rounding errors.
constexpr double volumeTolerance = 1e-9;

Weak<Stage> eventStage;
bool applicationActive = true;
bool mutesInBackground = false;
// Set by deactiveAll(), so that setActive() does not bring the volume back when the application
// returns to the front.
bool muteHeld = false;

/// One registered sound. A listener of its events may remove it, so whoever calls it holds a share.
struct Track : Object {
    explicit Track(const QString& address) : sound(make<Sound>(address)) {}

    void init() override;
    void announce(EventType type) const;
    void tick();
    /// The next tick would change something of it.
    bool isRestless() const;
    void fadeTowards(double target, double from);
    void start(double beginVolume = 0);
    void stop(bool forInactivity = false, bool stopsChannel = true);
    void pause(bool withOutFadeOut);
    void onLoaded();
    void onChannelEnd(const Event& event);
    double length() const { return sound->isComplete() ? sound->lengthMs() : 0; }
    double played() const { return length() == 0 ? 0 : (stopped ? position : channel->positionMs()) / length(); }

    std::shared_ptr<Sound> sound;
    std::shared_ptr<SoundChannel> channel = make<SoundChannel>();
    quint32 id = 0;
    double callerId = 0;
    bool silentInBackground = true;
    bool loop = false;
    double volume = 0;
    double maxVolume = 0;
    /// The sound is to be silent; it may still be fading out.
    bool paused = true;
    /// No channel is live; a sound that is not paused starts again by itself.
    bool stopped = true;
    /// Where a stopped sound starts again, in milliseconds.
    double position = 0;
    /// A fraction of the length; 0 for none.
    double endPosition = 0;
};

std::vector<std::shared_ptr<Track>> tracks;

/// Runs only while a sound has something to do on a tick, on the beat that it keeps from the set-up on.
Timer ticker;
qint64 setUpAtMs = 0;

void wake();

std::shared_ptr<Track> findTrack(quint32 id)
{
    const auto found = std::ranges::find(tracks, id, &Track::id);
    return found == tracks.end() ? nullptr : *found;
}

void Track::init()
{
    sound->on(Event::COMPLETE, this, &Track::onLoaded);
    sound->on(Sound::FAILED, this, [this] { trace("Sound error : " + sound->error()); });
}

void Track::announce(EventType type) const
{
    eventStage->dispatch(SoundPlayerEvent(type, id, callerId));
    SoundPlayer::eventsDispatch().dispatch(SoundPlayerEvent(type, id, callerId));
}

// A silenced track first steps down to 0, and its channel is stopped on the tick after that. With
// a step of 0.1, a sound at 0.3 needs three ticks to reach 0 and stops on the fourth.
void Track::tick()
{
    // Read before a start sets it to 0, so that a new sound stays silent for its first tick.
    const double before = volume;
    // In the background the stop is one for inactivity, which leaves `paused` as it was, so a
    // sound that was meant to play goes on from its position once the application is active.
    if (paused || (!applicationActive && silentInBackground)) {
        if (before > 0)
            fadeTowards(0, before);
        else
            stop(!applicationActive);
        return;
    }
    start();
    fadeTowards(maxVolume, before);
    // The end is looked for once a tick, so the sound may run about 100 ms past it. Until the
    // sound has loaded, played() is 0 and the end is not reached.
    if (endPosition != 0 && played() >= endPosition) {
        pause(true);
        announce(SoundPlayerEvent::WORD_COMPLETED);
    }
}

// Must agree with tick(): work that is not reported here is left undone once the ticker stops. A
// playing track with an end position stays restless because its position has to be watched.
bool Track::isRestless() const
{
    if (paused || (!applicationActive && silentInBackground))
        return volume > 0 || !stopped;
    return stopped || volume != maxVolume || endPosition != 0;
}

/// A step down may pass a target above 0; the next step then comes up to it.
void Track::fadeTowards(double target, double from)
{
    // With a step of 0.1, going down from 0.35 to 0.3 gives 0.25 first and 0.3 on the next tick.
    if (from < target)
        volume = std::min(from + SoundPlayer::volSpeed, target);
    else if (from > target)
        volume = std::max(from - SoundPlayer::volSpeed, 0.0);
    if (std::abs(volume - target) < volumeTolerance)
        volume = target;
    channel->setVolume(volume);
}

void Track::start(double beginVolume)
{
    // A live channel is left alone, so tick() can call this every time.
    if (!stopped)
        return;
    paused = stopped = false;
    volume = std::min(maxVolume, beginVolume);
    channel = make<SoundChannel>(sound, position, volume);
    channel->on(Event::COMPLETE, this, &Track::onChannelEnd);
    announce(SoundPlayerEvent::PLAYED);
}

void Track::stop(bool forInactivity, bool stopsChannel)
{
    if (stopped)
        return;
    // A stop for inactivity keeps the wish to play; any other stop counts as a pause.
    paused = paused || !forInactivity;
    stopped = true;
    // The next start begins here, so the position is read before the channel is stopped.
    position = channel->positionMs();
    if (stopsChannel)
        channel->stop();
    announce(SoundPlayerEvent::STOPED);
}

// Without a fade, a live sound sends STOPED before PAUSED. With one, STOPED follows when a later
// tick finds the volume at 0.
void Track::pause(bool withOutFadeOut)
{
    paused = true;
    if (withOutFadeOut)
        stop();
    announce(SoundPlayerEvent::PAUSED);
}

void Track::onLoaded()
{
    // A play() made before loading has left `paused` false. If a tick has already made the
    // channel, start() does nothing.
    if (!paused)
        start();
    wake();
    announce(SoundPlayerEvent::LOADED);
}

void Track::onChannelEnd(const Event& event)
{
    // A channel that a position reset left sounding is no longer this sound's.
    if (stopped || event.target() != channel.get())
        return;
    // Worked out before `paused` is overwritten below. For another round start() clears both flags
    // again and takes the present volume, so a loop does not fade in anew.
    const bool again = loop && !paused;
    paused = stopped = true;
    position = again ? 0 : length();
    wake();
    if (again)
        start(volume);
    else
        announce(SoundPlayerEvent::STOPED);
}

void tickAll()
{
    // Listeners may change the list during a tick, so the loop runs on a copy, which also keeps
    // its tracks alive. The look-up skips a track that was removed, or replaced under its id,
    // since the loop began.
    for (const auto& track : std::vector(tracks)) {
        if (findTrack(track->id) == track)
            track->tick();
    }
    if (std::ranges::none_of(tracks, &Track::isRestless))
        ticker.stop();
}

/// Called after every change that a tick may have to carry on.
void wake()
{
    if (ticker.isRunning() || !eventStage)
        return;
    // Ticks fall on multiples of 100 ms after the set-up: at 730 ms the remainder is 30, so the
    // first tick comes 70 ms later.
    const qint64 sinceBeatMs = (Clock::elapsedMs() - setUpAtMs) % tickMs;
    ticker.start(tickMs - sinceBeatMs, [] {
        // Started before the tick, so that tickAll() can stop it again when nothing is left to do.
        ticker.startRepeating(tickMs, tickAll);
        tickAll();
    });
}

void setActive(bool active)
{
    applicationActive = active;
    wake();
    if (mutesInBackground)
        SoundMixer::setVolume(active && !muteHeld ? 1 : 0);
}

void exitOnBackKey(KeyboardEvent& key)
{
    if (key.keyCode == Keyboard::BACK)
        Application::exit();
}

} // namespace

SoundEventDispatcher& SoundPlayer::eventsDispatch()
{
    static SoundEventDispatcher dispatcher;
    return dispatcher;
}

void SoundPlayer::setUp(Stage& MyStage, bool dicativeAllOnBackGround, bool handleBackBTNOnAndroid)
{
    if (eventStage)
        return;
    eventStage = &MyStage;
    mutesInBackground = dicativeAllOnBackGround;

    EventDispatcher& application = Application::events();
    application.on(Application::ACTIVATE, [] { setActive(true); });
    application.on(Application::DEACTIVATE, [] { setActive(false); });
    application.on(Application::EXITING, [] { tracks.clear(); });
    if (handleBackBTNOnAndroid)
        application.on(KeyboardEvent::KEY_DOWN, exitOnBackKey);

    setUpAtMs = Clock::elapsedMs();
}

void SoundPlayer::addSound(const QString& TargetURL, quint32 ID, bool Loop, double maxVolume, double callerID,
                           bool silentONBackGorund)
{
    if (!eventStage) {
        trace("soundPlayer Class , addSound : SetUp this Class First");
        return;
    }
    removeSound(ID);
    Track& track = *tracks.emplace_back(make<Track>(URLCorrector::correct(TargetURL)));
    track.id = ID;
    track.callerId = callerID;
    track.silentInBackground = silentONBackGorund;
    track.loop = Loop;
    // While the sound waits paused, the ticks bring `volume` down to 0; `maxVolume` keeps the
    // level to fade to.
    track.volume = track.maxVolume = maxVolume;
    wake();
}

void SoundPlayer::removeSound(quint32 soundID)
{
    // The track is paused while still in the list, so listeners can ask for it by id; the share
    // held here keeps it alive meanwhile.
    if (const auto track = findTrack(soundID)) {
        track->pause(true);
        std::erase(tracks, track);
    }
}

void SoundPlayer::play(quint32 soundID, bool withOutFadeIn, bool resetPosition, double newPosition,
                       bool doNotStopLastPlayedSound, double endAtPosition)
{
    const auto track = findTrack(soundID);
    if (!track)
        return;
    if (resetPosition) {
        // Comes before the new position is set, because stop() writes the channel's position into
        // the track. It also sets `paused`, which is cleared below.
        track->stop(false, doNotStopLastPlayedSound);
        // The length is 0 until the sound has loaded, so a reset before that goes to the
        // beginning. In a sound of 20000 ms, 0.25 gives 5000.
        track->position = newPosition > 0 ? std::min(newPosition, 1.0) * track->length() : 0;
    }
    track->paused = false;
    track->endPosition = endAtPosition;
    // Otherwise the next tick starts the channel at volume 0 and fades it in.
    if (withOutFadeIn)
        track->start(track->maxVolume);
    wake();
    track->announce(SoundPlayerEvent::PLAYED);
}

void SoundPlayer::pause(quint32 soundID, bool withOutFadeOut)
{
    if (const auto track = findTrack(soundID)) {
        track->pause(withOutFadeOut);
        wake();
    }
}

void SoundPlayer::volumeContril(quint32 soundID, double newVolume)
{
    if (const auto track = findTrack(soundID)) {
        track->maxVolume = std::clamp(newVolume, 0.0, 1.0);
        wake();
    }
}

bool SoundPlayer::getStatuse_pause(quint32 ID)
{
    const auto track = findTrack(ID);
    return !track || track->paused;
}

double SoundPlayer::getPlayedPrecent(quint32 soundID)
{
    const auto track = findTrack(soundID);
    return track ? track->played() : 0;
}

double SoundPlayer::getMusicTime(quint32 soundID)
{
    const auto track = findTrack(soundID);
    return track ? track->length() : 0;
}

double SoundPlayer::getLoadedSoundPrecent(quint32 soundID)
{
    const auto track = findTrack(soundID);
    if (!track || track->sound->bytesTotal() == 0)
        return 0;
    return double(track->sound->bytesLoaded()) / double(track->sound->bytesTotal());
}

double SoundPlayer::getVolume(quint32 soundID)
{
    const auto track = findTrack(soundID);
    return track ? track->maxVolume : -1;
}

QString SoundPlayer::getMusicTarget(quint32 soundID)
{
    const auto track = findTrack(soundID);
    return track ? track->sound->address() : QString();
}

std::shared_ptr<SoundChannel> SoundPlayer::getSoundChannle(quint32 soundID)
{
    // Each start makes a new channel, so the one given here belongs to the sound only until it
    // starts again.
    const auto track = findTrack(soundID);
    return track ? track->channel : nullptr;
}

void SoundPlayer::getExtractedData(quint32 ID, QByteArray& bytes)
{
    // An unknown id leaves `bytes` as it was; a sound that has not loaded empties it.
    if (const auto track = findTrack(ID))
        bytes = track->sound->isComplete() ? track->sound->floatSamples() : QByteArray();
}

void SoundPlayer::deactiveAll()
{
    muteHeld = true;
    SoundMixer::setVolume(0);
}

void SoundPlayer::activateAll()
{
    muteHeld = false;
    SoundMixer::setVolume(1);
}

} // namespace orvanta
