/*
 * Fills a text block and clears away whatever served the previous text first. setUp() either gives
 * the text to a native view, or has TextPutter lay it out and then adds a scroller if the lines
 * are too many. The designed size is read once in init(), changes only through the setters, and is
 * the window in which the text scrolls.
 */
#include "controls/TextParag.h"

#include "base/CaptueBitmap.h"
#include "base/Obj.h"
#include "controls/ScrollZK.h"
#include "text/FarsiInputCorrection.h"
#include "text/TextPutter.h"
#include "text/UnicodeStatic.h"

namespace orvanta {

namespace {

constexpr int mostUnscrolledLines = 2;

} // namespace

void TextParag::init()
{
    field_ = Obj::findThisClass<TextField>(this);
    if (!field_)
        throw DesignError("The paragraph " + name() + " holds no text field");
    field_->setMultiline(true);
    // Measured before setUp() brings any text, so a longer text does not enlarge the window.
    designSize_ = boundsInParent().size() + QSizeF(0, moreHight_);
}

void TextParag::setWidth(double width)
{
    field_->setWidth(width);
    designSize_.setWidth(width);
}

void TextParag::setHeight(double height)
{
    field_->setHeight(height);
    designSize_.setHeight(height);
}

void TextParag::removeHelpers()
{
    // The next scroller's window starts where the block is, so that must not be where the reader left it.
    if (scroller_ && stage())
        scroller_->reset();
    // The scroller ends for good on this event, so reset() has to come before it.
    dispatch(Event::REMOVED_FROM_STAGE);
    if (FarsiInputCorrection* nativeText = std::exchange(nativeText_, nullptr))
        nativeText->unLoad();
    if (ScrollZK* scroller = std::exchange(scroller_, nullptr))
        scroller->unLoad();
}

void TextParag::setUp(const OptionalText& myText, const ParagraphOptions& options)
{
    removeHelpers();
    if (options.useNativeText) {
        CaptueBitmap::deleteCapturedBigText(field_);
        field_->setText(UnicodeStatic::KaafYe(myText));
        nativeText_ = FarsiInputCorrection::setUp(field_, {.justShowNativeText = true, .editableNative = false});
        return;
    }

    // Links rule out the bitmap, whatever userBitmap says.
    TextPutter::onTextArea(field_, myText,
                           {.arabic = options.isArabic,
                            .replaceWithBitmap = options.userBitmap && !options.activateLinks,
                            .useCash = options.useCash,
                            .align = options.align,
                            .convertSerevHTML = options.activateLinks,
                            .generateLinksForURLs = options.generateLinksForURLs,
                            .VerticalAlign_verticalHeight = options.VerticalAlign ? designSize_.height() : 0});
    // The line count is shared by all users of TextPutter, so it is read straight after the layout
    // above, before another text can replace it. Three lines scroll, two do not.
    if (options.addScroller && TextPutter::lastInfo_numLines > mostUnscrolledLines) {
        const QRectF content(0, 0, designSize_.width(), boundsInParent().height());
        scroller_ = make<ScrollZK>(this, QRectF(position(), designSize_),
                                   ScrollOptions{.targetArea = content, .activeEffect = options.scrollEffect});
        hasScrolled_ = true;
    }
}

} // namespace orvanta
