#pragma once

#include "media/darkBox/ImageFile.h"
#include "platform/display/Clip.h"

namespace orvanta {

class DefaultImage;
class StageVideo;
class TitleText;

/// The full-screen viewer of pictures, PDF files and other files. The static operations act on the one instance that
/// the root places, and do nothing while there is none.
class DarkBox : public Clip {
public:
    /// Lays the viewer out over an area of the stage. Without a download function it has no download button.
    static void setUp(const QRectF& newSize, const QString& noNetHintText = "No Internet Connection Available",
                      const QString& noImageHereText = {}, const Callback<>& downloadFunction = {},
                      bool titleInFullLine = false, bool RightToLeft = true);
    static void show(const ImageFiles& Images, unsigned currentIndex = 0, const Callback<>& onClosed = {});
    static void hide();

    /// Null when there is no item.
    static std::shared_ptr<ImageFile> currentMedia();
    static unsigned getCurrentImageIndex();

protected:
    void init() override;

private:
    void listenToInput();
    void layOut(const QRectF& area);
    void layOutBanner(double width);
    void open();
    void close();
    void handleKey(KeyboardEvent& key);

    /// The arrow that leads forward for a step of 1, or back for -1.
    Clip& arrow(int step) const;
    void move(int step);
    void swipe(int step);
    void loadCurrent();
    void showTitle(const QString& text);
    void showProgress(double share);
    void showItem(const ImageFile& item);
    void showStageVideo(const QString& target);
    void setWaiting(bool waiting);
    /// Cancels every transfer and hides whatever shows an item.
    void clear();

    TitleText* title_ = nullptr;
    Clip* backdrop_ = nullptr;
    Clip* progress_ = nullptr;
    Clip* spinner_ = nullptr;
    /// By the kind of item that each shows.
    std::map<int, DefaultImage*> panes_;
    Weak<StageVideo> stageVideo_;

    ImageFiles items_;
    unsigned index_ = 0;
    QString titleText_;
    QRectF mediaArea_;
    Callback<> onClosed_;
    std::optional<qint64> backdropPressedMs_;
    /// A second finger has joined the press, which is then no swipe however fast the first one moves.
    bool pinched_ = false;
    /// Owns the registration with the swipe detector; a new one silences the old.
    std::unique_ptr<Object> swipes_;
};

} // namespace orvanta
