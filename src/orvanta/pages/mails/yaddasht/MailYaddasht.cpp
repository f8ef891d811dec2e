/*
 * Shows a letter's notes as a scrolling column of pictures, with a bar for adding one. Notes reach
 * setUp2() from the caller or from the server's answer. It clears the list and draws what fits,
 * and drawNotesInView() adds the rest as scrolling brings the end detector into view. A sent note
 * is not added by hand: onSent() fetches the notes again. setUp() has to come before setUp2(),
 * which relies on the list area and the stretched template.
 */
#include "orvanta/pages/mails/yaddasht/MailYaddasht.h"

#include "content/Lang.h"
#include "controls/Hints.h"
#include "controls/ScrollZK.h"
#include "controls/popForm/PopButton.h"
#include "orvanta/TellFailure.h"
#include "orvanta/pages/mails/yaddasht/YaddashtSend.h"
#include "orvanta/pages/mails/yaddasht/YaddashtText.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "service/webService/webCallers/LetterListRequests.h"
#include "service/webService/webCallers/LetterRequests.h"
#include "text/TextPutter.h"

namespace orvanta {

void MailYaddasht::init()
{
    list_ = &part<Clip>("list_mc");
    emptyHint_ = &part<Clip>("hint_txt");
    TextPutter::OnButton(&emptyHint_->part<TextField>("hint_txt"), Lang::t("no_yaddasht"),
                         {.arabic = true, .replaceWithBitmap = true});
    emptyHint_->setVisible(false);
    template_ = &part<YaddashtText>("template_mc");
    inputBar_ = &part<YaddashtSend>("send_mc");
    inputBar_->sendBTN->on(MouseEvent::CLICK, this, &MailYaddasht::send);

    noteRequest_ = make<GetInboxModel>(Policy::Live);
    // No code is passed, so letterCode_ stays as it is.
    noteRequest_->on(Event::COMPLETE, this, [this] { setUp2(noteRequest_->data->Response); });
    noteRequest_->on(Event::UNLOAD, this, [this] { noteRequest_->reLoad(); });
    sendRequest_ = make<AddLetterResponseReq>();
    sendRequest_->on(Event::COMPLETE, this, &MailYaddasht::onSent);
    sendRequest_->on(WebEvent::FAILED, this, &tellFailure);
    sendRequest_->on(Event::UNLOAD, this, &MailYaddasht::onNotSent);
    on(Event::REMOVED_FROM_STAGE, this, &MailYaddasht::unLoad);
}

void MailYaddasht::setUp(const QRectF& area)
{
    stretchTitles(area.width());
    template_->setUp0(area.width());
    inputBar_->setUp(area);
    // The list's y is taken as the top of the area, so this must run before scrolling moves the
    // list. With an area 800 high, the page at 100, the list at 50 and a bar of 60, the list area
    // is 590 high and the bar starts at 640.
    listArea_ = {0, list_->y(), area.width(), area.height() - y() - list_->y() - inputBar_->height()};
    inputBar_->setPosition({area.width() / 2, listArea_.bottom()});
    endDetector_->graphics().fillRect({0, 0, listArea_.width(), listArea_.height() / 2}, Qt::transparent);
    emptyHint_->setPosition(
        {(area.width() - emptyHint_->width()) / 2, listArea_.center().y() - emptyHint_->height() / 2});
}

/// Each title follows the right edge of its column.
void MailYaddasht::stretchTitles(double width)
{
    const double growth = width - part("banner_mc").width();
    part("banner_mc").setWidth(width);
    double shift = 0;
    for (const auto& title : part<Clip>("titls_mc").children()) {
        // The shift adds up: a growth of 90 moves three titles by 30, 60 and 90, which matches the
        // columns that YaddashtText::setUp0() widens by 30 each.
        shift += growth / 3;
        title->setX(title->x() + shift);
    }
}

void MailYaddasht::setUp2(const std::optional<List>& notes, const OptionalText& letterCode)
{
    if (letterCode)
        letterCode_ = letterCode;
    notes_ = notes.value_or(List());
    drawn_ = 0;
    emptyHint_->setVisible(notes_.empty());
    part("titls_mc").setVisible(!notes_.empty());
    part("banner_mc").setVisible(!notes_.empty());

    list_->removeAllChildren();
    // Undoes any scrolling of the earlier notes, so the new ones start at the top.
    list_->setPosition(listArea_.topLeft());
    list_->addChild(endDetector_)->setY(0);
    make<ScrollZK>(list_, listArea_,
                   ScrollOptions{.targetArea = QRectF(QPointF(), listArea_.size()), .freeScrollOnTarget_TD = true});
    // The list comes into view as it is scrolled, which is a change on the screen; at rest there is nothing to draw.
    Stage::instance().followChanges({this, &MailYaddasht::wake});
    wake();
    drawNotesInView();
}

void MailYaddasht::wake()
{
    // Until its notes are all drawn, and the end detector gone.
    if (stage() && endDetector_->parent())
        on(Event::ENTER_FRAME, this, &MailYaddasht::drawNotesInView);
}

void MailYaddasht::drawNotesInView()
{
    off(Event::ENTER_FRAME, this, &MailYaddasht::drawNotesInView);
    // A letter opens sooner when the notes of a tab that may never be chosen are not drawn; showing the tab wakes this.
    if (!visible())
        return;
    // With the list at 50, a lower edge at 640 and notes 100 high, six are drawn. Moving the list
    // up by 30 brings the detector to 620, and a seventh follows.
    while (drawn_ < notes_.size() && list_->y() + endDetector_->y() < listArea_.bottom()) {
        Bitmap* picture = list_->addChild(template_->setUp(notes_[drawn_++]));
        picture->setY(endDetector_->y());
        endDetector_->setY(picture->y() + picture->height());
    }
    // An empty list gets here at once. The member keeps the detector alive for the next setUp2(),
    // and its missing parent tells wake() to stay idle.
    if (drawn_ == notes_.size())
        list_->removeChild(endDetector_.get());
}

void MailYaddasht::setVisible(bool visible)
{
    Clip::setVisible(visible);
    if (visible) {
        wake();
        load();
    }
}

void MailYaddasht::load()
{
    noteRequest_->load(letterCode_);
}

void MailYaddasht::send()
{
    if (inputBar_->text().isEmpty())
        return;
    sendRequest_->load(letterCode_, inputBar_->text());
    // Takes the button away, so another click cannot send the note twice.
    inputBar_->wait();
}

void MailYaddasht::onSent()
{
    inputBar_->reset(true);
    load();
}

void MailYaddasht::onNotSent()
{
    // The typed text stays, so that it can be sent again.
    inputBar_->reset(false);
}

void MailYaddasht::unLoad()
{
    noteRequest_->cansel();
    sendRequest_->cansel();
}

} // namespace orvanta
