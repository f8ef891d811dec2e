#pragma once

#include "server/office/Directory.h"

namespace orvanta::server {

/// The rules of the office: who may see a letter, and what sending, referring and archiving do. Whatever breaks a
/// rule throws a Fault.
class Office {
public:
    explicit Office(State initial) : state(std::move(initial)) {}
    Q_DISABLE_COPY_MOVE(Office)

    State state;
    Files files{state};
    const Directory directory{files};
    /// The moment that changes are stamped with.
    QDateTime now;

    /// The row that a letter code names. When that row is gone or someone else's, but the position may still see the
    /// letter, a stand-in with id 0 that is in no box.
    Row rowOf(int position, const QString& code) const;
    /// Newest first. The organisation's archives are shared by all positions.
    QList<Row> rowsIn(int position, Box box) const;
    QList<Referral> referrals(const QList<int>& ids) const;
    /// When the row's receiver, or the first of several, opened the letter.
    QDateTime firstView(const Row& row) const;
    /// The text of a typed letter.
    QString textOf(const Letter& letter);

    /// Returns the row in the position's drafts.
    Row createDraft(int position);
    Document addDocument(int position, const QString& name, const QString& extension, const File& file);
    void attach(Letter& letter, int position, const QString& name, const QString& extension, const File& file);
    void addNote(Letter& letter, int position, const QString& text);
    /// Numbers the draft and delivers it. Returns the row in the sent box.
    Row send(const Row& draft);
    /// Receivers are LetterReceiverModel records. Returns the row in the sent box.
    Row refer(int position, int letterId, const QVariantList& receivers);
    void markRead(int position, const Row& row);
    void archive(int position, const Row& row, Box box, int archiveId);
    /// Takes the row out of its box; a draft is discarded with it.
    void remove(int position, const Row& row);
    void remind(int position, const QString& text, const QDateTime& fireDate, const std::optional<Row>& about = {});

private:
    bool takesPart(int position, const Letter& letter) const;
    bool isListedFor(int position, const Row& row) const;
    bool maySee(int position, const Letter& letter) const;
    Referral addReferral(int position, int batch, const QVariantMap& receiver);
    Row addRow(Row row);
};

} // namespace orvanta::server
