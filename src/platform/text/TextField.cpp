/*
 * Shows and measures a box of formatted text. A change that can move characters drops the cached
 * layout, and the next measure, paint or click builds it again through layout(). Changes of
 * background, border or scroll offset keep it and ask for a repaint. Painting shifts the text by
 * the scroll offset and gives the layout only the area in view.
 */
#include "platform/text/TextField.h"

#include "platform/device/Launcher.h"
#include "platform/display/Canvas.h"
#include "platform/display/Graphics.h"

#include <algorithm>

namespace orvanta {

void TextField::init()
{
    on(MouseEvent::CLICK, this, &TextField::openLink);
}

void TextField::setWidth(double width)
{
    // The given width includes the scale, the box does not: 200 at scale 2 is a box of 100. A
    // scale of 0 gives infinity or NaN, which the next test turns away.
    const double boxWidth = std::max(width, 0.0) / std::abs(scaleX());
    if (!std::isfinite(boxWidth) || boxWidth == box_.width())
        return;
    box_.setWidth(boxWidth);
    layout_.reset();
    invalidateBounds();
}

void TextField::setHeight(double height)
{
    const double boxHeight = std::max(height, 0.0) / std::abs(scaleY());
    if (!std::isfinite(boxHeight) || boxHeight == box_.height())
        return;
    // The layout stays, as it depends on the box's width alone.
    box_.setHeight(boxHeight);
    invalidateBounds();
}

void TextField::setContent(RichText content)
{
    // Comes before the comparison, so that setting equal content also scrolls back to the start.
    setScrollH(0);
    if (content == content_)
        return;
    content_ = std::move(content);
    relayout();
}

void TextField::setDefaultTextFormat(const TextFormat& format)
{
    defaultFormat_ = format;
    // The layout reads this format only when the text is empty, and then there are no glyphs to
    // repaint.
    layout_.reset();
}

const TextFormat& TextField::textFormat(qsizetype index) const
{
    return text().isEmpty() ? defaultFormat_ : content_.formatAt(index);
}

void TextField::restyle(const std::function<void(TextFormat&)>& change, qsizetype begin, qsizetype end)
{
    // Kept for comparison, so a change without effect costs no new layout.
    const RichText before = content_;
    content_.restyle(begin, end < 0 ? text().size() : end, change);
    if (content_ != before)
        relayout();
}

void TextField::setTextColor(const QColor& color)
{
    defaultFormat_.color = color;
    restyle([&](TextFormat& format) { format.color = color; });
}

void TextField::setWordWrap(bool wraps)
{
    if (std::exchange(wordWrap_, wraps) != wraps)
        relayout();
}

void TextField::setDisplayAsPassword(bool password)
{
    if (std::exchange(password_, password) != password)
        relayout();
}

void TextField::setBackground(std::optional<QColor> color)
{
    if (std::exchange(background_, color) != color)
        invalidatePaint();
}

void TextField::setBorder(std::optional<QColor> color)
{
    if (std::exchange(border_, color) != color)
        invalidatePaint();
}

const TextLine& TextField::line(int index) const
{
    // The clamp needs at least one line, which the layout has even for an empty text.
    return layout().lines()[std::size_t(std::clamp(index, 0, numLines() - 1))];
}

double TextField::maxScrollH() const
{
    return std::max(0.0, textWidth() + 2 * TextLayout::gutter - box_.width());
}

void TextField::setScrollH(double offset)
{
    // NaN fails the comparison and becomes 0 as well.
    offset = offset > 0 ? std::min(offset, maxScrollH()) : 0;
    if (std::exchange(scrollH_, offset) != offset)
        invalidatePaint();
}

const TextLayout& TextField::layout() const
{
    if (!layout_) {
        // One bullet stands for each character, so indexes into the layout still fit the text.
        // Line feeds become bullets too.
        const RichText shown = password_ ? RichText(QString(text().size(), u'•'), textFormat()) : content_;
        layout_.emplace(shown, defaultFormat_, box_.width(), wordWrap_);
    }
    return *layout_;
}

void TextField::relayout()
{
    layout_.reset();
    invalidatePaint();
}

void TextField::paintContent(const Canvas& canvas) const
{
    if (background_ || border_) {
        Figure frame = Figure::ofBox(contentBounds(), 0, background_.value_or(Qt::transparent));
        frame.stroke = border_ ? QPen(*border_, 1) : QPen(Qt::NoPen);
        frame.paint(canvas);
    }
    if (text().isEmpty())
        return;
    if (canvas.texts && !password_) {
        const QRectF written(line(0).x, 0, textWidth(), textHeight() + 2 * TextLayout::gutter);
        canvas.noteText(text(), true, numLines() > 1 ? contentBounds() : written & contentBounds());
    }

    canvas.painter->save();
    if (maxScrollH() > 0 || textHeight() > box_.height())
        canvas.inLocalUnits().setClipRect(contentBounds(), Qt::IntersectClip);
    Canvas scrolled = canvas;
    scrolled.transform.translate(-scrollH(), 0);
    // The layout knows nothing of scrolling, so the visible area is moved right by as much as the
    // canvas was moved left.
    const QRectF inView = canvas.transform.inverted().mapRect(canvas.clip) & contentBounds();
    layout().paint(scrolled, inView.translated(scrollH(), 0));
    canvas.painter->restore();
}

void TextField::openLink(const MouseEvent& click)
{
    // Undoes the scroll: at an offset of 30, a click at 10 falls on the text at 40.
    const qsizetype index = layout().characterAt(globalToLocal(click.stagePosition) + QPointF(scrollH(), 0));
    if (index >= 0 && !textFormat(index).url.isEmpty())
        Launcher::openLink(textFormat(index).url);
}

} // namespace orvanta
