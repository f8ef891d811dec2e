/*
 * Keeps the background music on one of two player channels and swaps their roles when the piece
 * changes. The channels, the last address and its volume are file-wide state shared by the static
 * methods, so setUp has to run first. startMusic and pauseMusic also store whether music is
 * wanted, which setUp reads at the next start; changing the piece or muting leaves that alone.
 */
#include "appManager/ContentSoundManager.h"

#include "base/soundPlayer/SoundPlayer.h"
#include "platform/media/SoundChannel.h"
#include "platform/storage/LocalStore.h"

namespace orvanta {

namespace {

quint32 currentChannel = ContentSoundManager::MusicID;
quint32 otherChannel = ContentSoundManager::MusicID2;
OptionalText lastMusic;
double lastVolume = 1;

LocalStore& store()
{
    return LocalStore::open("lastMusicState");
}

void rememberWanted(bool wanted)
{
    store().set("state", wanted);
    store().flush();
}

} // namespace

void ContentSoundManager::setUp(Stage& stage)
{
    currentChannel = MusicID;
    otherChannel = MusicID2;
    SoundPlayer::setUp(stage, true, false);
    changeMainMusic();
    if (!store().contains("state"))
        rememberWanted(true);
    if (store().get("state").toBool())
        SoundPlayer::play(currentChannel);
}

void ContentSoundManager::changeMainMusic(QString musicURL, double volume)
{
    const bool wasPlaying = MusicIsPlaying();
    // Until a piece has been set, a call without an address takes both the address and the volume
    // from the home page, and the volume argument is dropped.
    if (!lastMusic && musicURL.isEmpty()) {
        const SharedPage home = Contents::homePage();
        musicURL = home->musicURL;
        volume = home->musicVolume;
    }
    lastVolume = volume;
    if (musicURL.isEmpty() || musicURL == lastMusic)
        return SoundPlayer::volumeContril(currentChannel, volume);

    SoundPlayer::pause(currentChannel);
    SoundPlayer::addSound(musicURL, otherChannel, true, volume);
    // The first piece starts by itself. A later one starts only if music was playing, which had to
    // be read before the pause above; otherwise it waits on its channel for startMusic.
    if (!lastMusic || wasPlaying)
        SoundPlayer::play(otherChannel);
    lastMusic = musicURL;
    std::swap(currentChannel, otherChannel);
}

void ContentSoundManager::startMusic(double position)
{
    if (std::isnan(position))
        SoundPlayer::play(currentChannel);
    else
        SoundPlayer::play(currentChannel, true, true, position);
    rememberWanted(true);
}

void ContentSoundManager::pauseMusic()
{
    SoundPlayer::pause(currentChannel);
    rememberWanted(false);
}

void ContentSoundManager::muteMusic()
{
    SoundPlayer::volumeContril(currentChannel, 0);
}

void ContentSoundManager::unMuteMusit()
{
    SoundPlayer::volumeContril(currentChannel, 1);
}

void ContentSoundManager::killOtherSounds()
{
    const bool wasPlaying = MusicIsPlaying();
    // The position and the playing state are read before everything is stopped. pauseMusic also
    // stores that no music is wanted, and startMusic below reverses that only if music was
    // playing.
    const double position = SoundPlayer::getPlayedPrecent(currentChannel);
    pauseMusic();
    SoundMixer::stopAll();
    if (lastMusic)
        SoundPlayer::addSound(*lastMusic, currentChannel, true, lastVolume);
    if (wasPlaying)
        startMusic(position);
}

bool ContentSoundManager::MusicIsPlaying()
{
    return !SoundPlayer::getStatuse_pause(MusicID) || !SoundPlayer::getStatuse_pause(MusicID2);
}

} // namespace orvanta
