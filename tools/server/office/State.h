#pragma once

#include <QDateTime>
#include <QMap>
#include <QSet>
#include <QVariant>

#include <optional>
#include <tuple>

// Everything that calls can change. Each struct lists its members in fields(), which is how it is stored.

namespace orvanta::server {

/// Something to download: its bytes, or until they are first needed the recipe that draws them.
struct File {
    QByteArray bytes;
    QVariantMap recipe;

    auto fields() { return std::tie(bytes, recipe); }
};

/// A body or an attachment of a letter.
struct Document {
    int id = 0;
    QString name;
    QString extension;
    QString path;
    QString thumbnail;
    int creator = 0;
    QDateTime created;

    auto fields() { return std::tie(id, name, extension, path, thumbnail, creator, created); }
};

struct Letter {
    int id = 0;
    int creator = 0;
    QDateTime created;
    /// Null until the letter is sent.
    QString number;
    QDateTime sent;
    /// These four are kept as the service's own records.
    QVariantMap header;
    QVariantList receivers;
    QVariantList relations;
    QVariantList notes;
    QList<Document> bodies;
    QList<Document> attachments;
    /// The positions that have signed it.
    QList<int> signers;
    /// The positions that have flagged it for follow-up.
    QSet<int> followers;
    QList<int> referrals;

    void setFollowed(int position, bool followed)
    {
        if (followed)
            followers.insert(position);
        else
            followers.remove(position);
    }
    bool isDraft() const { return number.isNull(); }
    QString subject() const { return header["Subject"].toString(); }
    bool isConfidential() const { return header["ConfidentialTypeId"].toInt() == 2; }
    auto fields()
    {
        return std::tie(id, creator, created, number, sent, header, receivers, relations, notes, bodies, attachments,
                        signers, followers, referrals);
    }
};

/// One step of a letter's history: from a position to one receiver.
struct Referral {
    int id = 0;
    /// Shared by the referrals that were made in one go.
    int batch = 0;
    int sender = 0;
    /// A position, or a contact outside the organisation.
    int receiver = 0;
    int type = 0;
    QString copyKind;
    QString text;
    QString penPath;
    bool urgent = false;
    bool confidential = false;
    QDateTime date;
    QDateTime deadline;
    QDateTime firstView;

    bool involves(int position) const { return position == sender || position == receiver; }
    bool isHiddenFrom(int position) const { return copyKind == "BlindCarbonCopy" && !involves(position); }
    bool isReadableBy(int position) const { return !confidential || involves(position); }
    auto fields()
    {
        return std::tie(id, batch, sender, receiver, type, copyKind, text, penPath, urgent, confidential, date,
                        deadline, firstView);
    }
};

enum class Box { Inbox, SentItem, Draft, Archive, PersonalArchive };

/// A letter's place in one of a position's boxes.
struct Row {
    int id = 0;
    int letter = 0;
    int owner = 0;
    Box box = Box::Inbox;
    /// The folder or archive within the box; 0 for none.
    int folder = 0;
    /// The one that brought the letter or, in the sent box, those that the owner made.
    QList<int> referrals;
    QDateTime date;

    QString code() const { return QString("%1-%2").arg(letter).arg(id); }
    auto fields() { return std::tie(id, letter, owner, box, folder, referrals, date); }
};

struct Reminder {
    int id = 0;
    int owner = 0;
    int letter = 0;
    QString letterCode;
    QString text;
    QDateTime fireDate;
    bool done = false;

    auto fields() { return std::tie(id, owner, letter, letterCode, text, fireDate, done); }
};

struct BodyRequest {
    int owner = 0;
    /// Null when the body cannot be turned into a PDF file.
    QString path;
    int polls = 0;

    auto fields() { return std::tie(owner, path, polls); }
};

struct State {
    /// The office's first moment; the dates of the sample data count from it.
    QDateTime founded;
    /// Makes the paths of drawn files unguessable.
    QByteArray salt;
    int lastId = 1000;
    int lastNumber = 100;
    /// The account of each live ticket, by the ticket's digest.
    QMap<QString, QString> tickets;
    QMap<int, Letter> letters;
    QMap<int, Referral> referrals;
    QMap<int, Row> rows;
    QMap<int, Reminder> reminders;
    QMap<QString, File> files;
    QMap<QString, BodyRequest> bodyRequests;
    QVariantList faxes;

    int nextId() { return ++lastId; }
    auto fields()
    {
        return std::tie(founded, salt, lastId, lastNumber, tickets, letters, referrals, rows, reminders, files,
                        bodyRequests, faxes);
    }
};

/// Nothing when the file cannot be read or is of another version.
std::optional<State> loadState(const QString& path);
bool saveState(const State& state, const QString& path);

} // namespace orvanta::server
