/*
 * Registers the page's sounds on the first playTone() and plays them by number from then on.
 */
#include "controls/Tones.h"

#include "base/soundPlayer/SoundPlayer.h"
#include "content/Contents.h"
#include "platform/device/Log.h"

namespace orvanta {

namespace {

SharedPage toneData;

void registerTones()
{
    toneData = Contents::getPage("sounds");
    // Numbers follow the order of the images: the third gets 1002 and is played by playTone(2).
    quint32 id = Tones::baseId;
    for (const auto& tone : toneData->images)
        SoundPlayer::addSound(tone->targURL.value_or(QString()), id++, false, 1);
}

} // namespace

void Tones::playTone(int toneId)
{
    if (!toneData)
        registerTones();
    SoundPlayer::play(quint32(baseId + toneId), true, true);
}

void Tones::inboxChanges()
{
    trace("A folder has new letters");
}

} // namespace orvanta
