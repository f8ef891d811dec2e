#pragma once

#include "base/Constants.h"
#include "platform/display/Clip.h"
#include "service/webService/types/InboxModel.h"
#include "service/webService/types/LetterDetailModel.h"

#include <QStringList>

namespace orvanta {

class GetInboxModel;
class GetLetterDetailReq;
class NewMailBody;
class NewMailHeader;
class LetterSubmission;
class ScrollZK;

/// The view in which a letter is written, or a draft edited. Two hosts place it: the new-letter page, whose bar saves
/// and sends, and the opened letter, which edits a draft in place.
///
/// The letter it last showed is kept for the whole run, shared and not copied, so that an unsent letter comes back on
/// the next visit until it is saved, sent or started afresh. The header and its strip are NewMailHeader's, saving and
/// sending LetterSubmission's, and the body NewMailBody's.
class NewMailPage : public Clip {
public:
    using Letter = std::shared_ptr<LetterDetailModel>;
    using Row = std::shared_ptr<InboxModel>;

    // What outlives every view. Another user or server signing in forgets all of it.

    /// The kept letter, or null.
    static inline Letter lastMailDetail;
    /// Its row: a draft's, or the empty row of a new letter.
    static inline Row lastMailInboxModel;
    static inline bool followUpFlag = false;
    /// The notes the letter has on the server, and those written here and not yet sent.
    static inline QStringList OldYaddashts;
    static inline QStringList NewYaddashts;
    /// The first body of a draft as the server gave it, and the kind it was written in. Until the body is edited,
    /// the letter goes back with that kind, whatever editor showed it.
    static inline Bytes keptBody;
    static inline QString keptBodyKind;
    /// The kept letter as it was when it came, new or from the server, less its kind; empty without one.
    static inline Record keptAsItCame;

    /// Gives the letter back its body's own kind while that body is as the server gave it.
    static void restoreBodyKind(LetterDetailModel& letter);

    /// The kind that the next new letter takes, one of Constants::LetterDraftTypeKinds_*. A kept letter takes it too.
    static void changeLetterType(const QString& kind = Constants::LetterDraftTypeKinds_WebEditor);
    /// The kind last chosen or shown; "WebEditor" when there has been none.
    static QString rememberedKind();
    /// Forgets the kept letter, its follow-up choice and its notes.
    static void forgetKeptLetter();
    /// From then on, a sign-in of another user or to another server forgets the kept letter.
    static void forgetOnAnotherAccount();

    /// Lays the view out for an area of that size, at its own origin. Once, before it is first shown.
    void setUp(const QRectF& rect);
    /// The draft to edit, or null; nothing loads until the view is next shown.
    void setUp2(const Row& mail);
    /// Showing starts the view, unless it has started already.
    void setVisible(bool visible) override;
    /// Shows that letter in the current start.
    void setUp3(const Letter& letter);
    /// Redraws the view from the letter, and keeps it.
    void updateHoleInterface();

    /// True once a hand-drawn letter is shown.
    bool isPen() const;
    /// Lets the body offer another template, for a hand-drawn letter.
    void changePenType();
    /// Drops the letter and starts a new one, unless `updateTheInterface` is off: then the view shows the finished
    /// letter, with nothing behind it, until it is left.
    void refresh(bool updateTheInterface = true);
    /// Whether the letter holds anything that starting again would lose: an edit since it came, a note or the
    /// follow-up choice. A choice of kind alone is none.
    bool hasUnsavedWork() const;

    // For the new-letter page.
    void attachAFile();
    void saveMyLetter();
    void saveAndSendLetter();

    /// The letter being edited; null while it loads and once it is saved or sent.
    Letter letter() const { return shown_ ? record_ : nullptr; }
    const Row& mailModel() const { return myMailModel; }
    NewMailBody& body() const { return *body_; }
    /// Whether the kind markers show that kind.
    bool marks(const QString& kind) const;

    /// The view's row, handed to the receiver pickers.
    Row myMailModel;

    NewMailPage();
    ~NewMailPage() override;

protected:
    void init() override;

private:
    void beginWork();
    void startDraft();
    void takeNotes(const std::optional<List>& notes);
    void controllLoaders(quint64 start);
    void cancelStart();
    void updateButtonsInterfaceAndInputInterface(const OptionalText& kind = {});
    /// Lays the rows out on the ticks until nothing moves.
    void followRows();
    void layOutRows();
    void leave();

    /// The current start's request; null before the first start and after setUp2() or refresh(). Its letter is
    /// record_, which a new or kept letter is placed in as well.
    std::shared_ptr<GetLetterDetailReq> service_mailSourceLoader;
    std::shared_ptr<GetInboxModel> service_inboxModel;
    Letter record_;
    /// Tells the current start's answers from the late ones of an earlier start.
    quint64 startNumber_ = 0;
    /// Loads still awaited by the current start.
    int pendingLoads_ = 0;
    bool shown_ = false;
    /// From the set-up until the page is left.
    bool following_ = false;

    QRectF area_;
    Clip* preLoader_ = nullptr;
    Clip* container_ = nullptr;
    NewMailBody* body_ = nullptr;
    Clip* bodyBack_ = nullptr;
    /// Below the body's card, so that scrolling to the end leaves the margin under it.
    Clip* end_ = nullptr;
    QPointF bodyInset_;
    std::unique_ptr<NewMailHeader> header_;
    std::unique_ptr<LetterSubmission> submission_;
    Weak<ScrollZK> scrollMC;
    Clip* kindMarkers_ = nullptr;
};

} // namespace orvanta
