#include "journeys/LetterJourney.h"
#include "platform/display/DisplayObject.h"

namespace orvanta::test {
namespace {

/// Every kind of page, and the ways in and out of them: the drawer's links, a row, the back key.
class PageChanges : public LetterJourney {
protected:
    void round()
    {
        openFolder("kartabl");
        open(letter(route));
        pressKey(Qt::Key_Escape);
        for (const char* page : {"jostejoo", "listAnjamKaar", "about_page", "mizKar"})
            openPage(page, 2);
    }
    static constexpr int changesInARound = 7;
};

TEST_F(PageChanges, TwoHundredLeaveNoDisplayObjectBehind)
{
    signIn();
    // The first visits fill the caches of pictures and shaped texts.
    round();
    round();
    const int before = DisplayObject::liveCount();
    for (int changes = 0; changes < 200; changes += changesInARound)
        round();
    EXPECT_EQ(DisplayObject::liveCount(), before);
}

} // namespace
} // namespace orvanta::test
