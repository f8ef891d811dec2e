#pragma once

#include "content/Contents.h"

namespace orvanta {

/// The background music of pages. Two channels take turns, so that one piece fades out while the next fades in.
/// Whether the user wants music is remembered across runs.
class ContentSoundManager {
public:
    static constexpr quint32 MusicID = Contents::id_music;
    static constexpr quint32 MusicID2 = Contents::id_music2;
    static constexpr quint32 EffectsID = Contents::id_soundEffects;
    static constexpr quint32 NarationID = 1003;

    /// Starts with the home page's music, if it has any.
    static void setUp(Stage& stage);
    /// With no address, or that of the present music, only the volume changes.
    static void changeMainMusic(QString musicURL = {}, double volume = 1);

    /// From a fraction of the length, without fading in; by default from where it paused.
    static void startMusic(double position = NaN);
    static void pauseMusic();
    static void muteMusic();
    static void unMuteMusit();
    /// Stops every other sound of the application.
    static void killOtherSounds();
    static bool MusicIsPlaying();
};

} // namespace orvanta
