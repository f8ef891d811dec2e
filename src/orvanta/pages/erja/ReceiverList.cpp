/*
 * Turns a list of receivers into one marked-up text, a paragraph for each, and puts it into a
 * scrolling field. Names and notes pass through literal before they are joined to the markup, and
 * an empty list shows a fixed phrase instead.
 */
#include "orvanta/pages/erja/ReceiverList.h"

#include "base/Constants.h"
#include "content/Lang.h"
#include "controls/ScrollZK.h"
#include "service/webService/types/LetterReceiverModel.h"
#include "text/TextPutter.h"

namespace orvanta {

namespace {

/// Keeps what people have written from being read as markup, and on one line.
QString literal(const OptionalText& text)
{
    const QString line = text.value_or("").replace(u'\n', u' ').replace(u'\r', u' ');
    // The HTML escaping has to come first; done after the brackets, it would escape the ampersands
    // of their codes and show the codes as text.
    return line.toHtmlEscaped().replace(u'[', "&#91;").replace(u']', "&#93;");
}

QString colored(const OptionalText& text, quint32 color)
{
    // Both values are filled in by one call, so a "%1" inside a note is not taken for a
    // placeholder.
    return QStringLiteral("<font color=\"%1\">%2</font>").arg(QColor(color).name(), literal(text));
}

QString describe(const LetterReceiverModel& receiver)
{
    // For any pen kind other than pen_none a fixed phrase stands for the note, even if the record
    // also holds text. A typed note that is missing leaves just the name.
    const OptionalText note = receiver.PenTypeKind == Constants::pen_none ? receiver.ReferText : Lang::t("refer_image");
    QString text = "• " + literal(receiver.ContactName) + ": ";
    if (note) {
        text += "\n   " + colored(Lang::t("refer_text"), Constants::color_burned_green) + u' ' +
                colored(note, Constants::color_burned_blue);
    }
    return text + "\n\n";
}

} // namespace

void ReceiverList::init()
{
    Clip& block = part<Clip>("erja_txt");
    field_ = &block.part<TextField>("text_txt");
    block.add<Clip>()->addChild(share(field_));
    make<ScrollZK>(&block, block.boundsInParent(), ScrollOptions{.freeScrollOnTarget_TD = true});
}

void ReceiverList::setUp(const Receivers& receivers)
{
    QString text;
    for (const SharedReceiver& receiver : receivers)
        text += describe(*receiver);
    TextPutter::onTextArea(field_, receivers.empty() ? Lang::t("refer_no_refer_yet") : text,
                           {.arabic = true, .replaceWithBitmap = true, .align = false});
}

} // namespace orvanta
