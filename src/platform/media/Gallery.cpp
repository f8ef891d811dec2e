/*
 * Lets the user pick a picture from the Pictures folder or one below it, and stores new pictures
 * there. A folder is listed and sorted when it is opened, and layOut() derives the columns and the
 * scroll range from that list. Each change of the scroll offset then makes the tiles that came
 * into view and drops those that left it, while a new picture tile has its thumbnail decoded in
 * the background. A click on a folder lists that one; a click on a picture finishes the screen
 * with the bytes of its file.
 */
#include "platform/media/Gallery.h"

#include "platform/artwork/Artwork.h"
#include "platform/artwork/Theme.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Fit.h"
#include "platform/display/ScrollOffset.h"
#include "platform/display/Stage.h"
#include "platform/events/Background.h"
#include "platform/events/Clock.h"
#include "platform/storage/Files.h"
#include "platform/text/Label.h"

#include <QDir>
#include <QImageReader>

namespace orvanta {

namespace {

constexpr qsizetype longestCaption = 22;

/// The middle square of a picture; null when the file is none.
QImage thumbnailOf(const QString& path, int side)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    reader.setDecideFormatFromContent(true);
    // Scales while decoding, until the shorter edge equals the side: 4000 x 3000 for a side of 100
    // gives 133 x 100, and the cut below starts at x = 16.
    reader.setScaledSize(reader.size().scaled(side, side, Qt::KeepAspectRatioByExpanding));
    const QImage image = reader.read();
    return image.copy((image.width() - side) / 2, (image.height() - side) / 2, side, side);
}

/// Whether one name comes before the other when the numbers in them are read as numbers: "photo 9" before "photo 10".
bool numberedBefore(QStringView one, QStringView other)
{
    const auto isDigit = [](QChar character) { return character >= u'0' && character <= u'9'; };
    const auto numberAt = [&isDigit](QStringView name, qsizetype& at) {
        const qsizetype start = at;
        while (at < name.size() && isDigit(name[at]))
            ++at;
        return name.sliced(start, at - start).toULongLong();
    };
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < one.size() && j < other.size()) {
        if (isDigit(one[i]) && isDigit(other[j])) {
            if (const qulonglong a = numberAt(one, i), b = numberAt(other, j); a != b)
                return a < b;
            // Both numbers are used up and equal, as in "007" and "7", so the comparison goes on
            // behind them.
            continue;
        }
        if (one[i] != other[j])
            return one[i] < other[j];
        ++i;
        ++j;
    }
    // One name is used up: the one with less left comes first, "photo" before "photo 2". With
    // nothing left of either, neither comes first.
    return one.size() - i < other.size() - j;
}

/// Folders first, then pictures from the newest on. Pictures of the same moment, as a camera's burst or a copied
/// folder leaves them, stand from the highest number down, so that their order never changes between two looks.
QFileInfoList entriesOf(const QString& folder)
{
    // AllDirs lists folders whatever the name filters say. The order by name stays for entries
    // that the stable sort finds equal.
    QFileInfoList entries = QDir(folder).entryInfoList({"*.jpg", "*.jpeg", "*.png", "*.gif"},
                                                       QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    std::ranges::stable_sort(entries, [](const QFileInfo& one, const QFileInfo& other) {
        if (one.isDir() != other.isDir())
            return one.isDir();
        const qint64 oneTime = one.lastModified().toMSecsSinceEpoch();
        const qint64 otherTime = other.lastModified().toMSecsSinceEpoch();
        if (oneTime != otherTime)
            return oneTime > otherTime;
        // The arguments are swapped to turn the order round: "photo 10" stands before "photo 9".
        return numberedBefore(other.fileName(), one.fileName());
    });
    return entries;
}

class Tile final : public Clip {
public:
    explicit Tile(const QFileInfo& entry) : entry_(entry) {}

protected:
    void init() override
    {
        setName(entry_.fileName());
        setMouseChildren(false);
        setButtonMode(true);
        gotoAndStop(entry_.isDir() ? 2 : 1);
        showCaption();
        if (entry_.isDir())
            return;
        // Measured in device pixels, here rather than in the job: the job gets copies of the path
        // and the side, and so never touches the tile, which scrolling may remove meanwhile.
        const int side = std::max(1, truncated(part("picture_mc").width() * Stage::instance().pixelsPerUnit()));
        inBackground<QImage>([path = entry_.filePath(), side] { return thumbnailOf(path, side); },
                             {this, &Tile::showThumbnail});
    }

private:
    void showCaption()
    {
        // A folder keeps its whole name, because "Trip 2.5" would lose its ".5" as if that were a
        // suffix.
        const QString full = entry_.isDir() ? entry_.fileName() : entry_.completeBaseName();
        TextFormat format = Theme::style("caption");
        format.align = TextAlign::Center;
        Clip& caption = part<Clip>("caption_mc");
        caption.add<Label>(full.size() > longestCaption ? full.left(longestCaption - 1) + u'…' : full, format,
                           caption.localBounds().size());
    }

    void showThumbnail(const QImage& thumbnail)
    {
        Clip& holder = part<Clip>("picture_mc");
        // Taken before the bitmap is added, so that the bitmap cannot change the box it is to fit.
        const QRectF box = holder.localBounds();
        fitInto(*holder.add<Bitmap>(BitmapData::fromImage(thumbnail)), box);
    }

    QFileInfo entry_;
};

/// A grid that reads from the right. Only the tiles in view exist, since a gallery may hold thousands of pictures.
class GalleryScreen final : public PictureScreen {
protected:
    void init() override
    {
        grid_ = &part<Clip>("grid_mc");
        scroll_.on(Event::CHANGE, this, &GalleryScreen::showTilesInView);
        on(MouseEvent::MOUSE_DOWN, this, [this] { scroll_.press(mouseY()); });
        // Move and release are heard on the stage, so that a drag goes on wherever the pointer is.
        Stage::instance().on(MouseEvent::MOUSE_MOVE, this, [this] { scroll_.moveTo(mouseY()); });
        Stage::instance().on(MouseEvent::MOUSE_UP, this, [this] { scroll_.release(); });
        on(MouseEvent::MOUSE_WHEEL, this,
           [this](const MouseEvent& wheel) { scroll_.easeBy(-wheel.delta * ScrollOffset::wheelStep); });
        path_ << Files::inPictures();
        entries_ = entriesOf(path_.back());
    }

    void layOut(const QRectF& area) override
    {
        area_ = area;
        // A cell includes one gap, but the last column needs none, hence the added gap. With a
        // width of 700, margins of 20, a gap of 10 and cells of 110, 670 / 110 gives 6 columns.
        columns_ = std::max(1, truncated((area.width() - 2 * Theme::measure("margin") + gap_) / cell_.width()));
        part("empty_mc").setPosition(area.center());
        part("empty_mc").setVisible(entries_.isEmpty());
        grid_->removeAllChildren();
        tiles_.clear();
        scroll_.setLimit(gap_ + std::ceil(double(entries_.size()) / columns_) * cell_.height() - area.height());
        showTilesInView();
    }

    void goBack() override
    {
        if (path_.size() == 1)
            return finish(std::nullopt);
        path_.removeLast();
        showFolder();
    }

private:
    void showFolder()
    {
        scroll_.jumpTo(0);
        entries_ = entriesOf(path_.back());
        // Tiles are kept by index, and an index means another entry in the new folder, so layOut()
        // has to drop them all.
        layOut(area_);
    }

    void showTilesInView()
    {
        grid_->setY(area_.top() + gap_ - scroll_.value());
        // Whole rows are kept, from the first one partly in view. At an offset of 300, with a gap
        // of 10, cells 130 high, an area of 400 and 6 columns, rows 2 to 5 are needed: indexes 12
        // to 35.
        const int first = std::max(0, truncated((scroll_.value() - gap_) / cell_.height())) * columns_;
        const int end = std::min(int(entries_.size()),
                                 (truncated((scroll_.value() + area_.height()) / cell_.height()) + 1) * columns_);
        std::erase_if(tiles_, [&](const auto& tile) {
            const bool outOfView = tile.first < first || tile.first >= end;
            // The map still holds the tile here and lets go of it only after this returns.
            if (outOfView)
                tile.second->removeFromParent();
            return outOfView;
        });
        for (int index = first; index < end; ++index) {
            if (!tiles_.contains(index))
                addTile(index);
        }
    }

    void addTile(int index)
    {
        const QFileInfo entry = entries_[index];
        const auto tile = tiles_[index] = makeFrom<Tile>(Artwork::symbol("GalleryTile"), entry);
        // The right edge of the centred block of columns, plus one gap. For a width of 700 and 6
        // cells of 110 with a gap of 10 it is 685, so column 0 starts at 575 and column 5 at 25.
        const double right = (area_.width() + columns_ * cell_.width() + gap_) / 2;
        const int row = index / columns_;
        tile->setPosition({right - (index % columns_ + 1) * cell_.width(), row * cell_.height()});
        // The entry is copied, since opening a folder replaces entries_.
        tile->on(MouseEvent::CLICK, this, [this, entry] { choose(entry); });
        grid_->addChild(tile);
    }

    void choose(const QFileInfo& entry)
    {
        // A drag that ends on the tile where it began is followed by a CLICK too, which must not
        // open anything.
        if (scroll_.wasDragged())
            return;
        if (!entry.isDir())
            return finish(Files::read(entry.filePath()));
        path_ << entry.filePath();
        showFolder();
    }

    // Must stay above cell_, whose initializer reads it.
    const double gap_ = Theme::measure("gap");
    const QSizeF cell_ = makeSymbol("GalleryTile")->localBounds().size() + QSizeF(gap_, gap_);
    Clip* grid_ = nullptr;
    /// From the Pictures folder down to the one shown.
    QStringList path_;
    QFileInfoList entries_;
    std::map<int, std::shared_ptr<Tile>> tiles_;
    QRectF area_;
    int columns_ = 1;
    ScrollOffset scroll_;
};

} // namespace

void Gallery::choosePicture(const PictureAnswer& answer)
{
    makeFrom<GalleryScreen>(Artwork::symbol("GalleryScreen"))->open(answer);
}

bool Gallery::add(const QByteArray& picture, const QString& suffix)
{
    const QString base = Files::inPictures("Orvanta-" + Clock::now().toString(u"yyyyMMdd-HHmmss"));
    QString path = base + u'.' + suffix;
    // A second picture within the same second gets "_1", the next "_2", so no existing file is
    // replaced.
    for (int number = 1; QFileInfo::exists(path); ++number)
        path = base + u'_' + QString::number(number) + u'.' + suffix;
    return isAvailable && Files::write(path, picture);
}

} // namespace orvanta
