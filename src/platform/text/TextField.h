#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/text/TextLayout.h"

namespace orvanta {

/// A box of text that is already shaped and in visual order. It is never typed into; see NativeEditor.
///
/// It is also a measuring device: every measure is right immediately after a change, on the stage or off it.
class TextField : public InteractiveObject {
public:
    /// Resizes the box; the text keeps its size.
    void setWidth(double width) override;
    void setHeight(double height) override;

    const QString& text() const { return content_.text(); }
    /// In the default format.
    void setText(const QString& text) { setContent({text, defaultFormat_}); }
    QString htmlText() const { return content_.toMarkup(); }
    void setHtmlText(const QString& markup) { setContent(RichText::fromMarkup(markup, defaultFormat_)); }
    const RichText& content() const { return content_; }
    void setContent(RichText content);

    /// For text that is set from now on.
    const TextFormat& defaultTextFormat() const { return defaultFormat_; }
    void setDefaultTextFormat(const TextFormat& format);
    /// The format of a character; the default one in an empty field.
    const TextFormat& textFormat(qsizetype index = 0) const;
    /// Changes the format of the present text, or of a range of it.
    void restyle(const std::function<void(TextFormat&)>& change, qsizetype begin = 0, qsizetype end = -1);
    /// The default colour; setting it recolours the present text too.
    QColor textColor() const { return defaultFormat_.color; }
    void setTextColor(const QColor& color);

    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool wraps);
    bool displayAsPassword() const { return password_; }
    void setDisplayAsPassword(bool password);
    std::optional<QColor> background() const { return background_; }
    void setBackground(std::optional<QColor> color);
    std::optional<QColor> border() const { return border_; }
    void setBorder(std::optional<QColor> color);

    /// These two only tell an editor laid over the field what to accept; 0 is no limit.
    bool multiline() const { return multiline_; }
    void setMultiline(bool multiline) { multiline_ = multiline; }
    int maxChars() const { return maxChars_; }
    void setMaxChars(int count) { maxChars_ = count; }

    double textWidth() const { return layout().size().width(); }
    double textHeight() const { return layout().size().height(); }
    int numLines() const { return int(layout().lines().size()); }
    /// The index is clamped.
    const TextLine& line(int index) const;
    QString lineText(int index) const { return text().mid(line(index).offset, line(index).length); }
    /// Nothing for a character that takes no room.
    std::optional<QRectF> charBoundaries(qsizetype index) const { return layout().characterBox(index); }

    /// How far a text that is too wide is moved to the left; new text starts at 0.
    double scrollH() const { return std::min(scrollH_, maxScrollH()); }
    double maxScrollH() const;
    void setScrollH(double offset);

protected:
    void init() override;
    QRectF contentBounds() const override { return {QPointF(), box_}; }
    void paintContent(const Canvas& canvas) const override;

private:
    const TextLayout& layout() const;
    void relayout();
    void openLink(const MouseEvent& click);

    RichText content_;
    TextFormat defaultFormat_;
    QSizeF box_{100, 100};
    bool wordWrap_ = false;
    bool multiline_ = false;
    bool password_ = false;
    int maxChars_ = 0;
    double scrollH_ = 0;
    std::optional<QColor> background_;
    std::optional<QColor> border_;
    mutable std::optional<TextLayout> layout_;
};

} // namespace orvanta
