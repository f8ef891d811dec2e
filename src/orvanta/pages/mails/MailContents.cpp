/*
 * Lays out and fills the view of one letter and leaves the PDF to BodyDisplay. init has to find
 * body_ first, since setUp, setUp2 and setVisible all use it.
 */
#include "orvanta/pages/mails/MailContents.h"

#include "base/Obj.h"
#include "orvanta/displayElements/UserImage.h"
#include "orvanta/pages/mailBody/BodyDisplay.h"
#include "text/TextPutter.h"

namespace orvanta {

namespace {

constexpr const char* subjectField = "subject_txt/subject_txt";
constexpr const char* senderField = "right_title_mc/sender_txt/sender_txt";

} // namespace

void MailContents::init()
{
    body_ = &part<BodyDisplay>("body_mc");
    Obj::setButton(&part("reLoad_mc"), {body_, &BodyDisplay::reLoad});
}

void MailContents::setUp(const QRectF& area)
{
    DisplayObject& rightBlock = part("right_title_mc");
    // Measured from where the block stands now: at x 640 in an area 800 wide, growth is 160. A
    // second call with the same width adds nothing.
    const double growth = area.width() - rightBlock.x();
    rightBlock.setX(area.width());
    for (const char* name : {subjectField, senderField, "back_mc", "divider_mc"})
        part(name).setWidth(part(name).width() + growth);
    Container& senderHolder = *part(senderField).parent();
    // The holder moves with the right block, so it is shifted back by the growth to let the
    // widened field extend to the left.
    senderHolder.setX(senderHolder.x() - growth);
    body_->setUp({body_->position(), QSizeF(area.width(), area.height() - body_->y())});
}

void MailContents::setUp2(const std::shared_ptr<InboxModel>& mail)
{
    body_->setUp2(mail);
    Obj::findThisClass<UserImage>(this, true)->load(mail->imageURL());
    TextPutter::OnButton(&part<TextField>(subjectField), mail->Subject,
                         {.arabic = true, .captureResolution = 1, .splitTheExtraText = true});
    TextPutter::onStaticArea(&part<TextField>(senderField), mail->ReferContactNameSender,
                             {.arabic = true, .justify = false});
    part<TextField>("date_txt").setText(mail->ReceivedDateTimeStandard.value_or(QString()));
    part<TextField>("numb_txt").setText(mail->letterTitle());
}

void MailContents::setVisible(bool visible)
{
    Clip::setVisible(visible);
    // Only a flag, which BodyDisplay reads the next time it places its web view.
    body_->hide = !visible;
}

} // namespace orvanta
