/*
 * Draws a note's date, writer and text on one reused template and returns a picture of it, with
 * setUp0() called first so that the texts are laid out at the final column widths.
 */
#include "orvanta/pages/mails/yaddasht/YaddashtText.h"

#include "base/CaptueBitmap.h"
#include "base/dates/MyShamsi.h"
#include "platform/display/Stage.h"
#include "text/UnicodeStatic.h"

namespace orvanta {

namespace {

QString solarText(const Value& moment)
{
    // A value that holds no date and time leaves the column blank.
    const auto* dateTime = moment.as<QDateTime>();
    return dateTime ? MyShamsi::miladiToShamsi(*dateTime).showStringFormat(true, false).simplified() : QString();
}

} // namespace

void YaddashtText::setUp0(double width)
{
    const double growth = width - part("back_mc").width();
    double shift = 0;
    for (const char* name : {"content_txt", "sender_txt", "date_txt"}) {
        DisplayObject& field = part(name);
        // With a growth of 90 each column widens by 30 and the columns move by 0, 30 and 60, so
        // the gaps between them stay the same.
        field.setX(field.x() + shift);
        field.setWidth(field.width() + growth / 3);
        shift += growth / 3;
    }
    part("back_mc").setWidth(width);
    part("back2_mc").setWidth(width);
}

std::shared_ptr<Bitmap> YaddashtText::setUp(const Value& note)
{
    // Starts at zero for each note, so a short one after a long one gets a low row again. A field
    // at y 8 and 80 high asks for 96.
    double height = 0;
    const auto write = [&](const char* name, const QString& text) {
        TextField& field = part<TextField>(name);
        UnicodeStatic::fastUnicodeOnLines(&field, text, true);
        // What lies above the field is repeated below it.
        height = std::max(height, field.height() + 2 * field.y());
    };
    write("date_txt", solarText(note[u"CreateDateTime"]));
    write("sender_txt", note[u"CreaterName"].toText());
    write("content_txt", note[u"Text"].toText());

    part("back_mc").setHeight(std::floor(height));
    DisplayObject& line = part("back2_mc");
    line.setY(std::floor(height) - line.height());
    // Rounded up and never under 1: 1.5 pixels per unit become 2.
    return CaptueBitmap::capture(this, std::max(1.0, std::ceil(Stage::instance().pixelsPerUnit())));
}

} // namespace orvanta
