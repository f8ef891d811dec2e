#pragma once

#include "platform/display/Canvas.h"

namespace orvanta {

class DisplayObject;

/// Paints a display tree, for the window and for captures alike.
class Renderer {
public:
    /// Paints the root's content and its shown descendants. The root's own transform, alpha, tint and visibility are
    /// left out; its mask is not.
    static void paint(const DisplayObject& root, const Canvas& canvas);

private:
    static void paintChild(const DisplayObject& child, Canvas canvas);
    static void paintWithEffects(const DisplayObject& object, const Canvas& canvas, bool isRoot);
    static void paintPlain(const DisplayObject& object, const Canvas& canvas);
};

} // namespace orvanta
