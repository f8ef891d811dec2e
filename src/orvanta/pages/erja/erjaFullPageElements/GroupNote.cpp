/*
 * Shows a group's note either as a drawing or as typed text and keeps the record in step with it.
 * show is the centre: it makes the view for the current kind when first needed, hides the other
 * and writes the kind into the record. Typed text goes into the record at each change, while a
 * drawing is made in GroupEditor's dialog and comes back as DRAWING_CHANGED. The last chosen kind
 * and the request for ready texts are shared by all notes, so each note must take its listeners
 * off the request when it is done.
 */
#include "orvanta/pages/erja/erjaFullPageElements/GroupNote.h"

#include "base/Constants.h"
#include "base/Obj.h"
#include "content/Lang.h"
#include "controls/Hints.h"
#include "controls/images/LightImage.h"
#include "media/textPad/TextPad.h"
#include "media/textPad/TextPadTopMenu.h"
#include "orvanta/TellFailure.h"
#include "orvanta/pages/erja/ErjaChoices.h"
#include "orvanta/pages/erja/erjaFullPageElements/GroupEditor.h"
#include "orvanta/pages/erja/erjaFullPageElements/RefferEvent.h"
#include "service/webService/types/LetterReceiverModel.h"
#include "service/webService/webCallers/ChoiceRequests.h"

namespace orvanta {

namespace {

// Ten seconds, in milliseconds, passed on when the ready texts fail to load.
constexpr quint32 readyTextsRepeatMs = 10'000;
constexpr quint32 boxColor = 0xFFFFFF;
/// The pen hint's frame that leaves a drawing readable.

/// The kind last chosen in any row.
int lastInputType = NoteKind::drawn;
std::shared_ptr<GetEmployeePositionReservedReferTextReq> service_popularTexts;

bool hasDrawing(const LetterReceiverModel& record)
{
    return record.PenReferContent && !record.PenReferContent->isEmpty();
}

bool hasText(const LetterReceiverModel& record)
{
    return record.ReferText && !record.ReferText->isEmpty();
}

int firstKind(const LetterReceiverModel& record)
{
    // A record that already holds a note opens in its own kind; only an empty one follows the
    // user's last choice.
    if (!hasDrawing(record) && !hasText(record))
        return lastInputType;
    return record.PenTypeKind == Constants::pen_none ? NoteKind::typed : NoteKind::drawn;
}

} // namespace

GroupNote::GroupNote(Clip& row, SharedReceiver record)
    : row_(row),
      area_(row.part<Clip>("content_mc")),
      hint_(row.part<Clip>("pen_hint_mc")),
      kindButton_(row.part<Clip>("input_type_mc")),
      record_(std::move(record)),
      myInputType(firstKind(*record_))
{
    // Made by the first note and then kept for later ones, so stopListening can count on it being
    // there.
    if (!service_popularTexts)
        service_popularTexts = make<GetEmployeePositionReservedReferTextReq>(Policy::CacheFirst);
    Obj::setButton(&kindButton_, {this, &GroupNote::switchKind});
    GroupEditor::changes.on(GroupEditor::DRAWING_CHANGED, this, &GroupNote::showNewDrawing);
    row_.on(Event::REMOVED_FROM_STAGE, this, &GroupNote::stopListening);
    // Comes last because it needs the members set above. It also writes the kind into the record,
    // even if the user never touches the note.
    show();
}

void GroupNote::followArea()
{
    // The picture box and the text pad are children of the row and not of the area, so they do not
    // move with it; the row calls this after each layout.
    const QRectF area = area_.boundsInParent();
    if (imageBox_)
        imageBox_->setPosition(area.topLeft());
    if (textPad_)
        textPad_->setPosition(area.topLeft());
    hint_.setPosition(area.center());
}

void GroupNote::switchKind()
{
    // Neither the text nor the drawing is cleared, so switching back brings the earlier note up
    // again; PenTypeKind tells which of the two counts.
    lastInputType = myInputType = NoteKind::other(myInputType);
    show();
}

void GroupNote::show()
{
    const bool drawn = myInputType == NoteKind::drawn;
    if (drawn && !imageBox_)
        makeImageBox();
    if (!drawn && !textPad_)
        makeTextPad();
    if (imageBox_)
        imageBox_->setVisible(drawn);
    if (textPad_)
        textPad_->setVisible(!drawn);
    showHint();
    // The kind doubles as the number of the button's frame.
    kindButton_.gotoAndStop(myInputType);
    record_->PenTypeKind = drawn ? Constants::pen_slpen : Constants::pen_none;
    followArea();
}

// Both go directly above the area, and so stay below its frame, its buttons and the hint.
void GroupNote::makeImageBox()
{
    imageBox_ = row_.addChildAt(make<LightImage>(boxColor, 1), row_.childIndex(&area_) + 1);
    imageBox_->setName("drawing_mc");
    imageBox_->graphics().fillRect({0, 0, area_.width(), area_.height()}, QColor(boxColor));
    Obj::setButton(imageBox_, {this, [this] { GroupEditor::drawNote(record_); }});
    showDrawing();
}

void GroupNote::makeTextPad()
{
    // The pad stops above the row of buttons: an area 300 high with a button of 40 gives a pad of
    // 260. Its place in the row is set later by followArea.
    const QRectF area(0, 0, area_.width(), area_.height() - kindButton_.height());
    textPad_ = row_.addChildAt(make<TextPad>(area, Lang::t("popular_texts")), row_.childIndex(&area_) + 1);
    // Filled before the CHANGE listener is attached, so the record's own text is not written back
    // to it.
    if (hasText(*record_))
        textPad_->setText(*record_->ReferText);
    textPad_->on(TextPadTopMenu::EVENT_USER_OPTION, this, &GroupNote::loadReadyTexts);
    textPad_->on(Event::CHANGE, this, [this] { record_->ReferText = textPad_->text(); });
}

void GroupNote::showDrawing()
{
    if (!hasDrawing(*record_))
        return;
    // Fitted above the row of buttons, which would otherwise cover its foot.
    imageBox_->setUpBytes(record_->PenReferContent, true, area_.width(), area_.height() - kindButton_.height(), 0, 0,
                          true);
    showHint();
}

/// Invites a drawing while the drawn kind has none; once there is ink, the hint would only lie under it.
void GroupNote::showHint()
{
    hint_.setVisible(myInputType == NoteKind::drawn && !hasDrawing(*record_));
}

void GroupNote::showNewDrawing(const RefferEvent& change)
{
    // The dispatcher serves all rows, so changes to other records are passed over. Without a box
    // there is nothing to refresh, as makeImageBox reads the record when it is first needed.
    if (change.receiver != record_ || !imageBox_)
        return;
    if (hasDrawing(*record_)) {
        showDrawing();
        return;
    }
    // The note was taken away: an empty box and the full hint again.
    const bool shown = imageBox_->visible();
    row_.removeChild(std::exchange(imageBox_, nullptr));
    makeImageBox();
    imageBox_->setVisible(shown);
    showHint();
    followArea();
}

void GroupNote::loadReadyTexts()
{
    const auto giveUp = [this] {
        // The listeners go first, so that nothing the cancelled request still sends can open the
        // menu or start a repeat.
        stopListening();
        service_popularTexts->cansel();
    };
    Hints::pleaseWait({this, giveUp});
    // Drops listeners from an earlier try; otherwise one answer would open the menu more than
    // once.
    stopListening();
    service_popularTexts->on(Event::COMPLETE, this, &GroupNote::offerReadyTexts);
    service_popularTexts->on(Event::UNLOAD, this, [] { repeatOrEndWait(*service_popularTexts, readyTextsRepeatMs); });
    service_popularTexts->load();
}

void GroupNote::offerReadyTexts()
{
    // Other notes use the same request, and their answers must not open a menu here.
    stopListening();
    Hints::selector(Lang::t("popular_texts"), {},
                    ErjaChoices::readyTexts(service_popularTexts->data, PopLook::plainChoice),
                    {this, &GroupNote::takeReadyText});
}

void GroupNote::takeReadyText(const PopMenuEvent& choice)
{
    // The entry's title is the text itself, and it replaces what the pad held.
    textPad_->setText(choice.buttonTitle);
}

void GroupNote::stopListening()
{
    service_popularTexts->offAll(this);
}

} // namespace orvanta
