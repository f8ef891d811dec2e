#include "orvanta/pages/mailBody/BodyStorageManager.h"

#include "base/DevicePrefrence.h"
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

} // namespace

QString BodyStorageManager::freeFileName()
{
    // A reader application cannot open what lies in the private folder.
    const QString folder = DevicePrefrence::isAndroid() ? Files::inDocuments("contents") : Files::inStorage("contents");
    QString file;
    do
        file = folder + "/contents" + QString::number(toInt32(Device::random() * fileNumbers)) + ".pdf";
    while (QFileInfo::exists(file));
    return file;
}

void BodyStorageManager::saveThisFileForThisRefer(const QString& file, const QString& letterCode)
{
    const OptionalText replaced = loadThisRefer(letterCode);
    index().set(letterCode, Record{{"url", file}, {"date", Clock::now().toMSecsSinceEpoch()}});
    index().flush();
    if (replaced && replaced != file)
        QFile::remove(*replaced);
}

OptionalText BodyStorageManager::loadThisRefer(const QString& letterCode)
{
    const QString file = index().get(letterCode)[u"url"].toText();
    return QFileInfo(file).isFile() ? OptionalText(file) : std::nullopt;
}

OptionalText BodyStorageManager::getFileIfNewrThan(const QString& letterCode, const QDateTime& date)
{
    const bool isNewer = index().get(letterCode)[u"date"].toNumber() > double(date.toMSecsSinceEpoch());
    return isNewer ? loadThisRefer(letterCode) : std::nullopt;
}

} // namespace orvanta
