#pragma once

#include "server/office/Office.h"

namespace orvanta::server {

/// Plays the letters and reminders of data/letters.json into an empty office.
void playSample(Office& office);

/// Plays one entry in the form of that file. Returns the row that its first receiver gets, or that of the draft.
Row playLetter(Office& office, const QVariantMap& entry);

/// The moment that the data files write as "-3 10:15": days from the office's first day, and a local time.
QDateTime sampleMoment(const Office& office, const QVariant& text);

} // namespace orvanta::server
