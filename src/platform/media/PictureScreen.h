#pragma once

#include "platform/display/Clip.h"

namespace orvanta {

/// Receives an encoded picture, or nothing when the user left without one.
using PictureAnswer = Callback<void(const std::optional<QByteArray>&)>;

/// What the gallery and the camera have in common: they cover the whole application until they are answered.
/// Only one is open at a time; opening another drops it unanswered.
class PictureScreen : public Clip {
public:
    void open(const PictureAnswer& answer);

protected:
    /// Gets the area below the bar, in its own units.
    virtual void layOut(const QRectF& area) = 0;
    /// For the back key and the back button.
    virtual void goBack() { finish(std::nullopt); }
    void finish(const std::optional<QByteArray>& picture);

private:
    void coverStage();
    void handleKey(KeyboardEvent& key);

    PictureAnswer answer_;
};

} // namespace orvanta
