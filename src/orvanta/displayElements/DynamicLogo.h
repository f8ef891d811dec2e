#pragma once

#include "controls/images/PictureLoader.h"
#include "platform/display/Clip.h"

namespace orvanta {

class URLSaver;
class URLSaverEvent;

/// The organisation's logo. Its own drawing gives the box, and shows until the logo has come.
class DynamicLogo : public Clip {
public:
    /// Loads the logo of the current client configuration, if there is one.
    void updateImage();

protected:
    void init() override;

private:
    void decode(const URLSaverEvent& event);
    void show(const SharedBitmapData& picture);

    QSizeF box_;
    std::shared_ptr<URLSaver> saver_;
    PictureLoader decoder_;
};

} // namespace orvanta
