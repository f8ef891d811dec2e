#pragma once

#include <QPainter>
#include <QVariant>

#include <functional>

namespace orvanta::server {

/// A4, which is also the size of every template's picture.
inline constexpr QSize pageSize(794, 1123);
inline constexpr int pageDotsPerInch = 96;

/// The recipe's "paper" ("blank", "letterhead" or "ruled") of its "company".
void paintTemplate(QPainter& painter, const QVariantMap& recipe);

/// A letter whose body is the recipe's "text", its "picture", or its "picture" laid over its "paper". The rest of
/// the recipe: "company", "foreign", "number", "date", "attached", "from", "to", "copy", "subject" and "signers".
void paintLetter(QPainter& painter, const QVariantMap& recipe, const std::function<void()>& newPage);

} // namespace orvanta::server
