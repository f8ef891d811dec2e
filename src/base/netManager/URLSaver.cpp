/*
 * Serves an address from a local copy, and downloads it when there is no copy or the copy is too
 * old. `load` looks for a copy; `serve` hands it over, reading it in the background unless only
 * its address is wanted, and `complete` tells the listeners. A finished download is recorded and
 * then served the same way. Two stores, for the copies and for their save times, use the address
 * as key and have to change together. A saver with work under way is held in a static set, so it
 * can outlive its caller's reference.
 */
#include "base/netManager/URLSaver.h"

#include "base/netManager/PrivateCopies.h"
#include "platform/device/Application.h"
#include "platform/events/Background.h"
#include "platform/storage/Files.h"
#include "platform/storage/LocalStore.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include <set>

namespace orvanta {

namespace {

constexpr qsizetype maxNameLength = 100;
/// Leaves room, in the 255 bytes of a file name, for the digest, an extension and a temporary suffix.
constexpr qsizetype maxNameBytes = 200;
constexpr qsizetype digestDigits = 16;

// In milliseconds since the epoch, used when `load` is given no date; 0 accepts a copy of whatever
// age.
double defaultAcceptableMs = 0;
// An entry may be the last reference to its saver, so erasing it can destroy the saver.
std::set<std::shared_ptr<URLSaver>> busySavers;

void dropBusySavers()
{
    // The set is emptied first, because `cansel` erases from it and would disturb a loop over it.
    for (const auto& saver : std::exchange(busySavers, {}))
        saver->cansel();
}

LocalStore& copies()
{
    return LocalStore::open("URLSaverSharedObject");
}

LocalStore& saveTimes()
{
    return LocalStore::open("URLSaverSharedObjectForDate");
}

void flushStores()
{
    saveTimes().flush();
    copies().flush();
}

QString fileUrlOf(const QString& path)
{
    return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
}

bool hasContent(const QString& path)
{
    const QFileInfo file(path);
    return file.isFile() && file.isReadable() && file.size() > 0;
}

// Deletes the file and both entries but does not flush, so that callers can forget many and flush
// once.
bool forget(const QString& url)
{
    if (!copies().contains(url))
        return false;
    QFile::remove(URLSaver::localPath(copies().get(url).toText()));
    saveTimes().remove(url);
    copies().remove(url);
    return true;
}

void record(const QString& url, const QString& copy)
{
    // When the path is unchanged, the download has already replaced the old file, and `forget`
    // would delete the new one.
    if (copies().get(url).toText() != copy)
        forget(url);
    copies().set(url, copy);
    saveTimes().set(url, Clock::now().toMSecsSinceEpoch());
    flushStores();
}

QString privateFolder()
{
    return Files::inStorage("offlines");
}

/// A copy that an earlier version left in the documents folder moves into the private one, keeping its date.
void takeIntoPrivateFolder(const QString& url)
{
    const QString copy = copies().get(url).toText();
    if (copy.isEmpty())
        return;
    const QString path = URLSaver::localPath(copy);
    const OptionalText moved = PrivateCopies::takeOutOf(Files::inDocuments("offlines"), path, privateFolder());
    // The same path means that the file lay elsewhere and the entries still hold.
    if (moved == path)
        return;
    if (moved) {
        copies().set(url, fileUrlOf(*moved));
    } else {
        copies().remove(url);
        saveTimes().remove(url);
    }
    flushStores();
}

/// Drops the entries of a copy that has gone missing.
OptionalText usableCopyOf(const QString& url)
{
    // This comes first because it can change the address that is read next.
    takeIntoPrivateFolder(url);
    OptionalText copy = copies().get(url).toOptionalText();
    if (!copy || hasContent(URLSaver::localPath(*copy)))
        return copy;
    URLSaver::deletFileIfExists(url);
    return {};
}

/// The digest keeps apart addresses that read alike without their slashes; the rest keeps the file recognisable.
QString nameFrom(const QString& url)
{
    QString name = QString(url).replace('\\', '/');
    name = name.mid(name.indexOf('/') + 1).replace('?', 'Q').remove('/').remove('=').remove(':').right(maxNameLength);
    // A hundred UTF-16 units can take up to 300 bytes in UTF-8. Cutting may also split a surrogate
    // pair, whose left-over half is dropped here.
    while (name.toUtf8().size() > maxNameBytes || (!name.isEmpty() && name.front().isLowSurrogate()))
        name.remove(0, 1);
    const QByteArray digest = QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Sha256).toHex();
    return QString::fromLatin1(digest.left(digestDigits)) + '_' + name;
}

// A name given by the caller gets no digest, so two addresses with the same given name and
// extension share one file.
QString pathOfCopy(const QString& url, const OptionalText& fileName, const QString& extension)
{
    // Names and extensions come from the server, and must not lead out of the folder.
    QString name = (fileName ? *fileName : nameFrom(url)) + extension;
    name.replace('/', '_').replace('\\', '_').remove(QChar::Null);
    return privateFolder() + '/' + name;
}

} // namespace

QString URLSaver::localPath(const QString& address)
{
    if (address.startsWith("file:", Qt::CaseInsensitive))
        return QUrl(address).toLocalFile();
    return QDir::isAbsolutePath(address) ? address : Files::inApplication(address);
}

// True means that a local copy was found, whose content may still arrive later by event. False
// means that a download has started or that the address is empty.
bool URLSaver::load(const QString& url, std::optional<QDateTime> myAcceptableDate, OptionalText extention,
                    OptionalText fileName)
{
    // `cansel` drops the reference in the busy set, which may be the last one; this one lasts
    // until the call ends.
    const auto self = weak_from_this().lock();
    onlineURL = url;
    offlineURL.reset();
    fileExtention = std::move(extention);
    fileNameOnStorage = std::move(fileName);
    cansel();
    if (url.isEmpty())
        return false;

    // A file of the device is served directly, with no entries in the stores and no refresh.
    localSource_ = !url.startsWith("http") && QFileInfo(localPath(url)).isFile();
    offlineURL = localSource_ ? fileUrlOf(localPath(url)) : usableCopyOf(url);
    if (!offlineURL) {
        download();
        return false;
    }
    if (!localSource_) {
        const Value saved = saveTimes().get(url);
        const double oldestMs = myAcceptableDate ? double(myAcceptableDate->toMSecsSinceEpoch()) : defaultAcceptableMs;
        // A copy without a save time counts as too old. An old copy is still served at once, so
        // listeners can hear of completion twice: for the old content and for the new.
        refreshing_ = saved.isNull() || saved.toNumber() < oldestMs;
    }
    // The download starts before `serve`, which may dispatch at once; a listener may then cancel
    // or load anew, and nothing after it may start the old download.
    if (refreshing_)
        download();
    serve();
    return true;
}

void URLSaver::cansel()
{
    transfer_.cancel();
    retry_.stop();
    fileWork_.reset();
    refreshing_ = false;
    // This stays last, since it can destroy the saver.
    keepAlive(false);
}

void URLSaver::setLimit(qint64 bytes)
{
    transfer_.setLimit(bytes);
}

qint64 URLSaver::pictureLimit()
{
    return HttpTransfer::limitSetting("download.pictureLimitMegabytes", 4);
}

void URLSaver::download()
{
    keepAlive(true);
    // The path is fixed now and handed to the callback, so the finished file is looked for where
    // it was written.
    const QString path = pathOfCopy(onlineURL, fileNameOnStorage, fileExtention.value_or(QString()));
    transfer_.download(QUrl(onlineURL), path,
                       {this, [this, path](const HttpResult& result) { onDownloaded(result, path); }},
                       {this, &URLSaver::reportProgress});
}

void URLSaver::reportProgress(qint64 received, qint64 total)
{
    // Progress stays 0 while the total size is unknown.
    dispatch(URLSaverEvent(URLSaverEvent::LOADING, total > 0 ? double(received) / double(total) : 0));
}

void URLSaver::onDownloaded(const HttpResult& result, const QString& path)
{
    const auto self = weak_from_this().lock();
    if (result.tooLarge) {
        onRefused();
    } else if (result.ok && hasContent(path)) {
        // Entries are recorded as soon as the copy is whole, whatever becomes of this saver.
        record(onlineURL, fileUrlOf(path));
        refreshing_ = false;
        offlineURL = fileUrlOf(path);
        serve();
    } else {
        onFailure();
    }
}

void URLSaver::onRefused()
{
    // Asking again would bring the same answer.
    const bool wasRefresh = std::exchange(refreshing_, false);
    // The old copy may still be being read, and that read needs the saver.
    keepAlive(fileWork_ != nullptr);
    // After a refused refresh the old copy still stands, so listeners are told nothing.
    if (!wasRefresh)
        dispatch(URLSaverEvent(URLSaverEvent::TOO_LARGE));
}

void URLSaver::onFailure()
{
    // A failed refresh is not retried, as the old copy has been served or is being read.
    if (std::exchange(refreshing_, false)) {
        keepAlive(fileWork_ != nullptr);
        return;
    }
    // Another saver may have succeeded meanwhile.
    offlineURL = usableCopyOf(onlineURL);
    if (offlineURL) {
        serve();
        return;
    }
    // Each failure starts the wait again, so attempts go on until one succeeds, is refused or is
    // cancelled.
    retry_.start(reloadTime, {this, &URLSaver::download});
    // With nobody listening for the result, the saver is let go, and the retry ends with it if no
    // one else holds it.
    keepAlive(hasListener(URLSaverEvent::LOAD_COMPLETE));
}

void URLSaver::serve()
{
    const QString path = localPath(*offlineURL);
    // When only the address is wanted, listeners get it without a read and with null content.
    if (!justOfflineURL_)
        inBackground<std::optional<QByteArray>>(
            [path] { return Files::read(path); },
            {beginFileWork(), [this](const std::optional<QByteArray>& content) { onRead(content); }});
    else if (hasContent(path))
        complete(nullptr);
}

void URLSaver::onRead(const std::optional<QByteArray>& content)
{
    const auto self = weak_from_this().lock();
    fileWork_.reset();
    if (content && !content->isEmpty()) {
        complete(makeBytes(*content));
    } else if (localSource_) {
        cansel();
    } else {
        // The copy vanished or became empty after it was found. Forgetting it makes the new `load`
        // download it again.
        deletFileIfExists(onlineURL);
        load(QString(onlineURL), {}, fileExtention, fileNameOnStorage);
    }
}

void URLSaver::complete(const Bytes& content)
{
    const auto self = weak_from_this().lock();
    // A refresh may still be running. This is settled before the dispatch, because a listener may
    // start a new load, whose hold on the saver must not be undone.
    keepAlive(transfer_.isRunning());
    dispatch(URLSaverEvent(URLSaverEvent::LOAD_COMPLETE, 1, content, offlineURL.value_or(QString())));
}

Object* URLSaver::beginFileWork()
{
    keepAlive(true);
    // Replaces the object of an earlier read; while it is not null, a read is under way.
    fileWork_ = std::make_unique<Object>();
    return fileWork_.get();
}

void URLSaver::keepAlive(bool keep)
{
    const auto self = std::static_pointer_cast<URLSaver>(weak_from_this().lock());
    // A saver that no shared pointer owns cannot be held.
    if (!self)
        return;
    if (keep) {
        busySavers.insert(self);
        Application::events().on(Application::EXITING, &dropBusySavers);
    } else {
        busySavers.erase(self);
    }
}

bool URLSaver::deletFileIfExists(const QString& fileURL)
{
    const bool known = forget(fileURL);
    if (known)
        flushStores();
    return known;
}

void URLSaver::deleteDatasOlderThan(const QDateTime& date)
{
    bool changed = false;
    for (const QString& url : saveTimes().keys()) {
        // Newer copies stay, but move out of the old documents folder if they still lie there.
        if (saveTimes().get(url).toNumber() < double(date.toMSecsSinceEpoch()))
            changed |= forget(url);
        else
            takeIntoPrivateFolder(url);
    }
    // Covers the forgotten entries only; a move flushes by itself.
    if (changed)
        flushStores();
}

void URLSaver::activateDateControll(const QDateTime& noOlder)
{
    // Takes effect at the next `load` without a date of its own.
    defaultAcceptableMs = double(noOlder.toMSecsSinceEpoch());
}

} // namespace orvanta
