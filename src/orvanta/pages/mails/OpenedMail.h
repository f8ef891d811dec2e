#pragma once

#include "platform/display/Clip.h"
#include "service/webService/types/InboxModel.h"

namespace orvanta {

class MailAttaches;
class MailContents;
class MailMenuButtons;
class MailReffers2;
class MailYaddasht;
class SetReadFlagReq;

/// Shows one letter under a strip of tabs; the symbol "OpenedMail". It stays hidden until it is given a letter.
class OpenedMail : public Clip {
public:
    enum class Mode {
        Content = 1,
        Notes,
        History,
        Compose,
        /// The compose view alone, without the tabs.
        Draft,
        Attachments,
    };

    /// Called once, before the first letter.
    void setUp(const QRectF& area);
    /// Shows the letter in the present mode, a draft in its editor, and marks it as read unless it is a sent one.
    /// Null hides the view.
    void setUp2(const std::shared_ptr<InboxModel>& mail, bool isSentBox = false);

    // Every tab but the content loads afresh each time it is chosen.
    void func_showMailContent() { changeInterface(Mode::Content); }
    void func_showYaddashts() { changeInterface(Mode::Notes); }
    void func_showReffers() { changeInterface(Mode::History); }
    void sendThisLetter() { changeInterface(Mode::Compose); }
    void justAbleToSendThisLetter() { changeInterface(Mode::Draft); }
    void func_showAttaches() { changeInterface(Mode::Attachments); }

    /// Both send a MailEvent for the host page to act on.
    void func_erjaThisMail();
    void func_moreOptionsOnThisMail();

    /// Null until the first letter.
    std::shared_ptr<InboxModel> myMail;
    /// A host may choose it before it hands over the first letter.
    Mode mode = Mode::Content;

protected:
    void init() override;

private:
    void changeInterface(Mode newMode);
    void showOnly(Clip* part);
    Clip* editor();
    void fadeToNextLetter();
    void openDraft();
    void markReadOnceShown();

    QRectF area_;
    std::shared_ptr<SetReadFlagReq> readFlag_;
    /// The letter shown is to be marked as read, and the server has not confirmed it yet.
    bool readFlagDue_ = false;
    MailMenuButtons* tabs_ = nullptr;
    MailContents* contents_ = nullptr;
    MailYaddasht* notes_ = nullptr;
    MailReffers2* history_ = nullptr;
    MailAttaches* attachments_ = nullptr;
    /// Made when it is first needed, since most letters are only read.
    std::shared_ptr<Clip> editor_;
    Clip* banner_ = nullptr;
    /// Holds the picture of the previous letter while it dissolves.
    std::shared_ptr<Clip> overlay_;
};

} // namespace orvanta
