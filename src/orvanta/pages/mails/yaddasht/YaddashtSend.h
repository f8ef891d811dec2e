#pragma once

#include "platform/display/Clip.h"

namespace orvanta {

class PopButton;
class TextField;

/// The bar in which a reply note is typed. Its origin is the middle of its top edge.
class YaddashtSend : public Clip {
public:
    void setUp(const QRectF& area);
    const QString& text() const;
    /// Shows the loading animation in place of the button, until reset().
    void wait();
    void reset(bool clear);

    TextField* inputTF = nullptr;
    PopButton* sendBTN = nullptr;

protected:
    void init() override;

private:
    Clip* preLoader_ = nullptr;
};

} // namespace orvanta
