/*
 * Merges the settings files into one table on first use and answers lookups from it, so later
 * edits to the files go unseen. Values set at run time join that table and are not written back.
 */
#include "platform/device/Settings.h"

#include "platform/storage/Files.h"

#include <QHash>

namespace orvanta {

namespace {

QHash<QString, QString> readSettings()
{
    QHash<QString, QString> values;
    // Each file overrides the keys that it names in those before it.
    for (const QString& path : {Files::inApplication("Data/settings.ini"), Files::inMachineSettings("settings.ini"),
                                Files::inStorage("settings.ini")}) {
        for (const QString& line : QString::fromUtf8(Files::read(path).value_or(QByteArray())).split(u'\n')) {
            // Only the first equals sign splits: "a = b=c" gives key "a" and value "b=c", while
            // "a=" overrides with an empty value.
            if (line.contains(u'=') && !line.trimmed().startsWith(u'#'))
                values.insert(line.section(u'=', 0, 0).trimmed(), line.section(u'=', 1).trimmed());
        }
    }
    return values;
}

QHash<QString, QString>& values()
{
    static QHash<QString, QString> instance = readSettings();
    return instance;
}

} // namespace

QString Settings::text(const QString& key)
{
    return values().value(key);
}

void Settings::set(const QString& key, const QString& value)
{
    values().insert(key, value);
}

} // namespace orvanta
