#pragma once

#include "platform/text/TextFormat.h"

namespace orvanta {

/// The colours, measures and text styles of art/theme.xml. An unknown name throws DesignError.
class Theme {
public:
    /// A name, "#RRGGBB" or "#RRGGBBAA".
    static QColor color(const QString& name);
    /// A name, a number, or arithmetic on them with + - * / and brackets.
    static double measure(const QString& expression);
    /// Aligned to the right.
    static TextFormat style(const QString& name);
};

} // namespace orvanta
