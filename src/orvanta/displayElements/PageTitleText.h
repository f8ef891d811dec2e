#pragma once

#include "controls/TitleText.h"
#include "text/StringFunctions.h"

namespace orvanta {

/// The title in the top bar, which shortens what is too long for it.
class PageTitleText : public TitleText {
public:
    static constexpr qsizetype longestTitle = 50;

    /// Ignores all but the first two arguments.
    void setUp(const OptionalText& title, bool arabicText = true, bool = false, double = 0, bool = true) override
    {
        TitleText::setUp(StringFunctions::shorten(title, longestTitle), arabicText);
    }
};

} // namespace orvanta
