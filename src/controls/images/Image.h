#pragma once

#include "platform/display/Clip.h"
#include "platform/values/Value.h"

namespace orvanta {

/// A tap on a picture. Bubbles.
class ImageEvent : public Event {
public:
    static constexpr EventType IMAGE_SELECTED = "IMAGE_SELECTED";

    ImageEvent(EventType type, OptionalText url) : Event(type, true), url(std::move(url)) {}

    OptionalText url;
};

/// The base of the picture elements that artwork places: it knows its address and reports taps.
class Image : public Clip {
public:
    /// With `loadInThisArea` the whole picture fits inside the box; without, it covers the box. Left out, each kind of
    /// element makes its own choice. A size of 0 is the element's drawn size.
    virtual void setUp(const OptionalText& imageURL, std::optional<bool> loadInThisArea = {}, double imageW = 0,
                       double imageH = 0, double x = 0, double y = 0, bool keepRatio = true);

    const OptionalText& Url() const { return URL; }

protected:
    void init() override;

    OptionalText URL;
};

} // namespace orvanta
