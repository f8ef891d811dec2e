#pragma once

#include "media/myMultiTouch/zoomer2.h"
#include "orvanta/displayElements/MovieClipDynamic.h"

namespace orvanta {

/// The inner object of a pop-up that shows a picture in a box, centred on the column. However far the picture is
/// zoomed, it stays inside the box and the pop-up keeps its layout.
inline std::shared_ptr<Clip> makeZoomWindow(const std::shared_ptr<DisplayObject>& picture, QSizeF box)
{
    const QRectF area(QPointF(-box.width() / 2, 0), box);
    const auto window = make<MovieClipDynamic>(0, box.height());
    window->addChild(picture)->setPosition(area.topLeft());
    Shape* mask = window->add<Shape>();
    mask->graphics().fillRect(area, Qt::black);
    picture->setMask(share(mask));
    zoomer2::zoomAct(picture.get(), area);
    return window;
}

} // namespace orvanta
