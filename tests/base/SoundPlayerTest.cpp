/*
 * Plays generated sound files through the sound player under a test-controlled clock, and checks
 * volumes, positions and events at chosen moments. The fixture subscribes to the player's events
 * before a test starts, and add() writes a five-second file and registers it. Since the timing is
 * exact, the expected numbers follow from the waits before them: volume moves in steps of 0.1, one
 * every 100 ms, and a position is the playing time divided by 5000 ms.
 */
#include "base/soundPlayer/SoundPlayer.h"

#include "platform/device/Application.h"
#include "platform/media/SoundChannel.h"
#include "platform/storage/Files.h"
#include "support/Test.h"

#include <QDataStream>

namespace orvanta::test {

namespace {

using testing::ElementsAre;

/// A mono file whose every sample is a quarter of the full level.
QByteArray waveFile(int seconds)
{
    const quint32 rate = Sound::samplesPerSecond;
    // Two bytes a sample, one channel: the number of bytes that follow the data header.
    const quint32 size = 2 * rate * quint32(seconds);
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // The RIFF length counts what comes after it: 4 bytes for WAVE, 24 for the format chunk, 8 for
    // the data header, and then the samples.
    out << 36 + size;
    out.writeRawData("WAVEfmt ", 8);
    // QDataStream writes each number in the width of its type, so the casts lay out the header. In
    // order: chunk length, PCM, one channel, sample rate, bytes per second, bytes per frame and
    // bits per sample.
    out << quint32(16) << quint16(1) << quint16(1) << rate << 2 * rate << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << size;
    for (quint32 sample = 0; sample < size / 2; ++sample)
        out << qint16(8192);
    return file;
}

// Is an Object as well, so that it can own the subscriptions made in SetUp().
class Sounds : public testing::Test, public Object {
protected:
    static constexpr quint32 id = 7;

    void SetUp() override
    {
        SoundPlayer::setUp(Stage::instance(), true, false);
        using E = SoundPlayerEvent;
        for (const EventType type : {E::PLAYED, E::PAUSED, E::STOPED, E::LOADED, E::WORD_COMPLETED})
            SoundPlayer::eventsDispatch().on(type, this, [this](Event& event) { events_.push_back(event.type()); });
    }

    /// Registers a sound of five seconds and lets it load.
    void add(bool loop, bool silentInBackground = true, quint32 soundId = id)
    {
        const QString path = Files::inStorage("sound.wav");
        ASSERT_TRUE(Files::write(path, waveFile(5)));
        // The space before the path is deliberate: the file has to load in spite of it.
        SoundPlayer::addSound(" " + path, soundId, loop, 1, 0, silentInBackground);
        settle();
    }

    // Empties the list, so each expectation covers just the events since the previous call.
    std::vector<std::string> takeEvents() { return std::exchange(events_, {}); }
    // Asks anew each time because play() can give the sound another channel; a test that wants the
    // former one must hold its pointer.
    static std::shared_ptr<SoundChannel> channel(quint32 soundId = id) { return SoundPlayer::getSoundChannle(soundId); }

private:
    std::vector<std::string> events_;
};

} // namespace

TEST_F(Sounds, FadesInAndOutAndKeepsItsPosition)
{
    add(false);
    EXPECT_THAT(takeEvents(), ElementsAre("LOADED"));
    EXPECT_TRUE(SoundPlayer::getStatuse_pause(id));
    EXPECT_DOUBLE_EQ(SoundPlayer::getMusicTime(id), 5000);
    EXPECT_EQ(SoundPlayer::getLoadedSoundPrecent(id), 1);

    SoundPlayer::play(id);
    wait(150);
    EXPECT_TRUE(channel()->isPlaying());
    EXPECT_EQ(channel()->volume(), 0);
    wait(1000);
    EXPECT_EQ(channel()->volume(), 1);

    SoundPlayer::volumeContril(id, 0.35);
    wait(700);
    // Seven steps down from 1 reach 0.3, below the target of 0.35; the next step then lands on the
    // target itself.
    EXPECT_NEAR(channel()->volume(), 0.3, 1e-6);
    wait(300);
    EXPECT_EQ(channel()->volume(), 0.35);

    SoundPlayer::pause(id);
    wait(400);
    EXPECT_TRUE(channel()->isPlaying());
    wait(1000);
    EXPECT_FALSE(channel()->isPlaying());
    // Half of 5000 ms is 2500, more than the 2150 ms waited before pause(): the sound plays on
    // while it fades out, and the position is that of the real stop.
    EXPECT_NEAR(SoundPlayer::getPlayedPrecent(id), 0.5, 0.001);
    EXPECT_THAT(takeEvents(), ElementsAre("soundPlayed", "soundPlayed", "soundPasued", "soundStoped"));
}

TEST_F(Sounds, EndsLoopsOrPausesAtTheEndPosition)
{
    add(false);
    SoundPlayer::play(id, true, false, 0, false, 0.5);
    takeEvents();
    wait(3000);
    // The end position of 0.5 is reached after 2500 ms, within the 3000 waited. The next play()
    // goes on from there and needs the other 2500 ms to reach the end.
    EXPECT_THAT(takeEvents(), ElementsAre("soundStoped", "soundPasued", "WORD_COMPLETED"));
    SoundPlayer::play(id, true);
    wait(3000);
    EXPECT_THAT(takeEvents(), ElementsAre("soundPlayed", "soundPlayed", "soundStoped"));
    EXPECT_EQ(SoundPlayer::getPlayedPrecent(id), 1);

    add(true);
    SoundPlayer::play(id, true);
    wait(6000);
    // 6000 ms into a looping sound of 5000 ms is 1000 ms into its second round, hence 0.2.
    EXPECT_NEAR(SoundPlayer::getPlayedPrecent(id), 0.2, 0.001);

    const auto overlapped = channel();
    SoundPlayer::play(id, true, true, 0.9);
    EXPECT_TRUE(overlapped->isPlaying());
    const auto replaced = channel();
    // With the fifth argument true the previous channel is stopped; the call before left it
    // playing beside the new one.
    SoundPlayer::play(id, true, true, 0, true);
    EXPECT_FALSE(replaced->isPlaying());
    wait(4500);
    // The overlapped channel stood at 1000 ms and so reaches its end after 4000 of these 4500 ms.
    // The position must still be that of the newest channel: 4500 / 5000 = 0.9.
    EXPECT_NEAR(SoundPlayer::getPlayedPrecent(id), 0.9, 0.001) << "the overlapped channel's end changes nothing";
}

TEST_F(Sounds, TheBackgroundMutesAndSuspends)
{
    constexpr quint32 running = 8;
    add(true);
    add(true, false, running);
    SoundPlayer::play(id, true);
    SoundPlayer::play(running, true);

    Application::setInBackground(true);
    EXPECT_EQ(SoundMixer::volume(), 0);
    wait(3000);
    EXPECT_FALSE(channel()->isPlaying());
    EXPECT_TRUE(channel(running)->isPlaying());

    SoundPlayer::deactiveAll();
    Application::setInBackground(false);
    wait(150);
    EXPECT_TRUE(channel()->isPlaying());
    // Over 3000 ms have passed, so the sound did stand still in the background; and it has resumed
    // where it stopped, as a restart would give 150 at most.
    EXPECT_NEAR(channel()->positionMs(), 1150, 2);
    // Two things mute the mixer, the background and deactiveAll(), and sound returns when both are
    // lifted.
    EXPECT_EQ(SoundMixer::volume(), 0);
    SoundPlayer::activateAll();
    EXPECT_EQ(SoundMixer::volume(), 1);
}

TEST_F(Sounds, TheTimerRunsOnlyWhileASoundHasSomethingToDo)
{
    const auto wakeUpsIn = [](double milliseconds) {
        int wakeUps = 0;
        // The callback runs at each wake-up of the simulated clock, so a timer left running
        // without need would be counted.
        Clock::advanceMs(milliseconds, [&] { ++wakeUps; });
        return wakeUps;
    };
    add(false);
    // A new sound's volume comes down while it is paused.
    wait(1200);
    EXPECT_EQ(wakeUpsIn(1000), 0) << "silent";
    SoundPlayer::play(id);
    EXPECT_EQ(wakeUpsIn(1000), 10) << "fading in";
    wait(200);
    EXPECT_EQ(wakeUpsIn(1000), 0) << "playing at its volume";
    SoundPlayer::volumeContril(id, 0.5);
    EXPECT_EQ(wakeUpsIn(1000), 5) << "fading down";
    EXPECT_EQ(channel()->volume(), 0.5);
    SoundPlayer::pause(id);
    wait(1500);
    EXPECT_FALSE(channel()->isPlaying());
    EXPECT_EQ(wakeUpsIn(1000), 0) << "paused";
}

TEST_F(Sounds, SamplesAreExtractedAsStereoFloats)
{
    add(false);
    QByteArray bytes;
    SoundPlayer::getExtractedData(id, bytes);
    // Five seconds of 44100 frames, each of two floats of 4 bytes.
    ASSERT_EQ(bytes.size(), 5 * 44100 * 8);
    // Index 1001 is odd, the right channel of frame 500, so this also shows that the mono sample
    // reaches both sides. 8192 / 32768 = 0.25.
    EXPECT_NEAR(reinterpret_cast<const float*>(bytes.constData())[1001], 0.25, 0.001);
}

TEST_F(Sounds, AFileThatCannotBeLoadedStaysSilent)
{
    ASSERT_TRUE(Files::write(Files::inStorage("text.mp3"), QByteArray(5000, 'x')));
    for (const QString& path : {Files::inStorage("missing.mp3"), Files::inStorage("text.mp3")}) {
        SoundPlayer::addSound(path, id, true, 1);
        SoundPlayer::play(id, true);
        wait(500);
        EXPECT_EQ(SoundPlayer::getMusicTarget(id), path);
        EXPECT_EQ(SoundPlayer::getMusicTime(id), 0);
        // The sound still has a channel to ask, even though its file gave nothing to play.
        EXPECT_FALSE(channel()->isPlaying());
    }
    SoundPlayer::removeSound(id);
    EXPECT_EQ(SoundPlayer::getVolume(id), -1);
}

} // namespace orvanta::test
