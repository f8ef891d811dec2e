#pragma once

#include "server/office/Files.h"

namespace orvanta::server {

/// A position of the organisation, or a contact outside it.
struct Contact {
    int id = 0;
    QString name;
    QString title;
    QString department;
    /// Empty for those who cannot sign in.
    QString account;
    QString portrait;
    bool external = false;
    /// The entry in the data file, with the position's own folders and fast commands.
    QVariantMap entry;

    QString code() const { return (external ? "C" : "P") + QString::number(id); }
    QString fullName() const { return name + '-' + department; }
    QList<QVariantMap> list(const QString& name) const;
};

/// The part of the office that no call changes, from data/directory.json.
class Directory {
public:
    explicit Directory(Files& files);

    QVariant value(const QString& name) const { return data_[name]; }
    QList<QVariantMap> list(const QString& name) const;

    const QList<Contact>& contacts() const { return contacts_; }
    /// An empty contact for an unknown id.
    const Contact& contact(int id) const;
    /// Refuses an unknown code.
    const Contact& contactByCode(const QString& code) const;
    QList<Contact> positionsOf(const QString& account) const;
    QString referTypeName(int id) const;

    const QString& logo() const { return logo_; }
    const QList<QVariantMap>& announcements() const { return announcements_; }

private:
    QVariantMap data_;
    QList<Contact> contacts_;
    QString logo_;
    QList<QVariantMap> announcements_;
};

QVariantMap readJson(const QString& dataFileName);
QList<QVariantMap> records(const QVariant& list);
/// The record whose member has that value; empty when there is none.
QVariantMap findRecord(const QList<QVariantMap>& list, const QString& member, int value);

} // namespace orvanta::server
