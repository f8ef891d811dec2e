/*
 * Runs two chains of dialogs, one to pick an attachment and one to save a medium. A pick goes from
 * the choice of source to a preview or a name prompt, leaves its results in the class's static
 * fields and then calls `onPicked`. A save waits for the medium's bytes, asks for a place and
 * passes them to the gallery or the file browser. Both keep their state in variables of this file,
 * so a new pick or save takes the place of the one before.
 */
#include "orvanta/FileManagerQV.h"

#include "base/Constants.h"
#include "base/DeviceImage.h"
#include "base/FileManager.h"
#include "base/netManager/URLSaverEvent.h"
#include "content/Lang.h"
#include "controls/Hints.h"
#include "controls/PopMenu1.h"
#include "controls/images/LightImage.h"
#include "media/fileBrowser/FileBrowser.h"
#include "orvanta/ZoomWindow.h"
#include "platform/device/Application.h"
#include "platform/storage/Files.h"

namespace orvanta {

namespace {

constexpr QSizeF previewBox{Constants::popContentWidth, Constants::popContentHeight - 170};
/// On the user's desktop; stands in for the camera of a machine that has none.
constexpr auto cameraStandIn = "testImage3.jpg";

Callback<> onPicked;
bool namesPictures = false;

// Set while a save is under way, and null again once endSave() has taken it out.
std::shared_ptr<ImageFile> mediumToSave;
/// Owns the listeners on that medium.
Object save;

PopButtonData choice(const QString& key)
{
    return {.title = Lang::t(key), .buttonFrame = PopLook::choice};
}

PopEntries confirmOrBack(const QString& key)
{
    return {PopButtonData{.title = Lang::t(key), .singleLine = true},
            PopButtonData{.title = Lang::t("back"), .singleLine = true}};
}

// Buttons are told apart by their translated title, so the key must be the one the button was made
// from.
bool chose(const PopMenuEvent& answer, const QString& key)
{
    return answer.buttonTitle == Lang::t(key);
}

void finishPick()
{
    onPicked();
}

void abandonPick()
{
    // The results are emptied before the callback runs, since a null `loadedFile` is how it learns
    // that the user backed out.
    FileManagerQV::loadedFile = nullptr;
    FileManagerQV::loadedFileName.clear();
    finishPick();
}

void onNameAnswered(const PopMenuEvent& answer)
{
    if (chose(answer, "save_name")) {
        const QString name = answer.field[Lang::t("file_name")].toText();
        FileManagerQV::loadedFileName = name.isEmpty() ? Lang::t("no_name") : name;
        finishPick();
    } else if (FileManagerQV::fileIsImage) {
        // Backing out of naming a picture leads back to its preview, not out of the pick.
        FileManagerQV::showImageEditor();
    }
}

void askName(const QString& suggestion)
{
    PopMenuFields fields;
    fields.addField(Lang::t("file_name"), suggestion);
    PopMenu1::popUp(
        Lang::t("new_attach"), {},
        {.mainTXT = Lang::t("select_name_for_file"), .fieldDatas = fields, .buttonList = confirmOrBack("save_name")}, 0,
        onNameAnswered);
}

void onPreviewAnswered(const PopMenuEvent& answer)
{
    // Anything but "select" gives up the pick, and the callback still runs.
    if (!chose(answer, "select"))
        abandonPick();
    else if (namesPictures)
        askName({});
    else
        finishPick();
}

void onPictureArrived()
{
    if (!DeviceImage::imageBytes)
        return abandonPick();
    FileManagerQV::loadedFileExtention = ".jpg";
    FileManagerQV::loadedFile = DeviceImage::imageBytes;
    FileManagerQV::showImageEditor();
}

void onFileBrowsed()
{
    // Naming a file that could not be read would pass for attaching it.
    if (!FileBrowser::selectedFileBytes)
        return abandonPick();
    const QFileInfo file(FileBrowser::selectedFile.value_or(QString()));
    FileManagerQV::loadedFile = FileBrowser::selectedFileBytes;
    // The suffix is what follows the last dot: "report.pdf" gives ".pdf" and "notes.tar.gz" gives
    // ".gz".
    FileManagerQV::loadedFileExtention = u'.' + file.suffix();
    // This decides where "back" leads from the name prompt: "photo.jpg" opens the preview,
    // "report.pdf" does not.
    FileManagerQV::fileIsImage = FileManagerQV::loadedFileExtention.contains(".jpg");
    askName(file.fileName());
}

void onSourceChosen(const PopMenuEvent& answer)
{
    if (chose(answer, "select_from_gallery")) {
        FileManagerQV::fileIsImage = true;
        DeviceImage::loadImageFromGallery(onPictureArrived, {}, NaN, NaN, {}, abandonPick);
    } else if (chose(answer, "take_a_photo")) {
        FileManagerQV::fileIsImage = true;
        DeviceImage::getCameraImage(onPictureArrived, NaN, NaN, Files::inDesktop(cameraStandIn), abandonPick);
    } else if (chose(answer, "select_file")) {
        FileBrowser::browsToLoad(onFileBrowsed);
    } else {
        abandonPick();
    }
}

void stopListening()
{
    // Removes only the listeners registered under `save`; those that others have on the medium
    // stay.
    if (mediumToSave)
        mediumToSave->offAll(&save);
}

// Hands the medium to the caller, whose pointer keeps it alive after the shared one is emptied.
std::shared_ptr<ImageFile> endSave()
{
    stopListening();
    return std::exchange(mediumToSave, nullptr);
}

// Does nothing when no save is open, so it can serve the exit event and the failures alike.
void cancelSave()
{
    if (const auto medium = endSave())
        medium->cansel();
}

void onPlaceChosen(const PopMenuEvent& answer)
{
    // Taken out before the answer is read, so "back" ends the save as well. askWhereToSave() has
    // already made sure that the bytes exist.
    const auto medium = endSave();
    if (!medium)
        return;
    if (chose(answer, "save_to_gallery")) {
        Hints::pleaseWait();
        DeviceImage::saveImageToGallery(*medium->targetBytes, [](bool stored) {
            Hints::show(Lang::t(stored ? "image_save_gallery" : "cant_save_this"));
        });
    } else if (chose(answer, "save_to_sd")) {
        FileBrowser::browsToSave(medium->targetBytes, FileManager::safeName(medium->fullTitle()));
    }
}

void askWhereToSave()
{
    stopListening();
    Hints::hide();
    PopEntries places;
    if (mediumToSave->isPicture())
        places.emplace_back(choice("save_to_gallery"));
    if (FileBrowser::isSupported())
        places.emplace_back(choice("save_to_sd"));
    // A finished download may still have left no bytes, and a medium that is no picture has no
    // place to go where file browsing is unsupported.
    if (places.empty() || !mediumToSave->targetBytes) {
        endSave();
        PopMenu1::close();
        return Hints::show(Lang::t("cant_save_this"));
    }
    places.emplace_back(Lang::t("back"));
    // Saved under that name, or one with a number when the folder holds it already.
    const QString name = FileManager::safeName(mediumToSave->fullTitle());
    PopMenu1::popUp(
        Lang::t("file_save"), {},
        {.mainTXT = Lang::t("where_to_save") + u'\n' + Lang::t("save_as") + u' ' + name, .buttonList = places}, 0,
        onPlaceChosen);
}

} // namespace

void FileManagerQV::loadFile(const Callback<>& OnDone, bool getNameTo)
{
    onPicked = OnDone;
    namesPictures = getNameTo;
    loadedFile = nullptr;
    loadedFileName.clear();

    PopEntries sources{choice("select_from_gallery"), choice("take_a_photo")};
    if (FileBrowser::isSupported())
        sources.emplace_back(choice("select_file"));
    // "back" matches none of the keys in onSourceChosen() and so falls to its last branch, which
    // abandons the pick.
    sources.insert(sources.end(), {QString(), Lang::t("back")});
    PopMenu1::popUp(Lang::t("file_select"), {}, {.mainTXT = Lang::t("select_file_type"), .buttonList = sources}, 0,
                    onSourceChosen);
}

void FileManagerQV::showImageEditor()
{
    const auto picture = make<LightImage>();
    picture->animated = false;
    // With no file loaded the picture gets an empty array, which avoids reading through a null
    // pointer.
    picture->setUpBytes(makeBytes(loadedFile ? *loadedFile : QByteArray()), true, previewBox.width(),
                        previewBox.height());
    PopMenu1::popUp({}, {},
                    {.buttonList = confirmOrBack("select"), .displayObject = makeZoomWindow(picture, previewBox)}, 0,
                    onPreviewAnswered);
}

void FileManagerQV::saveFile(const std::shared_ptr<ImageFile>& media)
{
    // Has to come before the assignment, as it finds the old listeners through `mediumToSave`.
    stopListening();
    mediumToSave = media;
    Application::events().on(Application::EXITING, cancelSave);
    if (media->targetBytes)
        return askWhereToSave();

    Hints::pleaseWait(cancelSave);
    // The listeners are in place before download() is called, so a report made during that call is
    // not lost.
    media->on(URLSaverEvent::LOAD_COMPLETE, &save, askWhereToSave);
    media->on(URLSaverEvent::NO_INTERNET, &save, [] {
        cancelSave();
        Hints::noInternet();
    });
    media->on(URLSaverEvent::TOO_LARGE, &save, [] {
        cancelSave();
        Hints::show(Lang::t("file_too_large"));
    });
    media->download();
}

} // namespace orvanta
