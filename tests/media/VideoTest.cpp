/*
 * Plays generated films through the viewer, through the loader and in a web page, and judges what
 * is on show by the colour of one point of the stage. Each film goes through red, green and blue
 * in turn, so the colour at that point tells how far it has got. Films advance in real time while
 * the stage advances in ticks, so the tests wait for a colour or a state and do not count ticks.
 * The loader is also judged by the order of the events it sends.
 */
#include "media/darkBox/DarkBox.h"
#include "media/videoPlayer/myVideoPlayer.h"
#include "media/videoShow/VideoClass.h"
#include "platform/device/Device.h"
#include "platform/storage/Files.h"
#include "platform/views/WebView.h"
#include "support/Samples.h"
#include "support/Test.h"

namespace orvanta::test {

namespace {

class VideoTest : public StageTest {
protected:
    VideoTest()
    {
        // A machine without a sound server or a display.
        allowWarning("PulseAudioService");
        allowWarning("No RHI backend");
    }

    /// Red, green and blue, for two seconds each.
    static QString video(const QString& name)
    {
        // Each colour stands twice in the list, so one entry lasts one second and the film six.
        writeSampleVideo(Files::inHome(name), {Qt::red, Qt::red, Qt::green, Qt::green, Qt::blue, Qt::blue});
        return Files::inHome(name);
    }

    static void showInViewer(const QString& path)
    {
        stage().add<DarkBox>();
        // With a way to save what it shows, as the application gives it.
        DarkBox::setUp(stage().visibleArea(), "بدون اتصال", {}, [] {});
        DarkBox::show({make<ImageFile>(path, "گزارش تصویری", ImageFile::TYPE_VIDEO)});
        tick(30);
    }

    // Polls the stage point (512, 600), which lies on the picture in both the viewer and the
    // loader, until its colour is near enough.
    void waitForColor(const QColor& wanted)
    {
        waitInRealTime([&] {
            const QColor seen = colorAt({512, 600});
            // The largest of the three channel differences counts. Decoded colours may be a little
            // off, but green (0, 255, 0) taken for blue differs by 255, far over 64.
            return std::max({std::abs(seen.red() - wanted.red()), std::abs(seen.green() - wanted.green()),
                             std::abs(seen.blue() - wanted.blue())}) < 64;
        });
    }
};

TEST_F(VideoTest, PlayerScreensPlaySeekMuteAndReplay)
{
    showInViewer(video("film.flv"));
    // The player and its button can be looked up only once the controls have appeared.
    waitInRealTime([] { return has("play_mc"); });
    const VideoStream& stream = *find<myVideoPlayer>().stream();
    const Clip& playButton = find<Clip>("play_mc");
    // Frame 1 of the button goes with a film that is not playing. The film has run to its end by
    // itself, so blue, its last colour, stays on show and the device may sleep.
    waitInRealTime([&] { return playButton.currentFrame() == 1; });
    waitForColor(Qt::blue);
    EXPECT_FALSE(Device::keepsAwake);

    const QRectF track = find("seek_line_mc").stageBounds();
    // 0.55 of six seconds is 3.3 seconds, within the green part from 2 to 4.
    tap(track.left() + 0.55 * track.width(), track.center().y());
    waitForColor(Qt::green);
    tap("sound_mc");
    EXPECT_EQ(stream.volume(), 0);
    savePicture("viewer-video");
    // Let go 40 units beyond the end of the track, the handle must still stop at the film's end.
    drag(find("seek_mc").stageBounds().center(), {track.right() + 40, track.center().y()});
    waitForColor(Qt::blue);

    ticksAfterAction = 0;
    tap("play_mc");
    EXPECT_TRUE(Device::keepsAwake);
    tap(512, 600);
    EXPECT_EQ(playButton.currentFrame(), 1);
    // Playing from the end starts over, so red shows although the tap on the picture has paused
    // the film at once.
    waitForColor(Qt::red);
    tap("play_mc");
    tap("close_mc");
    // The film was playing again when the viewer closed, so closing has to let the device sleep.
    EXPECT_FALSE(Device::keepsAwake);
}

TEST_F(VideoTest, OtherVideosShowInAPageWithTheAddressEscaped)
{
    // The file name itself holds "&amp;". Put into markup unescaped it would be read as
    // "a&b.webm", and the film would not be found.
    showInViewer(video("a&amp;b.webm"));
    waitForColor(Qt::red);
    pressKey(Qt::Key_Escape);
    EXPECT_TRUE(WebView::shown().empty());

    EXPECT_FALSE(VideoPage::markupFor("\"><script>alert(1)", VideoPage::Ground::Black).contains("<script>alert"));
}

TEST_F(VideoTest, LoaderReportsItsStateAndAMissingFile)
{
    QStringList events;
    for (const EventType type :
         {VideoEvents::VIDEO_LOADED, VideoEvents::VIDEO_NOT_FOUND, VideoEvents::VIDEO_STATUS_CHANGED}) {
        stage().on(type, &window(), [&](const VideoEvents& event) {
            // Kind and play state are joined into one text, so a single list comparison checks
            // both, and the order too.
            events << QString::fromStdString(event.type()) + (event.statusPlay ? " playing" : "");
        });
    }
    VideoClass& loader = *stage().add<VideoClass>(1024, 1200);
    // Asked to play before it has a film, and then given one with false, the loader stays stopped:
    // none of the four events below ends in " playing".
    loader.play();
    loader.loadThiwVideo(video("film.flv"), false);
    waitInRealTime([&] { return loader.isLoaded(); });
    // A 4:3 film 1024 wide is 768 high, and centred in 1200 it leaves (1200 - 768) / 2 = 216
    // above.
    EXPECT_EQ(loader.videoObject->boundsInParent(), QRectF(0, 216, 1024, 768));
    EXPECT_EQ(events,
              QStringList({"VIDEO_STATUS_CHANGED", "VIDEO_STATUS_CHANGED", "VIDEO_LOADED", "VIDEO_STATUS_CHANGED"}));

    // The position is a fraction of the film: 0.9 of six seconds is 5.4, in the blue part.
    loader.setSeek(0.9);
    waitForColor(Qt::blue);
    loader.play();
    EXPECT_EQ(events.back(), "VIDEO_STATUS_CHANGED playing");
    // At its end the film stops and goes back to the start, which the red picture and a position
    // of 0 confirm.
    waitInRealTime([&] { return !loader.statusPlay(); });
    waitForColor(Qt::red);
    EXPECT_EQ(loader.seek(), 0);

    allowWarning("Unable to set the pipeline");
    loader.loadThiwVideo(Files::inHome("missing.flv"));
    waitInRealTime([&] { return events.back() == "VIDEO_NOT_FOUND"; });
}

} // namespace

} // namespace orvanta::test
