#pragma once

#include "server/office/Office.h"

// The office's letters as the service's records.

namespace orvanta::server {

QVariantMap inboxRecord(const Office& office, int position, const Row& row);
QVariantMap detailRecord(Office& office, int position, const Row& row);
QVariantList attachmentRecords(Office& office, int position, const Letter& letter);
QVariantMap historyRecord(const Office& office, int position, const Referral& referral);

/// "External" for a letter from outside, "Internal" for one that goes out, and "Indoor" for the rest.
QString letterType(const Office& office, const Letter& letter);
/// The names of the letter's first receivers of one copy type.
QStringList receiverNames(const Letter& letter, const QString& copyKind);

} // namespace orvanta::server
