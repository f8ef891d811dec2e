#pragma once

#include "platform/display/Clip.h"

namespace orvanta {

class PopMenu;

/// The base of the top bars. Frame 1 is a phone's layout and frame 2 a tablet's.
class TopMenuMovieClip : public Clip {
public:
    /// That of the background, since the drop-down reaches far below the bar.
    double height() const override { return back_mc ? back_mc->height() : Clip::height(); }

protected:
    void init() override;

    /// The bar's own pop-up.
    PopMenu& dropDown() const;
    /// A part that shows the hand cursor.
    Clip* button(const QString& path) const;
    /// Takes a part off the bar, to be shown inside the drop-down.
    std::shared_ptr<Clip> detach(const QString& name);

private:
    Clip* back_mc = nullptr;
};

} // namespace orvanta
