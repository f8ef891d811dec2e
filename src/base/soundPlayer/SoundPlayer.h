#pragma once

#include "base/soundPlayer/SoundPlayerEvent.h"

#include <QString>

#include <limits>

namespace orvanta {

class SoundChannel;
class Stage;

/// Sounds by numeric id, faded in and out by one timer. An id without a sound is ignored, or gives a neutral answer.
class SoundPlayer {
public:
    /// The step of a fade, every 100 ms.
    static inline double volSpeed = 0.1;
    /// Every SoundPlayerEvent goes out on the stage, then here.
    static SoundEventDispatcher& eventsDispatch();

    /// Only the first call counts. The flags mute everything in the background, and let the back key end the run.
    static void setUp(Stage& MyStage, bool dicativeAllOnBackGround = false, bool handleBackBTNOnAndroid = true);

    /// Replaces the sound of that id and starts loading; it stays silent until play().
    /// The address is a web address, or a path, which may be relative to the application folder.
    static void addSound(const QString& TargetURL, quint32 ID, bool Loop, double maxVolume,
                         double callerID = std::numeric_limits<double>::infinity(), bool silentONBackGorund = true);
    static void removeSound(quint32 soundID);

    /// Positions are fractions of the length. A reset leaves what was playing to sound to its end, unless
    /// `doNotStopLastPlayedSound` is set, which, despite its name, stops it.
    static void play(quint32 soundID, bool withOutFadeIn = false, bool resetPosition = false, double newPosition = 0,
                     bool doNotStopLastPlayedSound = false, double endAtPosition = 0);
    /// Keeps the position.
    static void pause(quint32 soundID, bool withOutFadeOut = false);
    /// Sets the volume that the sound fades to.
    static void volumeContril(quint32 soundID, double newVolume);

    static bool getStatuse_pause(quint32 ID);
    static double getPlayedPrecent(quint32 soundID);
    /// In milliseconds; 0 until the sound has loaded.
    static double getMusicTime(quint32 soundID);
    static double getLoadedSoundPrecent(quint32 soundID);
    /// The volume that the sound fades to; -1 without a sound.
    static double getVolume(quint32 soundID);
    static QString getMusicTarget(quint32 soundID);
    static std::shared_ptr<SoundChannel> getSoundChannle(quint32 soundID);
    /// The whole sound at 44100 samples a second, each two 32-bit floats, left then right.
    static void getExtractedData(quint32 ID, QByteArray& bytes);

    /// Mutes everything until activateAll(), whatever the application does meanwhile.
    static void deactiveAll();
    static void activateAll();
};

} // namespace orvanta
