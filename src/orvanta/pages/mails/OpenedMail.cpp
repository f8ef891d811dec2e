/*
 * Keeps five sibling views (body, notes, history, attachments and editor) on one spot and lets at
 * most one of them be seen. setUp() stores the area by which the fading picture and the editor are
 * later sized, so it has to come before the first setUp2(). From there a letter is reported as
 * read, faded to, handed to the views and shown through changeInterface(), or through openDraft()
 * if it has no LetterNumber. The tabs lead to changeInterface() too, while two further buttons
 * leave as a MailEvent.
 */
#include "orvanta/pages/mails/OpenedMail.h"

#include "base/AnimData.h"
#include "base/Constants.h"
#include "content/AppEvent.h"
#include "content/Lang.h"
#include "content/TitleEvent.h"
#include "orvanta/pages/attaches/MailAttaches.h"
#include "orvanta/pages/mailBody/BodyDisplay.h"
#include "orvanta/pages/mails/DraftEditor.h"
#include "orvanta/pages/mails/MailContents.h"
#include "orvanta/pages/mails/MailEvent.h"
#include "orvanta/pages/mails/MailMenuButtons.h"
#include "orvanta/pages/mails/reffers2/MailReffers2.h"
#include "orvanta/pages/mails/yaddasht/MailYaddasht.h"
#include "platform/artwork/Theme.h"
#include "platform/display/Bitmap.h"
#include "service/webService/webCallers/LetterListRequests.h"

namespace orvanta {

void OpenedMail::init()
{
    tabs_ = &part<MailMenuButtons>("buttons_mc");
    contents_ = &part<MailContents>("mail_contents_mc");
    notes_ = &part<MailYaddasht>("yaddasht_mc");
    history_ = &part<MailReffers2>("reffers_mc");
    attachments_ = &part<MailAttaches>("attaches_mc");
    banner_ = &part<Clip>("banner_mc");
    readFlag_ = make<SetReadFlagReq>();
    readFlag_->on(Event::COMPLETE, this, [this] { readFlagDue_ = false; });
    on(BodyDisplay::SHOWN, this, &OpenedMail::markReadOnceShown);

    overlay_ = share(add<Clip>());
    // The overlay covers the views during a fade; without mouse input it does not catch the taps
    // meant for the letter beneath it.
    overlay_->setMouseEnabled(false);
    overlay_->setMouseChildren(false);

    tabs_->viewMailMC->on(MouseEvent::CLICK, this, &OpenedMail::func_showMailContent);
    tabs_->yaddashtButton->on(MouseEvent::CLICK, this, &OpenedMail::func_showYaddashts);
    tabs_->erjaatButton->on(MouseEvent::CLICK, this, &OpenedMail::func_showReffers);
    tabs_->attachesButton->on(MouseEvent::CLICK, this, &OpenedMail::func_showAttaches);
    tabs_->erjaButton->on(MouseEvent::MOUSE_DOWN, this, &OpenedMail::func_erjaThisMail);
    tabs_->moreButton->on(MouseEvent::MOUSE_DOWN, this, &OpenedMail::func_moreOptionsOnThisMail);
    showOnly(contents_);
    setVisible(false);
}

void OpenedMail::setUp(const QRectF& area)
{
    area_ = area;
    contents_->setUp(area);
    notes_->setUp(area);
    history_->setUp(area);
    attachments_->setUp(area);
    banner_->setWidth(area.width());
    tabs_->setX(area.width());

    DisplayObject& divider = part("divider2_mc");
    divider.setPosition({area.width(), 0});
    divider.setHeight(2 * area.height());
}

void OpenedMail::setUp2(const std::shared_ptr<InboxModel>& mail, bool isSentBox)
{
    if (!mail) {
        // The body's web view does not hide with its ancestors.
        contents_->setVisible(false);
        setVisible(false);
        return;
    }
    // Set before the test for an unchanged letter below, so a letter that is handed over again is
    // reported again. For a sent letter the flag is cleared, which also keeps markReadOnceShown()
    // from acting on it.
    readFlagDue_ = !isSentBox && !mail->isLoadedFromSentBox;
    if (readFlagDue_)
        readFlag_->load(mail->LetterCode);
    // Has to run before the views take the new letter, because it draws them as they still stand.
    fadeToNextLetter();
    // The same letter is not loaded twice. Its body may have been hidden by a call with null, so
    // it is shown again if the present mode calls for it.
    if (mail == myMail) {
        contents_->setVisible(mode == Mode::Content);
        return;
    }

    myMail = mail;
    const OptionalText letterCode = mail->letterGlobalCode();
    contents_->setUp2(mail);
    notes_->setUp2(mail->Response, letterCode);
    history_->setUp2(letterCode);
    attachments_->setUp2(letterCode);
    if (mail->LetterNumber)
        changeInterface(mode);
    else
        openDraft();
}

/// A letter opened without a connection is read all the same once its body is shown, after a reload say.
void OpenedMail::markReadOnceShown()
{
    // Repeats the request made in setUp2() if that one met a connection error. Once a request
    // completes, the flag is down and later showings of the body send nothing.
    if (readFlagDue_ && readFlag_->connectinError)
        readFlag_->reLoad(0);
}

void OpenedMail::fadeToNextLetter()
{
    // A picture left from a fade still under way would otherwise be drawn into the new one.
    overlay_->removeAllChildren();
    if (visible()) {
        const auto picture = BitmapData::create(area_.width(), area_.height(), false, Theme::color("ground"));
        picture->draw(*this);
        overlay_->add<Bitmap>(picture);
        overlay_->setAlpha(1);
        AnimData::fadeOut(overlay_.get(), {this, [this] { overlay_->removeAllChildren(); }});
    } else {
        setAlpha(0);
        AnimData::fadeIn(this);
        setVisible(true);
    }
}

void OpenedMail::openDraft()
{
    if (Constants::openDraftInNewPage) {
        setVisible(false);
        // fadeToNextLetter() has just started an animation on this view or on the overlay; it is
        // dropped, since the draft opens on a page of its own.
        AnimData::deleteDataAbout(this);
        AnimData::deleteDataAbout(overlay_.get());
        dispatch(AppEventContent(DraftEditor::linkToOwnPage(myMail), true));
    } else {
        // Drops the editor of the former letter, so that editor() builds one for this draft. The
        // exchanged pointer lives to the end of the statement and keeps the old editor alive while
        // it is removed.
        removeChild(std::exchange(editor_, nullptr).get());
        changeInterface(Mode::Draft);
    }
}

Clip* OpenedMail::editor()
{
    if (!editor_) {
        // An existing letter is passed on just when it is a draft; for a numbered letter the
        // editor starts without one. create() may yield null, and then showOnly() hides every
        // view.
        editor_ = DraftEditor::create(area_, myMail && !myMail->LetterNumber ? myMail : nullptr);
        if (editor_)
            addChildAt(editor_, 0);
    }
    return editor_.get();
}

void OpenedMail::changeInterface(Mode newMode)
{
    mode = newMode;
    banner_->setVisible(mode != Mode::Draft);
    tabs_->setVisible(mode != Mode::Draft);
    const auto show = [this](Clip* part, const Clip* tab, const QString& title) {
        dispatch(TitleEvent(title));
        tabs_->select(tab);
        showOnly(part);
    };
    switch (mode) {
    case Mode::Content:
        return show(contents_, tabs_->viewMailMC, Lang::t("title_showingmail"));
    case Mode::Notes:
        return show(notes_, tabs_->yaddashtButton, Lang::t("title_taddasht"));
    case Mode::History:
        return show(history_, tabs_->erjaatButton, Lang::t("title_erjaat"));
    case Mode::Attachments:
        return show(attachments_, tabs_->attachesButton, Lang::t("title_attaches"));
    case Mode::Compose:
    case Mode::Draft:
        // editor() runs before the body of show, so a new editor is already in editor_ when
        // showOnly() goes through the views.
        return show(editor(), nullptr, {});
    }
}

void OpenedMail::showOnly(Clip* part)
{
    for (Clip* each : std::initializer_list<Clip*>{contents_, notes_, history_, attachments_, editor_.get()}) {
        if (each)
            each->setVisible(each == part);
    }
}

void OpenedMail::func_erjaThisMail()
{
    // The -1 stands where a row of a list passes its index.
    dispatch(MailEvent(MailEvent::MAIL_SELECTED, myMail, -1, MailEvent::action_erja_this_mail));
}

void OpenedMail::func_moreOptionsOnThisMail()
{
    dispatch(MailEvent(MailEvent::MAIL_SELECTED, myMail, -1, MailEvent::action_select_what_to_do));
}

} // namespace orvanta
