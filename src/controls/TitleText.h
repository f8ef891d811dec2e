#pragma once

#include "platform/display/Clip.h"
#include "platform/text/TextField.h"
#include "platform/values/Value.h"

namespace orvanta {

/// A one-line title, shaped and shrunk to fit. Its artwork holds a text field, preferably named "text_txt".
class TitleText : public Clip {
public:
    virtual void setUp(const OptionalText& title, bool arabicText = true, bool splitIfToLong = false,
                       double resolution = 0, bool replaceWithBitmap = true);
    void setUpMultiline(const OptionalText& content, bool arabicText = true, double resolution = 0);

    /// As placed: shaped and in visual order.
    const QString& text() const { return field_->text(); }
    void setText(const OptionalText& title) { setUp(title); }

    /// Both take effect with the next text; the clip is not stretched.
    void setWidth(double width) override { field_->setWidth(width); }
    void color(const QColor& color) { field_->setTextColor(color); }

protected:
    void init() override;

private:
    TextField* field_ = nullptr;
};

} // namespace orvanta
