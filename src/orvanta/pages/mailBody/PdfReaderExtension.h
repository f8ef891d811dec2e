#pragma once

#include "platform/events/Object.h"

#include <QString>

namespace orvanta {

/// Hands a PDF file to a reader application. A package that has one registers its subclass under `className`.
class PdfReaderExtension : public Object {
public:
    static inline const QString className = "orvanta.extensions.PdfReader";

    virtual bool canOpen(const QString& file) const = 0;
    virtual void open(const QString& file) = 0;
};

} // namespace orvanta
