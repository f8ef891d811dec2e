#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Clip.h"

namespace orvanta {

/// The quick actions that a sliding row uncovers. All rows share the pixels of one picture.
class MailButtonStrip : public Clip {
public:
    std::shared_ptr<Bitmap> exportBitmap();

private:
    /// Drawn again only when the screen's resolution has changed.
    SharedBitmapData pixels_;
    double resolution_ = 0;
};

/// At a row's left end: fast refer, refer and more.
class MaildButtonInterface : public MailButtonStrip {};
/// At its right end: fast archive and fast signature.
class MainButtonInterface2 : public MailButtonStrip {};

} // namespace orvanta
