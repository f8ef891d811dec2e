#include "controls/PopMenu1.h"

#include "controls/Tones.h"

namespace orvanta {

void PopMenu1::popUp(const QString& title, PopMenuTypes type, const PopMenuContent& content, qint64 closeOnTime,
                     PopAnswer onButtonSelects)
{
    if (!ME1)
        return;
    ME1->popUp2(title, type, content, closeOnTime, std::move(onButtonSelects));
    ME1->takeSnapshot();
    Tones::pop1Tone();
}

void PopMenu1::close()
{
    if (ME1)
        ME1->PopMenu::close();
}

void PopMenu1::init()
{
    PopSkin::init();
    // The backdrops of pop-ups are pictures of the screen without this layer.
    setOverlay(true);
    ME1 = this;
}

} // namespace orvanta
