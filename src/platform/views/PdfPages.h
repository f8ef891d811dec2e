#pragma once

#include "platform/display/ScrollOffset.h"
#include "platform/events/Worker.h"
#include "platform/media/MediaPlugin.h"

#include <QPointerEvent>
#include <QWidget>

namespace orvanta {

/// The pages of a PDF file, one below the other and as wide as the widget. It is laid out as if it were as wide as the
/// design area, so that a new size keeps the place that is being read.
class PdfPages final : public QWidget, public Object {
public:
    explicit PdfPages(QWidget* parent);

    /// When the file cannot be read, the widget says so in place of the pages.
    bool load(const QString& path);
    int pageCount() const { return int(pages_.size()); }
    double scrollPosition() const { return scroll_.value(); }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    struct Page {
        QRectF area;
        /// In device pixels; kept only near the view.
        QImage picture;
        /// The picture under way on the renderer's thread; 0 when there is none.
        QSize requestedSize;
        quint64 request = 0;
    };

    double unit() const;
    double viewHeight() const { return height() / unit(); }
    void layOut();
    void updateScrollLimit();
    void follow(const QPointerEvent& pointer);
    void paintPage(QPainter& painter, int index);
    void pictureRendered(int index, const QImage& picture, quint64 request);
    void paintScrollMark(QPainter& painter) const;
    void paintFailure(QPainter& painter) const;

    /// Null when the plug-in cannot be loaded.
    std::unique_ptr<PdfFile> document_;
    /// Draws pages on a thread of its own, so that opening a long file or scrolling through it never holds a frame up.
    /// It ends before the document.
    Worker renderer_;
    quint64 requests_ = 0;
    std::vector<Page> pages_;
    double length_ = 0;
    ScrollOffset scroll_;
};

} // namespace orvanta
