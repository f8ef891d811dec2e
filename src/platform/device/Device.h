#pragma once

#include <QSize>
#include <QString>

namespace orvanta {

struct DeviceProfile {
    /// A desktop's description contains "desktop".
    QString operatingSystem;
    QSize screenResolution;
    double screenDpi = 96;
    /// Fingers, or a mouse with its wheel in their place.
    bool takesGestures = true;
};

/// The machine that the program runs on. Tests replace the profile and seed the random source.
class Device {
public:
    static const DeviceProfile& profile();
    static void setProfile(const DeviceProfile& profile);

    /// From 0 up to, not including, 1. Not for secrets.
    static double random();
    static void seedRandom(quint32 seed);

    enum class Orientation { Default, RotatedLeft, RotatedRight, UpsideDown };

    /// A desktop has no use for these three; they are recorded for the platforms that do.
    static inline bool autoOrients = true;
    static inline Orientation orientation = Orientation::Default;
    static inline bool keepsAwake = false;
};

} // namespace orvanta
