#pragma once

#include "platform/display/Clip.h"

#include <QList>

namespace orvanta {

/// How a symbol holds one child.
struct Placement {
    using Property = DisplayObject::Property;

    /// How a value approaches a key from the key before it.
    enum class Ease { Linear, In, Out, InOut, Step };

    struct Key {
        int frame;
        double value;
        Ease ease;
    };
    /// The keys of one property, in the order of their frames.
    struct Track {
        Property property;
        std::vector<Key> keys;

        double valueAt(int frame) const;
    };

    /// Gives the child, with its construction not finished.
    std::function<std::shared_ptr<DisplayObject>()> allocate;
    /// Null unless the child is a clip.
    const Symbol* symbol = nullptr;
    QString name;
    int firstFrame = 1;
    int lastFrame = std::numeric_limits<int>::max();
    std::vector<std::pair<Property, double>> properties;
    std::vector<Track> tracks;
    bool takesMouse = true;
    /// The name of the sibling that masks the child.
    QString maskName;
};

/// A clip's children and frames, ready to be built.
struct Symbol {
    QString name;
    /// "file:line", for errors.
    QString source;
    /// Empty for a plain clip.
    QString className;
    int frames = 1;
    std::vector<FrameLabel> labels;
    /// The frames on which a playing clip stops by itself.
    QList<int> stops;
    std::vector<Placement> children;
};

} // namespace orvanta
