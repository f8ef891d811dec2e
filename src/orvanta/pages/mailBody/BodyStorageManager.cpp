/*
 * Maps letter codes to file paths in a LocalStore, where an entry holds a "url" and a "date" in
 * milliseconds. A caller takes a free path, writes the file there and then records it. The lookup
 * by age goes through loadThisRefer, which also moves older files to the current folder and checks
 * that the file exists.
 */
#include "orvanta/pages/mailBody/BodyStorageManager.h"

#include "base/DevicePrefrence.h"
#include "base/Obj.h"
#include "base/netManager/PrivateCopies.h"
#include "orvanta/pages/mailBody/PdfReaderExtension.h"
#include "platform/device/Device.h"
#include "platform/device/Log.h"
#include "platform/events/Clock.h"
#include "platform/storage/Files.h"
#include "platform/storage/LocalStore.h"
#include "platform/values/Numbers.h"

#include <QFileInfo>

namespace orvanta {

namespace {

constexpr double fileNumbers = 1'000'000'000;

LocalStore& index()
{
    return LocalStore::open("mailBodyStorage");
}

QString documentsFolder()
{
    return Files::inDocuments("contents");
}

/// Bodies lie in the private folder, unless a reader application is to open them, which cannot look in there.
bool forAReader()
{
    return DevicePrefrence::isAndroid() && Obj::generateClass(PdfReaderExtension::className) != nullptr;
}

QString bodyFolder()
{
    return forAReader() ? documentsFolder() : Files::inStorage("contents");
}

} // namespace

QString BodyStorageManager::freeFileName()
{
    // A random value of 0.25 gives "contents250000000.pdf"; a name already taken is drawn again.
    // The file is not created here, so the path stays free until the caller writes to it.
    const QString folder = bodyFolder();
    QString file;
    do
        file = folder + "/contents" + QString::number(toInt32(Device::random() * fileNumbers)) + ".pdf";
    while (QFileInfo::exists(file));
    return file;
}

void BodyStorageManager::saveThisFileForThisRefer(const QString& file, const QString& letterCode)
{
    // Read first, since the old path is lost once the entry is overwritten. The old file is
    // deleted only after the flush, so an interruption leaves a stray file rather than an entry
    // without one.
    const OptionalText replaced = loadThisRefer(letterCode);
    index().set(letterCode, Record{{"url", file}, {"date", Clock::now().toMSecsSinceEpoch()}});
    index().flush();
    if (replaced && replaced != file)
        QFile::remove(*replaced);
}

OptionalText BodyStorageManager::loadThisRefer(const QString& letterCode)
{
    const Value entry = index().get(letterCode);
    QString file = entry[u"url"].toText();
    if (!file.isEmpty() && !forAReader()) {
        // Earlier versions kept bodies in the documents folder also where no reader application opens them.
        const QString kept = PrivateCopies::takeOutOf(documentsFolder(), file, bodyFolder()).value_or(QString());
        if (kept != file) {
            file = kept;
            // The old date is kept, so that moving a body does not make it count as fresh.
            index().set(letterCode, Record{{"url", file}, {"date", entry[u"date"]}});
            index().flush();
        }
    }
    return QFileInfo(file).isFile() ? OptionalText(file) : std::nullopt;
}

OptionalText BodyStorageManager::getFileIfNewrThan(const QString& letterCode, const QDateTime& date)
{
    const bool isNewer = index().get(letterCode)[u"date"].toNumber() > double(date.toMSecsSinceEpoch());
    return isNewer ? loadThisRefer(letterCode) : std::nullopt;
}

} // namespace orvanta
