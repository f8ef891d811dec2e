#pragma once

#include "platform/text/TextField.h"

namespace orvanta {

/// A field for code that has no designed one: empty, single-line, and as tall as one line.
class ZKTextField : public TextField {
public:
    explicit ZKTextField(const QColor& color = Qt::black, double size = 20, const QString& Font = "B Yekan Regular",
                         TextAlign align = TextAlign::Center, double lineSpacing = 0);

protected:
    void init() override;

private:
    TextFormat format_;
};

} // namespace orvanta
