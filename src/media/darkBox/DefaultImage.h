#pragma once

#include "platform/display/Clip.h"

namespace orvanta {

/// A pane of the viewer: shows one kind of item in the media area.
class DefaultImage : public Clip {
public:
    virtual void setUp(const QRectF& newSize);
    virtual void hide();
    virtual void show(const QString& target = {});

protected:
    /// The pane's area in its own units.
    QRectF rect;

private:
    void setShown(bool shown);
};

/// For a file that cannot be shown: only a hint.
class BinaryFile : public DefaultImage {
public:
    void setUp(const QRectF& newSize) override;
};

/// Plays a video with myVideoPlayer.
class VideoImage : public DefaultImage {
public:
    void setUp(const QRectF& newSize) override;
    void hide() override;
    void show(const QString& target = {}) override;

private:
    Weak<Clip> player_;
};

} // namespace orvanta
