#pragma once

#include "base/Constants.h"

namespace orvanta {

/// The full address of a picture on the server; nothing for a missing or empty path.
inline OptionalText pictureAddress(const OptionalText& path)
{
    return path == "" ? std::nullopt : Constants::createImage(path);
}

} // namespace orvanta
