/*
 * Keeps downloadable content in the shared State under paths that are either random or derived
 * from a recipe. A derived file starts as a recipe without bytes; the first request for its bytes
 * draws it and stores the result in place of the recipe.
 */
#include "server/office/Files.h"

#include "server/Text.h"
#include "server/drawing/Drawing.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QUuid>

namespace orvanta::server {

QString Files::add(const File& file, const QString& extension)
{
    // The extension comes from a caller, and clients put the path into an address as it stands.
    static const QRegularExpression plain(R"(\A\.[A-Za-z0-9]{1,8}\z)");
    QString path =
        "/files/" + QUuid::createUuid().toString(QUuid::Id128) + (plain.match(extension).hasMatch() ? extension : "");
    state_.files[path] = file;
    return path;
}

QString Files::derive(const QString& name, const QVariantMap& recipe)
{
    // A QVariantMap is ordered by key, so equal recipes give equal JSON and, with the same salt,
    // the same path.
    const QString token = digest(state_.salt + QJsonDocument::fromVariant(recipe).toJson()).left(32);
    QString path = "/files/" + token + '/' + name;
    // Storing again would throw away bytes already drawn.
    if (!contains(path))
        state_.files[path] = {{}, recipe};
    return path;
}

void Files::remove(const Document& document)
{
    state_.files.remove(document.path);
    state_.files.remove(document.thumbnail);
}

QByteArray Files::bytes(const QString& path)
{
    // A copy, since the nested call below may write to state_.files as well. An unknown path gives
    // empty bytes.
    File file = state_.files.value(path);
    if (!file.recipe.isEmpty()) {
        // A stored recipe names its picture by path; here the path is swapped for the bytes, which
        // are drawn first if that picture is itself derived.
        if (file.recipe.contains("picture"))
            file.recipe["picture"] = bytes(file.recipe["picture"].toString());
        file = {draw(file.recipe), {}};
        state_.files[path] = file;
    }
    return file.bytes;
}

} // namespace orvanta::server
