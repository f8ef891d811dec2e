/*
 * Shows one attachment as a row, and opens, saves or deletes its file. setUp() fetches the record
 * from AttachManager by the id in the link, fits the row to its parent's width and fills in the
 * texts and the picture. A tap either asks about deletion or goes to open(), which shows pictures
 * and PDFs in the DarkBox and downloads other files to save them. A deleted row folds up frame by
 * frame, with shownHeight_ telling the list how much room it still takes.
 */
#include "orvanta/pages/attaches/AttachItem.h"

#include "base/Constants.h"
#include "base/FileManager.h"
#include "base/netManager/URLSaverEvent.h"
#include "content/Lang.h"
#include "controls/PopMenu1.h"
#include "controls/PopMenu2.h"
#include "controls/displayPages/DynamicLinks.h"
#include "controls/images/LightImage.h"
#include "media/darkBox/DarkBox.h"
#include "media/fileBrowser/FileBrowser.h"
#include "orvanta/pages/attaches/AttachManager.h"
#include "orvanta/pages/attaches/MailAttaches.h"
#include "platform/net/HttpTransfer.h"
#include "text/TextPutter.h"

namespace orvanta {

namespace {

constexpr double foldStep = 0.1;
constexpr double foldedAngle = 3.141 / 2;

/// From the left.
constexpr const char* columns[] = {"creator", "date", "name"};

// The kind decides what a tap does: pictures and PDFs are shown, while anything else, including a
// file without an extension, counts as binary and is saved.
int kindOf(const OptionalText& extension)
{
    if (extension == Constants::letter_content_type_jpg || extension == Constants::letter_content_type_png)
        return ImageFile::TYPE_FLAT;
    return extension == Constants::letter_content_type_pdf ? ImageFile::TYPE_PDF : ImageFile::TYPE_BINARY;
}

QString addressOf(const OptionalText& path)
{
    return Constants::onServer(path.value_or(QString()));
}

/// What the server says the file holds, within the ceiling that the settings give.
qint64 limitOf(qint64 announcedBytes)
{
    const qint64 ceiling = HttpTransfer::limitSetting("download.attachmentLimitMegabytes", 256);
    // An announced size of 0 or less says nothing, so the ceiling applies alone. Otherwise the
    // smaller of the two wins.
    return announcedBytes > 0 ? std::min(announcedBytes, ceiling) : ceiling;
}

bool isGiven(const OptionalText& text)
{
    return text && !text->isEmpty();
}

} // namespace

void AttachItem::init()
{
    LinkItem::init();
    values_ = &part<Clip>("values_mc");
    deleteButton_ = &values_->part<Clip>("delete_mc");
    shownHeight_ = fullHeight_ = values_->part("back_mc").height();
    values_->on(MouseEvent::CLICK, this, &AttachItem::onTap);
    values_->setButtonMode(true);
}

void AttachItem::setUp(const SharedLink& linkData)
{
    myLinkData = linkData;
    const AttachInfo info = AttachManager::getAttachInfo(*linkData);
    attachmentId_ = info.LetterAttachmentId;
    record_ = AttachManager::getAttachModel(attachmentId_);
    stretch();
    showColumnTitles(info.isTheFirstOne);
    showRecord();
    showThumbnail();
}

void AttachItem::stretch()
{
    DisplayObject& background = values_->part("back_mc");
    // Measured before the background is widened. Running again at the same width gives a growth of
    // 0 and moves nothing.
    const double growth = myParentWidth - background.width();
    background.setWidth(myParentWidth);
    part("titles_mc/title_back_mc").setWidth(myParentWidth);
    DisplayObject& picture = values_->part("picture_mc");
    picture.setX(picture.x() + growth);

    // Each column gets a third of the growth. With a growth of 90 the fields become 30 wider, the
    // values move by 0, 30 and 60, and the titles by 30, 60 and 90.
    double shift = 0;
    for (const QString column : columns) {
        DisplayObject& value = values_->part(column + "_mc");
        TextField& field = values_->part<TextField>(column + "_mc/text_txt");
        value.setX(value.x() + shift);
        field.setWidth(field.width() + growth / 3);
        shift += growth / 3;
        // A title follows the right edge of its column.
        DisplayObject& title = part("titles_mc/" + column + "_title_mc");
        title.setX(title.x() + shift);
    }
}

void AttachItem::showColumnTitles(bool isFirst)
{
    DisplayObject& titles = part("titles_mc");
    titles.setVisible(isFirst);
    // Stays 0 in a row without titles, which is how fold() later tells the two kinds of row apart.
    baseHeight_ = isFirst ? titles.height() : 0;
    shownHeight_ = baseHeight_ + fullHeight_;
    values_->setY(baseHeight_);
}

void AttachItem::showRecord()
{
    const auto write = [this](const QString& column, const OptionalText& text) {
        TextPutter::OnButton(&values_->part<TextField>(column + "_mc/text_txt"), text,
                             {.arabic = true, .replaceWithBitmap = true});
    };
    // A name from the server reads and is saved as it is, without what would make it look like another.
    const QString fileName = FileManager::safeName(record_->FileName.value_or(QString()));
    // The ending is removed from a copy, so that fileName keeps it for saving.
    write("name", QString(fileName).remove(Constants::letter_content_type_jpg));
    write("date", record_->CreateTimeStandard);
    write("creator", record_->EmployeePositionNameCreator);
    deleteButton_->setVisible(record_->CanDelete);

    media_ = make<ImageFile>(addressOf(record_->DownloadUrl), fileName, kindOf(record_->FileExtension));
    media_->sizeLimit = limitOf(record_->FileLength);
    Clip& kind = values_->part<Clip>("picture_mc/kind_mc");
    kind.gotoAndStop(kind.frameOf(media_->isPicture()                   ? u"picture"
                                  : media_->type == ImageFile::TYPE_PDF ? u"pdf"
                                                                        : u"file"));
}

void AttachItem::showThumbnail()
{
    LightImage& box = values_->part<LightImage>("picture_mc/image_mc");
    // The server's thumbnail comes first, then bytes held on the device, and the full file only
    // when there is neither.
    if (isGiven(record_->ThumbnailDownloadUrl)) {
        box.setUp(addressOf(record_->ThumbnailDownloadUrl));
    } else if (record_->FileImage) {
        // The box empties the bytes that it was given when it leaves the stage.
        box.setUpBytes(makeBytes(*record_->FileImage));
        // Makes open() return at once for this row.
        media_ = nullptr;
    } else if (isGiven(record_->DownloadUrl)) {
        box.setUp(addressOf(record_->DownloadUrl));
    }
}

MailAttaches* AttachItem::list() const
{
    for (Container* ancestor = parent(); ancestor; ancestor = ancestor->parent()) {
        if (auto* found = dynamic_cast<MailAttaches*>(ancestor))
            return found;
    }
    return nullptr;
}

void AttachItem::onTap(const MouseEvent& click)
{
    // Takes this row's listeners off an earlier download, so that another tap does not connect
    // save() a second time.
    stopWaiting();
    // The whole row listens for the click, so the delete button is recognised by position, and
    // only while it is visible.
    if (deleteButton_->visible() && deleteButton_->hitTestPoint(click.stagePosition)) {
        Hints::ask(Lang::t("attaches"), Lang::t("are_you_sure_delete_attach"), {this, &AttachItem::remove});
    } else {
        open();
        AttachCreator::showAttach(*record_);
    }
}

void AttachItem::open()
{
    if (!media_)
        return;
    // Pictures and PDFs stay closed while a pop-up is open, but a binary file can be saved even
    // then.
    if (media_->type == ImageFile::TYPE_BINARY)
        downloadAndSave();
    else if (!PopMenu1::isOpen() && !PopMenu2::isOpen())
        DarkBox::show({media_});
}

void AttachItem::downloadAndSave()
{
    // Bytes from an earlier download are saved without fetching them again.
    if (media_->targetBytes) {
        save();
        return;
    }
    wait_ = Hints::pleaseWait({this, &AttachItem::stopWaiting});
    media_->on(URLSaverEvent::LOAD_COMPLETE, this, &AttachItem::save);
    media_->on(URLSaverEvent::TOO_LARGE, this, &AttachItem::refuse);
    media_->download();
}

void AttachItem::refuse()
{
    stopWaiting();
    Hints::hideIfShown(wait_);
    Hints::show(Lang::t("file_too_large"));
}

void AttachItem::save()
{
    stopWaiting();
    Hints::hideIfShown(wait_);
    FileBrowser::browsToSave(media_->targetBytes, media_->title);
}

/// The download goes on, so that a later tap saves at once.
void AttachItem::stopWaiting()
{
    if (media_)
        media_->offAll(this);
}

void AttachItem::remove()
{
    MailAttaches* owner = list();
    if (!owner)
        return;
    // The callback belongs to the list and not to this row, which may be gone by the time the
    // server answers.
    AttachManager::deleteAttach(attachmentId_, {owner, &MailAttaches::load});
    // Keeps a folding row from being tapped, and so deleted, a second time.
    setMouseChildren(false);
    on(Event::ENTER_FRAME, this, &AttachItem::fold);
}

void AttachItem::fold()
{
    // Falls quickly at first and slowly towards the end: 1 on the first call, about 0.52 at an
    // angle of 0.5. A row that has left the stage is finished at once.
    const double left = 1 - std::sin(foldAngle_);
    foldAngle_ += foldStep;
    const bool isDone = foldAngle_ >= foldedAngle || !stage();
    shownHeight_ = baseHeight_ + (isDone ? 0 : left * fullHeight_);
    values_->setAlpha(left);
    dispatch(DynamicLinks::UPDATE_LINKS_POSITION, true);
    if (!isDone)
        return;

    off(Event::ENTER_FRAME, this, &AttachItem::fold);
    // Hiding a row with the column titles would hide the titles too, so there the list is
    // refreshed instead, and the next attachment can take them over.
    if (baseHeight_ == 0)
        setVisible(false);
    else if (MailAttaches* owner = list())
        owner->refresh();
}

} // namespace orvanta
