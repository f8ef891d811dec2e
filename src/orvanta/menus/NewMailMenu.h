#pragma once

#include "orvanta/menus/TopMenuMovieClip.h"

namespace orvanta {

/// The bar of a letter being written. The page gives its buttons their actions; a button of a more-menu has closed
/// the drop-down by the time the page hears it.
class NewMailMenu : public TopMenuMovieClip {
public:
    /// The more-menu of a hand-drawn letter.
    void openMenuPen();
    /// That of the other letters.
    void openMenu();

    PopMenu* popMenu = nullptr;

    Clip* button_sendMC = nullptr;
    Clip* button_saveMC = nullptr;
    Clip* button_refreshMC = nullptr;
    Clip* button_attachMC = nullptr;
    Clip* button_moreMC = nullptr;

    // In the more-menu of a hand-drawn letter.
    Clip* button_doodle_them = nullptr;
    Clip* button_fastRefer1 = nullptr;
    Clip* button_fastSign1 = nullptr;
    // In the other.
    Clip* button_fastRefer2 = nullptr;
    Clip* button_fastSign2 = nullptr;

protected:
    void init() override;

private:
    Clip* closingButton(const QString& path);

    std::shared_ptr<Clip> penMenu_;
    std::shared_ptr<Clip> plainMenu_;
};

} // namespace orvanta
