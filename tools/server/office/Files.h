#pragma once

#include "server/office/State.h"

namespace orvanta::server {

/// What can be downloaded, by path. The content at a path never changes.
class Files {
public:
    explicit Files(State& state) : state_(state) {}

    /// Keeps the file under a new random path.
    QString add(const File& file, const QString& extension);
    /// The path of what the recipe draws: the same for the same recipe. Nothing is drawn yet.
    QString derive(const QString& name, const QVariantMap& recipe);
    void remove(const Document& document);

    bool contains(const QString& path) const { return state_.files.contains(path); }
    QByteArray bytes(const QString& path);

private:
    State& state_;
};

} // namespace orvanta::server
