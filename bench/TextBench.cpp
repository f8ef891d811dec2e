// Shaping and line breaking, each beside Qt's own layout of the same text.

#include "Measure.h"
#include "platform/text/Fonts.h"
#include "platform/text/TextLayout.h"
#include "text/UnicodeStatic.h"

#include <QGuiApplication>
#include <QTextLayout>

using namespace orvanta;
using namespace orvanta::bench;

namespace {

constexpr double paragraphWidth = 300;

void layOutWithQt(const QString& text, const QFont& font, double width, Qt::Alignment alignment)
{
    QTextOption option(alignment);
    option.setTextDirection(Qt::RightToLeft);
    QTextLayout layout(text, font);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(width);
    layout.endLayout();
}

} // namespace

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    const TextFormat format{.size = 26, .align = TextAlign::Right};
    const QFont font = qtFontFor(format);
    const QString twentyWords =
        "خواهشمند است تا 1402/05/17 اعتبار مورد نیاز برای تکمیل شبکه (VPN) شهرستان را هرچه زودتر "
        "تخصیص و نتیجه اعلام شود. ";

    // The whole way from logical text to placed glyphs on both sides: Qt shapes, places and breaks; here the text is
    // shaped, and laid out as a field lays out its text: glyphs placed and the line found.
    const QString line = twentyWords.left(60);
    const double lineReference = millisecondsPerCall([&] { layOutWithQt(line, font, 10'000, Qt::AlignRight); });
    const double shaping = millisecondsPerCall([&] {
        const TextLayout layout(RichText(UnicodeStatic::convert(line), format), format, 10'000, false);
        if (layout.lines().size() != 1)
            qFatal("The line was broken");
    });
    report("shape_reference_us", lineReference * 1000);
    report("shape_us", shaping * 1000);
    report("shape_ratio", shaping / lineReference);

    const QString paragraph = twentyWords.repeated(3);
    const auto field = make<TextField>();
    field->setDefaultTextFormat(format);
    field->setWidth(paragraphWidth);
    report("paragraph_reference_ms",
           millisecondsPerCall([&] { layOutWithQt(paragraph, font, paragraphWidth, Qt::AlignJustify); }));
    report("paragraph_ms", millisecondsPerCall([&] { UnicodeStatic::htmlText(field.get(), paragraph, false, true); }));
}
