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
    /// The same over a ground of one colour. What opaque objects cover is neither filled nor painted beneath them.
    static void paintOver(const QColor& ground, const DisplayObject& root, Canvas canvas);

private:
    /// The same walk first collects the opaque parts, then paints.
    enum class Pass { CollectOpaque, Paint };

    static void paintChild(const DisplayObject& child, Canvas canvas, Pass pass);
    static void paintWithEffects(const DisplayObject& object, const Canvas& canvas, bool isRoot, Pass pass);
    static void paintPlain(const DisplayObject& object, const Canvas& canvas, Pass pass);
    static void paintChildren(const DisplayObject& object, const Canvas& canvas, Pass pass);
    static void collectOpaque(const DisplayObject& object, const Canvas& canvas);
};

} // namespace orvanta
