#pragma once

#include "platform/values/Numbers.h"
#include "platform/values/Value.h"

class QDomElement;
class QXmlStreamWriter;

namespace orvanta {

class Clip;

/// A picture or a file that belongs to a page.
class ImageData {
public:
    ImageData() = default;
    /// From an `img` element of the pages file.
    explicit ImageData(const QDomElement& element);

    /// Without the container.
    std::shared_ptr<ImageData> clone() const;
    QString exportXml() const;
    void write(QXmlStreamWriter& xml) const;

    /// Empties the entry's container and gives it; the picture is added once it has loaded.
    std::shared_ptr<Clip> loadTarget();

    OptionalText targURL;
    double width = NaN;
    double height = NaN;
    double x = NaN;
    double y = NaN;
    QString text;

private:
    class Holder;

    std::shared_ptr<Holder> container_;
};

} // namespace orvanta
