/*
 * Translates between alignments and their names through one table. The enum's values are its
 * indexes, so both must keep the same order.
 */
#include "platform/text/TextFormat.h"

#include <array>

namespace orvanta {

namespace {

constexpr std::array<QStringView, 5> alignNames{u"", u"left", u"center", u"right", u"justify"};

} // namespace

TextAlign textAlignNamed(QStringView name)
{
    for (std::size_t index = 0; index < alignNames.size(); ++index) {
        if (name.compare(alignNames[index], Qt::CaseInsensitive) == 0)
            return TextAlign(index);
    }
    return TextAlign::None;
}

QString nameOf(TextAlign align)
{
    return alignNames[std::size_t(align)].toString();
}

} // namespace orvanta
