#pragma once

#include "platform/display/Clip.h"

namespace orvanta {

/// A highlight that fades in while the pointer is pressed inside its bounds.
class ShowOnMouseOver : public Clip {
protected:
    void init() override;

private:
    void startListening();
    void stopListening();
    void follow();
    bool takesMouse() const;

    bool pressed_ = false;
    /// Where the last fade was headed.
    bool shown_ = false;
};

} // namespace orvanta
