#pragma once

#include "platform/display/Clip.h"
#include "platform/text/TextField.h"
#include "platform/values/Value.h"

namespace orvanta {

class FarsiInputCorrection;
class ScrollZK;

struct ParagraphOptions {
    bool isArabic = true;
    /// Justifies the lines.
    bool align = true;
    /// Has no effect.
    bool knownAsHTML = false;
    /// The text is the server's rich text, and its links can be tapped.
    bool activateLinks = false;
    /// Shows the text in a read-only native view.
    bool useNativeText = false;
    /// A text of more than two lines scrolls inside the designed area.
    bool addScroller = true;
    bool generateLinksForURLs = false;
    bool scrollEffect = true;
    bool userBitmap = true;
    /// Centres the text in the designed height.
    bool VerticalAlign = false;
    bool useCash = false;
};

/// A block of shaped, wrapped text. Its artwork holds a text field.
class TextParag : public Clip {
public:
    explicit TextParag(double moreHight = 0) : moreHight_(moreHight) {}

    /// Ends whatever waits for the block to leave the stage, such as a fade; start those afterwards.
    void setUp(const OptionalText& myText, const ParagraphOptions& options = {});

    double width() const override { return designSize_.width(); }
    void setWidth(double width) override;
    /// That of the text, until the block has had a scroller; the designed one from then on.
    double height() const override { return hasScrolled_ ? designSize_.height() : field_->height(); }
    void setHeight(double height) override;
    void color(const QColor& color) { field_->setTextColor(color); }
    /// Whether the text is longer than the block shows, so that it scrolls.
    bool scrolls() const { return scroller_.get() != nullptr; }

protected:
    void init() override;

private:
    void removeHelpers();

    double moreHight_;
    TextField* field_ = nullptr;
    QSizeF designSize_;
    Weak<ScrollZK> scroller_;
    Weak<FarsiInputCorrection> nativeText_;
    bool hasScrolled_ = false;
};

} // namespace orvanta
