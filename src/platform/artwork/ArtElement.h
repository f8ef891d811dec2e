#pragma once

#include "platform/artwork/ArtNode.h"

#include <QColor>
#include <QRectF>
#include <QSet>

#include <optional>

namespace orvanta {

/// The values of a symbol's parameters.
using ArtArguments = QHash<QString, QString>;

/// Reads the attributes of one element as typed values, with "$parameters" and theme names resolved.
/// Whatever is wrong fails with the element's place.
class ArtElement {
public:
    ArtElement(const ArtNode& node, const ArtArguments& arguments);

    const ArtNode& node() const { return node_; }
    const ArtArguments& arguments() const { return arguments_; }

    /// An attribute that is empty counts as absent. Without a fallback it is required.
    bool has(const QString& name) const { return !value(name).isEmpty(); }
    QString text(const QString& name, const std::optional<QString>& fallback = {});
    double number(const QString& name, std::optional<double> fallback = {});
    bool flag(const QString& name, bool fallback);
    QColor color(const QString& name, std::optional<QColor> fallback = {});
    /// The top-left corner of a box of this size, from x, cx or right, and y, cy or bottom.
    QPointF corner(QSizeF size);

    /// Fails for an attribute that nothing has read, which is usually a misspelt one.
    void finish() const;

    /// Runs a look-up whose DesignError does not know the place yet.
    template <class LookUp>
    auto located(LookUp lookUp) const
    {
        try {
            return lookUp();
        } catch (const std::runtime_error& error) {
            node_.fail(error.what());
        }
    }

private:
    /// With the parameters replaced.
    QString value(const QString& name) const;

    const ArtNode& node_;
    const ArtArguments& arguments_;
    /// The attributes that name parameters, with their values put in.
    ArtAttributes replaced_;
    QSet<QString> read_;
};

} // namespace orvanta
