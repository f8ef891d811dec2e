#pragma once

#include <QPainter>

// What pages and pictures share.

namespace orvanta::server {

namespace color {
inline constexpr QColor navy(0x16, 0x32, 0x4F);
inline constexpr QColor orange(0xF4, 0x6E, 0x31);
inline constexpr QColor text(0x1B, 0x24, 0x30);
inline constexpr QColor quiet(0x5B, 0x66, 0x75);
inline constexpr QColor line(0xC3, 0xCA, 0xD5);
inline constexpr QColor tint(0xE3, 0xEB, 0xF5);
inline constexpr QColor ink(0x1F, 0x3F, 0xA8);
} // namespace color

struct Style {
    int pixelSize = 16;
    QColor color = color::text;
    bool bold = false;

    QFont font() const;
};

/// Right-to-left text with Persian digits, at the right of the box unless centred.
void write(QPainter& painter, const QRectF& box, const QString& text, const Style& style, bool centred = false);

/// A signature that fills the box, the same for the same name.
void sign(QPainter& painter, const QRectF& box, const QString& name);

} // namespace orvanta::server
