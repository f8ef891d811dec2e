/*
 * Fills one hidden template with a letter and turns it into a bitmap, again and again for the rows
 * of a list. init() stretches the artwork to the list's width once and notes the designed height
 * and place of the marks. setUp() then overwrites what the former letter left behind, and
 * exportBitmap() draws the result.
 */
#include "orvanta/pages/mails/SingleMailInterFace.h"

#include "base/SharpPicture.h"
#include "service/webService/types/InboxModel.h"
#include "text/TextPutter.h"
#include "text/UnicodeStatic.h"

namespace orvanta {

namespace {

constexpr double markPitch = 46;
constexpr auto readTitle = "title_txt/title_txt";
constexpr auto unreadTitle = "title2_txt/title2_txt";

} // namespace

void SingleMailInterFace::init()
{
    back_ = &part<Clip>("back_mc");
    firstView_ = &part<Clip>("first_view_mc");
    marks_ = &part<Clip>("bottom_icons_mc");
    // Noted before any letter is laid out: showFirstView() adds to these two values instead of to
    // the present ones, so the extra height does not pile up from row to row.
    designedHeight_ = back_->height();
    designedMarksY_ = marks_->y();

    // Artwork 600 wide in a list of 700 gives 100: the parts at the right move by 100 and the text
    // fields grow by 100. In a narrower list it is 0 and they stay. It is measured before back_
    // takes its new width.
    const double extraWidth = std::max(0.0, pictureWidth_ - back_->width());
    for (const char* name : {"bottom_icons_mc", "first_view_mc", "icon_mc", "icon2_mc"}) {
        DisplayObject& anchored = part(name);
        anchored.setX(anchored.x() + extraWidth);
    }
    for (const char* name : {"letter_num_txt", readTitle, unreadTitle, "name_txt"}) {
        auto& field = part<TextField>(name);
        field.setWidth(field.width() + extraWidth);
    }
    back_->setWidth(pictureWidth_);
    setVisible(false);
}

QString SingleMailInterFace::letterNumber(const InboxModel& mail)
{
    return mail.LetterNumber ? *mail.LetterNumber : QString::number(mail.LetterId) + UnicodeStatic::convert("ره:");
}

void SingleMailInterFace::setUp(const InboxModel& mail, bool selected)
{
    back_->gotoAndStop(selected ? 2 : 1);
    showFirstView(mail);
    showSubject(mail);
    showReceiveTime(mail);
    showMarks(mail);
    part<TextField>("letter_num_txt").setText(letterNumber(mail));

    auto& name = part<TextField>("name_txt");
    name.setText(
        UnicodeStatic::convert(mail.isLoadedFromSentBox ? mail.ReferContactNameReceiver : mail.ReferContactNameSender));
    // A name that is too long keeps its beginning, which is its right end.
    name.setScrollH(name.maxScrollH());
}

std::shared_ptr<Bitmap> SingleMailInterFace::exportBitmap(const InboxModel* mail, bool selected)
{
    // Without a letter the last layout is drawn as it is, and the value of selected has no effect.
    if (mail)
        setUp(*mail, selected);
    // The height is read after setUp(), which may have made the row taller.
    return sharpPicture(*this, {pictureWidth_, back_->height()});
}

void SingleMailInterFace::showFirstView(const InboxModel& mail)
{
    const OptionalText seen = showFirstViewDate ? mail.FirstViewDateTimeStandard() : OptionalText();
    auto& field = firstView_->part<TextField>("first_view_txt");
    field.setText(seen.value_or(QString()));
    firstView_->setVisible(seen.has_value());

    const double extraHeight = seen ? field.height() : 0;
    marks_->setY(designedMarksY_ + extraHeight);
    back_->setHeight(designedHeight_ + extraHeight);
}

void SingleMailInterFace::showSubject(const InboxModel& mail)
{
    const auto showIf = [&](bool applies, const char* iconName, const char* titleName) {
        auto& icon = part<Clip>(iconName);
        icon.setVisible(applies);
        // IconIndex counts from 0 and frames from 1, so index 3 shows frame 4.
        icon.gotoAndStop(int(std::min<quint32>(mail.IconIndex, quint32(icon.totalFrames()))) + 1);
        // The title that does not apply is emptied, or it would keep the subject of an earlier
        // letter.
        TextPutter::OnButton(&part<TextField>(titleName), applies ? mail.Subject : OptionalText(),
                             {.arabic = true, .splitTheExtraText = true});
    };
    showIf(mail.isRed, "icon_mc", readTitle);
    showIf(!mail.isRed, "icon2_mc", unreadTitle);
}

void SingleMailInterFace::showReceiveTime(const InboxModel& mail)
{
    QStringList pieces = mail.ReceivedDateTimeStandard.value_or(QString()).split(u' ');
    // The text is expected as a date and a time with a space between. With less than that, an
    // empty text included, both fields stay blank.
    if (pieces.size() < 2)
        pieces.clear();
    part<TextField>("date_txt").setText(pieces.value(0));
    part<TextField>("time_txt").setText(pieces.value(1));
}

void SingleMailInterFace::showMarks(const InboxModel& mail)
{
    const bool hasDeadline = mail.DeadlineDateTime.has_value();
    const std::pair<const char*, bool> marks[] = {
        {"is_urjan_mc", mail.IsUrgent},
        {"has_attachment_mc", mail.HasAttachment},
        {"secret_mc", mail.IsConfidential},
        {"flag_mc", mail.IsFlagged},
        {"note_mc", mail.Response && !mail.Response->empty()},
        {"deadLine_mc", hasDeadline},
    };
    // The marks that apply close ranks from the right; the date follows the last one.
    double x = 0;
    // An urgent and flagged letter has the first mark at 0 and the flag at -46, and x ends at -92.
    // A hidden mark takes no room.
    for (const auto& [name, applies] : marks) {
        DisplayObject& mark = marks_->part(name);
        mark.setVisible(applies);
        mark.setX(x);
        if (applies)
            x -= markPitch;
    }
    auto& date = marks_->part<TextField>("date2_txt/date2_txt");
    TextPutter::OnButton(&date, hasDeadline ? mail.LetterDateStandard : OptionalText());
    // The field's width is taken off, so that its right edge meets x.
    date.parent()->setX(x - date.width());
}

} // namespace orvanta
