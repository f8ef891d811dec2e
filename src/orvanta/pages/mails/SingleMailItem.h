#pragma once

#include "orvanta/pages/mails/MailEvent.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Clip.h"
#include "platform/events/Clock.h"

namespace orvanta {

class SingleMailInterFace;

/// One row of a letter list: a picture of the letter, which a tap selects and a drag slides aside to uncover the quick
/// actions. Every choice leaves the row as a MailEvent.
class SingleMailItem : public Clip {
public:
    /// The sideways travel beyond which a press becomes a slide.
    static constexpr double minNumToScroll = 40;
    /// Where the buttons, which move against the slide, stand when the row is fully open.
    static constexpr double buttonsLastPose = -50;
    static constexpr double maxSlidePose = 486 + buttonsLastPose;
    static constexpr double animSpeed = 2;
    static constexpr double maximomShadowAlpha = 0.5;

    SingleMailItem(int index, SharedMail mail, bool activeSlideOptions,
                   std::shared_ptr<SingleMailInterFace> rowTemplate)
        : I(index), mail_(std::move(mail)), slides_(activeSlideOptions), template_(std::move(rowTemplate))
    {
    }

    /// Marks this row, and no other, as selected, and its letter as read on this device.
    void imSelected2();
    /// A row out of sight gives up its picture, and draws it again when it is wanted.
    void keepPicture(bool wanted);
    bool hasPicture() const;
    /// Closed, still and not selected: nothing of it is lost when it is built again from its letter.
    bool isAtRest() const;

    const SharedMail& mail() const { return mail_; }
    /// The picture's size, whatever has slid out of it.
    double width() const override { return size_.width(); }
    double height() const override { return size_.height(); }

    const int I;

protected:
    void init() override;
    /// The whole row takes presses, wherever its picture has slid to, with no drawing of its own: a list holds
    /// thousands of rows.
    QRectF contentBounds() const override { return {QPointF(), size_}; }
    bool contentContains(QPointF point) const override { return contentBounds().contains(point); }
    QPainterPath contentOutline() const override { return DisplayObject::contentOutline(); }

private:
    enum class Mode { Closed, Pressed, Following, OpenToRight, OpenToLeft };

    void drawPicture();
    void setSelected(bool selected);
    void buildButtons();
    void checkForSlide();
    void beginSlide();
    void scrollAnim();
    void managePlaceAndShadows();
    void scrollEnds();
    void imSelected();
    /// Slides back home.
    void close();
    std::optional<quint32> actionAt(double x) const;

    static inline Weak<SingleMailItem> slidRow_;
    static inline Weak<SingleMailItem> selectedRow_;

    SharedMail mail_;
    bool slides_;
    std::shared_ptr<SingleMailInterFace> template_;
    QSizeF size_;
    bool selected_ = false;
    Mode mode_ = Mode::Closed;
    double targetX_ = 0;
    double fingerOffset_ = 0;
    /// The click that ends a slide is no tap.
    bool justScrollOver_ = false;
    Timer slideEnd_;
    std::shared_ptr<Clip> slideLayer_;
    std::shared_ptr<Bitmap> picture_;
    /// What lies under the picture; built on the first slide.
    std::shared_ptr<Clip> buttons_;
    std::shared_ptr<Bitmap> leftStrip_;
    std::shared_ptr<Bitmap> rightStrip_;
    std::shared_ptr<Clip> shadow_;
};

} // namespace orvanta
