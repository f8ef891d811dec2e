/*
 * Loads the fixed part of the office from JSON once and answers lookups of contacts, lists and
 * refer types from memory. The constructor turns each portrait, announcement picture and the logo
 * into a path through Files::derive, which only stores the recipe, so starting up draws nothing.
 * The free functions give typed access to lists of JSON objects, for Contact and Office too.
 */
#include "server/office/Directory.h"

#include "server/Fault.h"
#include "server/Text.h"

#include <QJsonDocument>

namespace orvanta::server {

QVariantMap readJson(const QString& dataFileName)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(dataFile(dataFileName), &error);
    // Ends the process: a broken data file is not something a caller can recover from.
    if (document.isNull())
        qFatal("%s, byte %d: %s", qPrintable(dataFileName), error.offset, qPrintable(error.errorString()));
    return document.toVariant().toMap();
}

QList<QVariantMap> records(const QVariant& list)
{
    QList<QVariantMap> result;
    for (const QVariant& item : list.toList())
        result << item.toMap();
    return result;
}

// The first match wins. A record without the member reads as 0, so a search for 0 finds it.
QVariantMap findRecord(const QList<QVariantMap>& list, const QString& member, int value)
{
    const auto found = std::ranges::find(list, value, [&](const QVariantMap& item) { return item[member].toInt(); });
    return found == list.end() ? QVariantMap() : *found;
}

QList<QVariantMap> Contact::list(const QString& name) const
{
    return records(entry[name]);
}

Directory::Directory(Files& files) : data_(readJson("directory.json"))
{
    logo_ = files.derive("logo.png", {{"draw", "logo"}});
    for (const QVariantMap& entry : list("contacts")) {
        const QVariantMap look = entry["portrait"].toMap();
        const QString portrait =
            look.isEmpty() ? "" : files.derive("portrait.png", {{"draw", "portrait"}, {"look", look}});
        contacts_ << Contact{entry["id"].toInt(),         entry["name"].toString(),
                             entry["title"].toString(),   entry["department"].toString(),
                             entry["account"].toString(), portrait,
                             entry["external"].toBool(),  entry};
    }
    // A copy, because "picture", itself a recipe, is taken out and replaced by the path in
    // "ImageUrl".
    for (QVariantMap announcement : list("announcements")) {
        const QVariantMap picture = announcement.take("picture").toMap();
        announcement["ImageUrl"] = picture.isEmpty() ? "" : files.derive("announcement.jpg", picture);
        announcements_ << announcement;
    }
}

QList<QVariantMap> Directory::list(const QString& name) const
{
    return records(data_[name]);
}

const Contact& Directory::contact(int id) const
{
    // Static, so the returned reference stays valid. References to known contacts do too, since
    // contacts_ is filled only in the constructor.
    static const Contact nobody;
    const auto found = std::ranges::find(contacts_, id, &Contact::id);
    return found == contacts_.end() ? nobody : *found;
}

const Contact& Directory::contactByCode(const QString& code) const
{
    // The prefix is part of the match: id 7 is "P7" for a position but "C7" for an external
    // contact.
    const auto found = std::ranges::find(contacts_, code, &Contact::code);
    if (found == contacts_.end())
        throw Fault::refusal("شخص انتخاب‌شده در دفترچهٔ مخاطبان پیدا نشد.");
    return *found;
}

QList<Contact> Directory::positionsOf(const QString& account) const
{
    QList<Contact> positions = contacts_;
    positions.removeIf([&](const Contact& contact) { return contact.account != account; });
    return positions;
}

// An unknown id gives an empty name, which Office::addReferral takes as the sign to refuse it.
QString Directory::referTypeName(int id) const
{
    return findRecord(list("referTypes"), "id", id)["name"].toString();
}

} // namespace orvanta::server
