#include "media/fileBrowser/FileBrowser.h"

#include "base/DevicePrefrence.h"
#include "base/FileManager.h"
#include "content/Lang.h"
#include "controls/Hints.h"
#include "controls/PopMenu1.h"
#include "media/fileBrowser/FileSearch.h"
#include "platform/storage/Files.h"
#include "text/TextPutter.h"
#include "text/ZKTextField.h"

#include <QDir>

namespace orvanta {

namespace {

/// Four fifths of a frame at 30 frames a second.
constexpr double searchSliceMs = 1000.0 / 30 * 4 / 5;
/// The count stands on the line of its label, across the dialog's column: alone, a Persian nought reads as a stop.
constexpr double counterWidth = 900;
constexpr double belowTheCount = 40;

/// Where the system allows no more than the application's own files, the browser is confined to one folder.
OptionalText baseFolder()
{
    if (!DevicePrefrence::isIOS())
        return std::nullopt;
    const QString folder = QDir::cleanPath(Files::inStorage("FileManager"));
    Files::makeFolder(folder);
    return folder;
}

/// The user's own folders, where the browser starts: those that exist of the home folder, its downloads and its
/// documents.
std::vector<Files::Entry> places()
{
    std::vector<Files::Entry> found;
    const std::pair<const char*, QString> all[] = {{"home_folder", Files::inHome()},
                                                   {"downloads_folder", Files::inDownloads()},
                                                   {"documents_folder", Files::inDocuments()}};
    for (const auto& [key, path] : all) {
        const QString folder = QDir::cleanPath(path);
        if (QFileInfo(folder).isDir() && std::ranges::find(found, folder, &Files::Entry::path) == found.end())
            found.push_back({Lang::t(key), folder, true});
    }
    return found;
}

bool isPlace(const QString& folder)
{
    const std::vector<Files::Entry> all = places();
    return std::ranges::find(all, QDir::cleanPath(folder), &Files::Entry::path) != all.end();
}

/// A place leads back to the places; a folder without a parent does too.
OptionalText parentOf(const QString& folder)
{
    return QDir(folder).isRoot() || isPlace(folder) ? OptionalText() : QFileInfo(folder).path();
}

/// The name comes from the server, and must neither lead out of the chosen folder nor read as another.
QString lastComponent(const QString& asked)
{
    const QString name = FileManager::safeName(QString(asked).replace(u'\\', u'/').section(u'/', -1)).trimmed();
    return name.isEmpty() || name == u"." || name == u".." ? Lang::t("no_name") : name;
}

QString freePath(const QString& folder, const QString& name)
{
    const qsizetype dot = std::max<qsizetype>(0, name.lastIndexOf(u'.'));
    for (int number = 0;; ++number) {
        const QString candidate = number == 0 ? name : QString(name).insert(dot, u'_' + QString::number(number));
        const QFileInfo file(QDir::cleanPath(folder + u'/' + candidate));
        if (!file.exists() && !file.isSymLink())
            return file.filePath();
    }
}

class Browser : public EventDispatcher {
public:
    enum class Mode { None, Load, Save };

    void showFolder(const OptionalText& target, const QString& hint = {})
    {
        const OptionalText base = baseFolder();
        const std::vector<Files::Entry> roots = places();
        location = target ? QDir(*target).absolutePath() : base;
        if (!location && roots.size() == 1)
            location = roots.front().path;

        PopMenuContent content;
        const auto addButton = [&](const QString& title, int look) {
            content.buttonList.emplace_back(title);
            content.buttonsInterface.push_back(look);
        };
        // Leaving the browser is a way back as leaving a folder is, and looks it. The way up and what the browser
        // is for stand side by side, as a form's two buttons do.
        addButton(Lang::t("cansel"), PopLook::back);
        addButton({}, PopLook::ordinary);
        if (location) {
            content.mainTXT = QDir::toNativeSeparators(QString(*location).remove(base.value_or(QString())));
            if (location != base)
                addButton(Lang::t("back"), PopLook::ordinary);
            if (mode == Mode::Save) {
                addButton(Lang::t("save"), PopLook::primary);
                // The name the file will have, once the names taken in this folder are left out.
                content.mainTXT +=
                    u'\n' + Lang::t("save_as") + u' ' + QFileInfo(freePath(*location, saveName)).fileName();
            } else if (mode == Mode::Load) {
                addButton(Lang::t("search"), PopLook::primary);
            }
        }
        if (!hint.isEmpty())
            content.mainTXT.prepend(hint + u'\n');
        addRows(content.buttonList, location ? Files::list(*location) : roots);
        // From one folder to the next the buttons stay where they are, under the pointer.
        content.fillRoom = true;
        PopMenu1::popUp(Lang::t("file_selector_title"), {}, content, 0, {this, &Browser::onFolderAnswer});
    }

    Mode mode = Mode::None;
    Callback<> onPicked;
    QString saveName;
    /// None stands for the list of roots.
    OptionalText location;
    int driveFrame = PopLook::drive;
    int folderFrame = PopLook::folder;
    int fileFrame = PopLook::file;
    int noFileFrame = PopLook::plainChoice;

private:
    /// A row's id is its absolute path; a folder's ends in a slash.
    PopButtonData rowFor(const Files::Entry& entry) const
    {
        const QString title = FileManager::safeName(entry.name);
        if (!entry.isFolder)
            return {.title = title, .buttonFrame = fileFrame, .id = entry.path};
        return {.title = title, .buttonFrame = location ? folderFrame : driveFrame, .id = entry.path + u'/'};
    }

    void addRows(PopEntries& rows, const std::vector<Files::Entry>& entries) const
    {
        for (const Files::Entry& entry : entries) {
            if (entry.isFolder || mode != Mode::Save)
                rows.emplace_back(rowFor(entry));
        }
        if (entries.empty())
            rows.emplace_back(
                PopButtonData{.title = Lang::t("no_file_here"), .buttonFrame = noFileFrame, .selectable = false});
    }

    /// False when the answer is no row. Rows come first, since a folder may be named like a button.
    bool openRow(const PopMenuEvent& answer)
    {
        const QString path = answer.buttonID.toText();
        if (!QDir::isAbsolutePath(path))
            return false;
        if (path.endsWith(u'/')) {
            showFolder(path);
        } else {
            FileBrowser::selectedFile = path;
            FileBrowser::selectedFileBytes = FileManager::loadFile(path);
            onPicked();
        }
        return true;
    }

    void onFolderAnswer(const PopMenuEvent& answer)
    {
        if (openRow(answer))
            return;
        if (answer.buttonTitle == Lang::t("back")) {
            showFolder(location && location != baseFolder() ? parentOf(*location) : std::nullopt);
        } else if (answer.buttonTitle == Lang::t("search")) {
            searchText_.clear();
            showSearchForm();
        } else if (answer.buttonTitle == Lang::t("save")) {
            save();
        } else {
            FileBrowser::selectedFile.reset();
            FileBrowser::selectedFileBytes.reset();
        }
    }

    void save()
    {
        const Bytes& bytes = FileBrowser::selectedFileBytes;
        const QString path = freePath(*location, saveName);
        const QString error = bytes ? FileManager::seveFile(path, *bytes) : Lang::t("cant_save_this");
        if (!error.isEmpty())
            return showFolder(location, error);
        Hints::show(Lang::t("file_saved_in") + u'\n' + QDir::toNativeSeparators(path));
    }

    void showSearchForm()
    {
        search_.reset();
        PopMenuFields fields;
        fields.addField(Lang::t("search"), searchText_);
        PopMenu1::popUp(Lang::t("file_selector_title"), {},
                        {.fieldDatas = fields, .buttonList = {Lang::t("search"), Lang::t("back")}}, 0,
                        {this, &Browser::onSearchFormAnswer});
    }

    void onSearchFormAnswer(const PopMenuEvent& answer)
    {
        if (answer.buttonTitle != Lang::t("search")) {
            showFolder(location);
            return;
        }
        searchText_ = answer.field[Lang::t("search")].toText();
        if (searchText_.isEmpty())
            showSearchForm();
        else
            startSearch();
    }

    void startSearch()
    {
        search_.emplace(*location, searchText_);
        const auto holder = make<Clip>();
        const auto line = holder->add<Clip>();
        line->setX(-counterWidth / 2);
        counter_ = line->add<ZKTextField>(Qt::black, 30, "B Yekan Regular", TextAlign::Right);
        counter_->setWidth(counterWidth);
        showCount();
        // As much room under the line as a dialog's text has above its buttons.
        holder->graphics().fillRect({-counterWidth / 2, 0, counterWidth, counter_->height() + belowTheCount},
                                    Qt::transparent);
        PopMenu1::popUp(Lang::t("please_wait"), {},
                        {.buttonList = {Lang::t("back"), Lang::t("see_the_result")}, .displayObject = holder}, 0,
                        {this, &Browser::onProgressAnswer});
        on(Event::ENTER_FRAME, this, &Browser::searchOn);
    }

    void searchOn()
    {
        // A dialog that is closed or replaced gives no answer.
        if (!PopMenu1::isOpen() || !counter_ || !counter_->stage()) {
            stopSearch();
            return;
        }
        showCount();
        const qint64 startMs = Clock::elapsedMs();
        while (!search_->isDone() && double(Clock::elapsedMs() - startMs) < searchSliceMs)
            search_->step();
        if (search_->isDone()) {
            stopSearch();
            showResults();
        }
    }

    void showCount()
    {
        TextPutter::OnButton(counter_.get(), Lang::t("founded_items") + u' ' + QString::number(search_->found().size()),
                             {.arabic = true, .arabicNumber = true});
    }

    void stopSearch() { off(Event::ENTER_FRAME, this, &Browser::searchOn); }

    void onProgressAnswer(const PopMenuEvent& answer)
    {
        stopSearch();
        if (answer.buttonTitle == Lang::t("see_the_result"))
            showResults();
        else
            showSearchForm();
    }

    void showResults()
    {
        PopMenuContent content{.mainTXT = Lang::t("founded_files_with") + searchText_,
                               .buttonList = {Lang::t("back"), QString()},
                               .buttonsInterface = {PopLook::back}};
        for (const Files::Entry& entry : search_->found())
            content.buttonList.emplace_back(rowFor(entry));
        PopMenu1::popUp(Lang::t("search"), {}, content, 0, {this, &Browser::onResultsAnswer});
    }

    void onResultsAnswer(const PopMenuEvent& answer)
    {
        if (!openRow(answer))
            showSearchForm();
    }

    QString searchText_;
    std::optional<FileSearch> search_;
    Weak<TextField> counter_;
};

Browser& browser()
{
    static const auto instance = make<Browser>();
    return *instance;
}

} // namespace

void FileBrowser::setUp(int DriveButtonFrame, int FolderButtonsFrame, int FilesButtonFrame, int NoFileButtonFrame)
{
    browser().driveFrame = DriveButtonFrame;
    browser().folderFrame = FolderButtonsFrame;
    browser().fileFrame = FilesButtonFrame;
    browser().noFileFrame = NoFileButtonFrame;
}

void FileBrowser::browsToLoad(const Callback<>& onFileSelected)
{
    selectedFile.reset();
    selectedFileBytes.reset();
    browser().mode = Browser::Mode::Load;
    browser().onPicked = onFileSelected;
    showBrowser(browser().location);
}

void FileBrowser::browsToSave(const Bytes& targetBytes, const QString& fileName)
{
    selectedFileBytes = targetBytes;
    browser().mode = Browser::Mode::Save;
    browser().onPicked = {};
    browser().saveName = lastComponent(fileName);
    showBrowser(browser().location);
}

void FileBrowser::showBrowser(const OptionalText& target, const QString& hint)
{
    browser().showFolder(target, hint);
}

} // namespace orvanta
