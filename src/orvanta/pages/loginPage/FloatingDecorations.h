#pragma once

#include "platform/display/Clip.h"

namespace orvanta {

/// Keeps the logos and labels of the sign-in page at the screen's edges, and hides those that would touch the form.
class FloatingDecorations : public Object {
public:
    void setUp(Clip& page);

private:
    void update();

    const DisplayObject* formArea_ = nullptr;
    std::vector<Clip*> unpinned_;
    std::vector<Clip*> atTop_;
    std::vector<Clip*> atBottom_;
};

} // namespace orvanta
