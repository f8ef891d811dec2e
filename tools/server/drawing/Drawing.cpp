/*
 * Turns a recipe into the bytes of a file, written to a buffer in memory. draw() takes the kind
 * from the recipe: a letter becomes a PDF of as many pages as it needs, and the other kinds are
 * looked up in a table that gives size, format and paint function. The letter's paint function
 * also serves the scan, which is a picture of it.
 */
#include "server/drawing/Drawing.h"

#include "server/drawing/Pages.h"
#include "server/drawing/Pictures.h"

#include <QBuffer>
#include <QImageReader>
#include <QPdfWriter>

namespace orvanta::server {
namespace {

using Paint = void (*)(QPainter&, const QVariantMap&);

struct Picture {
    const char* name;
    QSize size;
    const char* format;
    Paint paint;
};

// The paper is filled before the rotation, so it covers the whole image and only the writing is
// tilted. An image has no further pages, so the callback for a new page does nothing.
void paintScan(QPainter& painter, const QVariantMap& recipe)
{
    painter.fillRect(QRect({}, pageSize), QColor("#F6F3EA"));
    painter.rotate(0.5);
    paintLetter(painter, recipe, [] {});
}

// The names are the values of "draw" in a recipe. A new kind of picture needs only an entry here.
constexpr std::array pictures{
    Picture{"logo",
            {256, 256},
            "PNG",
            [](QPainter& painter, const QVariantMap&) {
                paintLogo(painter, {0, 0, 256, 256});
            }},
    Picture{"portrait", {160, 160}, "PNG", paintPortrait},
    Picture{"landscape", {800, 500}, "JPG", paintLandscape},
    Picture{"chart", {800, 500}, "PNG", paintChart},
    Picture{"thumbnail", {160, 160}, "PNG", paintThumbnail},
    Picture{"note", {800, 300}, "JPG", paintNote},
    Picture{"doodle", pageSize, "PNG", paintDoodle},
    Picture{"template", pageSize, "PNG", paintTemplate},
    Picture{"scan", pageSize, "JPG", paintScan},
};

void writePicture(QIODevice& file, const Picture& picture, const QVariantMap& recipe)
{
    QImage image(picture.size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and not every picture need paint all of them.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    picture.paint(painter, recipe);
    // Painting has to be finished before the image is saved.
    painter.end();
    image.save(&file, picture.format);
}

void writeLetter(QIODevice& file, const QVariantMap& recipe)
{
    QPdfWriter pdf(&file);
    pdf.setPageLayout({QPageSize(QPageSize::A4), QPageLayout::Portrait, {}});
    // Set before the painter starts, so that paintLetter() can use the same page units here as on
    // an image.
    pdf.setResolution(pageDotsPerInch);
    pdf.setTitle(recipe["subject"].toString());
    // Declared after the writer and so destroyed before it, which completes the PDF while the
    // buffer is still there.
    QPainter painter(&pdf);
    paintLetter(painter, recipe, [&] { pdf.newPage(); });
}

} // namespace

// An unknown kind matches nothing and gives an empty array.
QByteArray draw(const QVariantMap& recipe)
{
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    if (recipe["draw"] == "letter")
        writeLetter(file, recipe);
    for (const Picture& picture : pictures) {
        if (recipe["draw"] == picture.name)
            writePicture(file, picture, recipe);
    }
    return file.data();
}

bool isPicture(const QByteArray& bytes)
{
    // By signature, because Qt would otherwise try every image plug-in that is installed.
    const bool isKnown = bytes.startsWith("\x89PNG") || bytes.startsWith("\xFF\xD8") || bytes.startsWith("GIF8") ||
                         bytes.startsWith("BM");
    QBuffer file;
    file.setData(bytes);
    // The reader is asked only once the signature fits. It takes the size from the header without
    // decoding the pixels, which weeds out data that merely begins like a picture.
    return isKnown && QImageReader(&file).size().isValid();
}

} // namespace orvanta::server
