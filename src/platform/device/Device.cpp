/*
 * Holds the device profile and the random source, both made on first use and both replaceable from
 * outside.
 */
#include "platform/device/Device.h"

#include <QGuiApplication>
#include <QRandomGenerator>
#include <QScreen>
#include <QSysInfo>

#include <optional>

namespace orvanta {

namespace {

std::optional<DeviceProfile> currentProfile;

QRandomGenerator& generator()
{
    static QRandomGenerator instance = QRandomGenerator::securelySeeded();
    return instance;
}

} // namespace

const DeviceProfile& Device::profile()
{
    // A profile set beforehand keeps the screen from being queried at all. Without a primary
    // screen the size stays unset and the density 96; later screen changes are not picked up.
    if (!currentProfile) {
        currentProfile = DeviceProfile{QSysInfo::kernelType() + " desktop"};
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            currentProfile->screenResolution = screen->size();
            currentProfile->screenDpi = screen->logicalDotsPerInch();
        }
    }
    return *currentProfile;
}

void Device::setProfile(const DeviceProfile& profile)
{
    currentProfile = profile;
}

double Device::random()
{
    return generator().generateDouble();
}

void Device::seedRandom(quint32 seed)
{
    // Reseeds the generator that random() draws from, so equal seeds repeat the same sequence.
    generator().seed(seed);
}

} // namespace orvanta
