#pragma once

#include "platform/display/Clip.h"
#include "platform/values/Value.h"

namespace orvanta {

class LightImage;

/// A person's picture: that of the current position, until it is given another. Its artwork holds a LightImage.
class UserImage : public Clip {
public:
    /// Stops following the position. Without an address, only what lies behind the picture shows.
    void load(const OptionalText& url);
    /// Follows the current position again.
    void loadUserImage();

protected:
    void init() override;

private:
    void showCurrentPosition();
    void stopFollowing();
    void show(const QString& url);

    LightImage* image_ = nullptr;
};

} // namespace orvanta
