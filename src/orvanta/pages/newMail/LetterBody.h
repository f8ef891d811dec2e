#pragma once

#include "platform/values/Value.h"

namespace orvanta {

/// The byte form of a typed letter's body: two bytes, big-endian, count the UTF-8 bytes of the text that follow.
/// Lines end in a single line feed.
namespace LetterBody {

/// The most UTF-8 bytes that a typed body holds.
inline constexpr qsizetype maxTextBytes = 0xFFFF;

/// Null when the text does not fit.
std::optional<QByteArray> textRecord(const QString& text);
/// The text of a record; null when there are fewer bytes than it declares. Bytes after the text are ignored.
OptionalText readTextRecord(const QByteArray& record);

} // namespace LetterBody

} // namespace orvanta
