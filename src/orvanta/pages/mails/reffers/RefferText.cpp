/*
 * Lays one referral out on a single reused template and returns a picture of it, so the next
 * referral can overwrite the template. init() notes the designed height of the date field, and the
 * first setUp() stretches the parts to the table's width. Each call then writes the cells, fits
 * the background to the lowest of them and takes the picture.
 */
#include "orvanta/pages/mails/reffers/RefferText.h"

#include "base/Constants.h"
#include "base/SharpPicture.h"
#include "service/webService/types/LetterReferDetailModel.h"
#include "text/StringFunctions.h"
#include "text/UnicodeStatic.h"

#include <algorithm>

namespace orvanta {

void RefferText::init()
{
    back_ = &part<Clip>("back1_mc");
    date_ = &part<TextField>("date_txt/date_txt");
    sender_ = &part<TextField>("sender_txt");
    receiver_ = &part<TextField>("receiver_txt");
    content_ = &part<TextField>("content_txt");
    // Read before any text is written, as setUp() changes the field's height later.
    minimumHeight_ = date_->height();
    setVisible(false);
}

bool RefferText::hasImage(const LetterReferDetailModel& referral)
{
    return !referral.PenImageUrl.value_or(QString()).isEmpty();
}

QString RefferText::getImage(const LetterReferDetailModel& referral)
{
    return Constants::createImage(referral.PenImageUrl.value_or(QString()));
}

void RefferText::stretchTo(double width)
{
    // Measured before the background takes the new width: from 480 to 600, the listed parts move
    // by 120 and the content widens by 120.
    const double extraWidth = width - back_->width();
    back_->setWidth(width);
    for (const char* name : {"row_txt", "date_txt", "sender_txt", "receiver_txt", "pen_icon_mc"}) {
        DisplayObject& anchored = part(name);
        anchored.setX(anchored.x() + extraWidth);
    }
    content_->setWidth(content_->width() + extraWidth);
}

std::shared_ptr<Bitmap> RefferText::setUp(const LetterReferDetailModel& referral, double width)
{
    // Later calls keep the first width, whatever they pass.
    if (!std::exchange(stretched_, true))
        stretchTo(width);

    const bool handwritten = hasImage(referral);
    part("pen_icon_mc").setVisible(handwritten);
    part<TextField>("row_txt").setText(QString::number(referral.RowNumber));

    const std::pair<TextField*, OptionalText> cells[] = {
        {date_, referral.ReceiveDateStandard.value_or(QString()).replace(u' ', u'\n')},
        {sender_, referral.ContactNameSender},
        {receiver_, referral.ContactNameReceiver},
        {content_, handwritten ? QString() : StringFunctions::removeHTML(referral.ReferText)},
    };
    double height = 0;
    for (const auto& [field, text] : cells) {
        UnicodeStatic::fastUnicodeOnLines(field, text, true);
        field->setHeight(std::max(field->height(), minimumHeight_));
        height = std::max(height, field->boundsIn(*this).bottom());
    }
    back_->setHeight(height);
    DisplayObject& line = part("line_mc");
    line.setWidth(back_->width());
    line.setY(height - line.height());
    return sharpPicture(*this, {back_->width(), height});
}

} // namespace orvanta
