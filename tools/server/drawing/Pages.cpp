/*
 * Draws a letter's pages in fixed coordinates on a 794 by 1123 page, from the members of a recipe
 * map. A recipe with "paper" is one page: template, registration, the picture over both, then
 * signatures stacked up from the bottom. Without it, the letterhead is drawn first and a Flow
 * hands out vertical bands from top to bottom, asking the caller for a new page when one is full.
 * Both ways share the signature painter, which is told where its next row starts through a
 * callback.
 */
#include "server/drawing/Pages.h"

#include "server/Text.h"
#include "server/drawing/Ink.h"
#include "server/drawing/Pictures.h"

#include <QTextLayout>

namespace orvanta::server {
namespace {

// Spans x 70 to 724 and y 180 to 1023. The letterhead and registration lie above it and the
// closing rule 40 below it.
constexpr QRectF content(70, 180, pageSize.width() - 140, pageSize.height() - 280);
constexpr double lineHeight = 36;
constexpr QSizeF signatureSize(210, 130);

void paintLetterhead(QPainter& painter, const QVariantMap& recipe)
{
    const bool foreign = recipe["foreign"].toBool();
    const QRectF logo(content.right() - 72, 62, 72, 72);
    if (!foreign)
        paintLogo(painter, logo);
    write(painter, {content.left(), 22, content.width(), 30}, "به نام خدا", {13, color::quiet}, true);
    // The name's box starts at 260, clear of the registration lines, which end at x 200. It ends
    // 14 short of the logo at 638, or at the margin, 724, when a foreign letter has no logo.
    write(painter, {260, logo.top(), (foreign ? logo.right() : logo.left() - 14) - 260, logo.height()},
          recipe["company"].toString(), {21, color::navy, true});
    painter.fillRect(QRectF(content.left(), 152, content.width(), 2), foreign ? color::navy : color::orange);
    painter.fillRect(QRectF(content.left(), content.bottom() + 40, content.width(), 1), color::line);
}

// Draws nothing when the recipe has no "date"; an empty "number" is shown as the word for a draft.
// The three lines end at y 138, above the letterhead's rule at 152.
void paintRegistration(QPainter& painter, const QVariantMap& recipe)
{
    if (!recipe.contains("date"))
        return;
    const QString number = recipe["number"].toString();
    const QStringList lines{"شماره: " + (number.isEmpty() ? "پیش‌نویس" : number),
                            "تاریخ: " + recipe["date"].toString(),
                            recipe["attached"].toBool() ? "پیوست: دارد" : "پیوست: ندارد"};
    for (int i = 0; i < lines.size(); ++i)
        write(painter, {content.left(), 60.0 + 26 * i, 130, 26}, lines[i], {14});
}

/// Writes down the page, and on to the next one when it is full.
class Flow {
public:
    Flow(QPainter& painter, std::function<void()> newPage) : painter_(painter), newPage_(std::move(newPage)) {}

    /// The top of a band of that height.
    double take(double height)
    {
        // The first page has room for 23 lines of 36, from 180 to 1023. Later pages start at 90,
        // as this class draws no letterhead on them, and hold 25. A band higher than 933 would run
        // past the bottom even on a new page.
        if (y_ + height > content.bottom()) {
            newPage_();
            y_ = 90;
        }
        return std::exchange(y_, y_ + height);
    }

    void paragraph(const QString& text, const Style& style)
    {
        // Without AlignAbsolute, Qt would mirror AlignRight to the left for right-to-left text.
        QTextOption option(Qt::AlignRight | Qt::AlignAbsolute);
        option.setTextDirection(Qt::RightToLeft);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        QTextLayout layout(withPersianDigits(text), style.font(), painter_.device());
        layout.setTextOption(option);
        layout.beginLayout();
        // An empty text still yields one line, so an empty paragraph leaves a blank line.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
            line.setLineWidth(content.width());
        layout.endLayout();
        for (int i = 0; i < layout.lineCount(); ++i) {
            // Each line takes its own band, so a paragraph can go on over a page break. The pen is
            // set after take(), because newPage_ may have changed the painter.
            const double baseline = take(lineHeight) + lineHeight * 0.7;
            painter_.setPen(style.color);
            layout.lineAt(i).draw(&painter_, {content.left(), baseline - layout.lineAt(i).ascent()});
        }
    }

    void field(const QString& label, const QVariant& names, const Style& style)
    {
        // A plain string converts to a list of one, so "subject" works like the lists of names. An
        // empty field takes no space.
        if (const QString text = names.toStringList().join("، "); !text.isEmpty())
            paragraph(label + ": " + text, style);
    }

private:
    QPainter& painter_;
    std::function<void()> newPage_;
    double y_ = content.top();
};

void paintSignatures(QPainter& painter, const QVariantList& signers, const std::function<double()>& nextBand)
{
    constexpr int perBand = 3;
    double top = 0;
    for (int i = 0; i < signers.size(); ++i) {
        // Asked for at signers 0, 3, 6 and so on, so a letter without signers takes no band. Three
        // boxes of 210 make 630, within the content's 654.
        if (i % perBand == 0)
            top = nextBand();
        const QVariantMap signer = signers[i].toMap();
        const QRectF box({content.left() + (i % perBand) * signatureSize.width(), top}, signatureSize);
        sign(painter, box.adjusted(40, 10, -40, -60), signer["name"].toString());
        write(painter, box.adjusted(0, 72, 0, -28), signer["name"].toString(), {16, color::text, true}, true);
        write(painter, box.adjusted(0, 100, 0, 0), signer["title"].toString(), {13, color::quiet}, true);
    }
}

// Never enlarges: 1000 by 500 in a room of 654 by 580 becomes 654 by 327, while 300 by 200 stays
// as it is.
QSizeF shrunkToFit(const QSizeF& size, const QSizeF& room)
{
    return size.boundedTo(room) == size ? size : size.scaled(room, Qt::KeepAspectRatio);
}

} // namespace

void paintTemplate(QPainter& painter, const QVariantMap& recipe)
{
    painter.fillRect(QRect({}, pageSize), Qt::white);
    if (recipe["paper"] != "blank")
        paintLetterhead(painter, recipe);
    if (recipe["paper"] == "ruled") {
        for (double y = content.top() + 52; y < content.bottom(); y += 64)
            painter.fillRect(QRectF(content.left(), y, content.width(), 1), color::line);
    }
}

void paintLetter(QPainter& painter, const QVariantMap& recipe, const std::function<void()>& newPage)
{
    const QImage picture = recipe.contains("picture") ? QImage::fromData(recipe["picture"].toByteArray()) : QImage();
    const QVariantList signers = recipe["signers"].toList();
    if (recipe.contains("paper")) {
        paintTemplate(painter, recipe);
        paintRegistration(painter, recipe);
        painter.drawImage(QRectF({}, shrunkToFit(picture.size(), pageSize)), picture);
        double top = content.bottom();
        // Rows grow upwards: the first three signers stand at y 893, the next three at 763.
        paintSignatures(painter, signers, [&] { return top -= signatureSize.height(); });
        return;
    }

    paintLetterhead(painter, recipe);
    paintRegistration(painter, recipe);
    Flow flow(painter, newPage);
    const Style heading{18, color::text, true};
    flow.field("به", recipe["to"], heading);
    flow.field("از", recipe["from"], heading);
    flow.field("موضوع", recipe["subject"], heading);
    flow.take(lineHeight / 2);
    // Also true for a picture that cannot be decoded; the text is then written instead.
    if (picture.isNull()) {
        for (const QString& paragraph : recipe["text"].toString().split('\n'))
            flow.paragraph(paragraph, {18});
    } else {
        const QSizeF size = shrunkToFit(picture.size(), {content.width(), 580});
        // take() runs before the drawing, so if it turns the page, the picture lands on the new
        // one. The limit of 580 fits any fresh page.
        painter.drawImage(QRectF({content.center().x() - size.width() / 2, flow.take(size.height())}, size), picture);
    }
    paintSignatures(painter, signers, [&] { return flow.take(signatureSize.height()); });
    flow.field("رونوشت", recipe["copy"], {14, color::quiet});
}

} // namespace orvanta::server
