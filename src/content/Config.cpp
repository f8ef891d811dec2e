#include "content/Config.h"

#include "content/Xml.h"
#include "platform/device/Log.h"
#include "platform/device/Settings.h"
#include "platform/values/Numbers.h"

#include <QRegularExpression>

namespace orvanta {

namespace {

Value undeclaredValue(const QString& text)
{
    if (const double number = textToNumber(text); !std::isnan(number))
        return number;
    if (const QString word = text.toLower(); word == "true" || word == "false")
        return word == "true";
    if (const auto hex = QRegularExpression("^0x[0-9a-fA-F]+").match(text); hex.hasMatch())
        return textToNumber(hex.captured());
    return text;
}

} // namespace

Config::Config()
{
    // A host named without a scheme is spoken to over plain HTTP, as before the setting could name one.
    QString host = Settings::text("update.host").trimmed();
    if (!host.isEmpty() && !host.startsWith("http://", Qt::CaseInsensitive) &&
        !host.startsWith("https://", Qt::CaseInsensitive))
        host.prepend("http://");
    while (host.endsWith(u'/'))
        host.chop(1);
    if (!host.isEmpty())
        version_controll_url = host + "/versionControl/";
}

void Config::load(const QString& relativePath)
{
    const std::optional<QDomDocument> document = Xml::loadOptionalDataFile(relativePath);
    if (!document)
        return;
    for (const QDomElement& element : Xml::children(document->documentElement()))
        set(element.tagName().section(u':', -1), Xml::text(element));
    for (double* size : {&debugStageHeight, &debugStageWidth}) {
        if (std::isnan(*size))
            *size = 0;
    }
}

void Config::set(const QString& name, const QString& text)
{
    const QHash<QString, double*> numbers{
        {"maximomStageWidth", &maximomStageWidth},
        {"maximomStageHeight", &maximomStageHeight},
        {"debugStageHeight", &debugStageHeight},
        {"debugStageWidth", &debugStageWidth},
        {"internal_menu_height_top", &internal_menu_height_top},
        {"internal_menu_height_bottom", &internal_menu_height_bottom},
        {"internal_menu_width_left", &internal_menu_width_left},
        {"internal_menu_width_right", &internal_menu_width_right},
    };
    const QHash<QString, bool*> flags{{"debug1", &debug1},
                                      {"debug2", &debug2},
                                      {"debug3", &debug3},
                                      {"debug4", &debug4},
                                      {"skipAnimations", &skipAnimations}};
    const QHash<QString, QString*> texts{
        {"domain", &domain}, {"wsdl", &wsdl}, {"version_controll_url", &version_controll_url}};
    const QStringList rectangles{"stageOrgRect", "stageRect", "deltaStageRect", "stageMovedRect", "pageRect"};

    if (double* number = numbers.value(name)) {
        *number = textToNumber(text);
    } else if (bool* flag = flags.value(name)) {
        *flag = !text.isEmpty() && text.toLower() != "false";
    } else if (QString* member = texts.value(name)) {
        *member = text;
    } else if (rectangles.contains(name)) {
        trace("Rectangle values cannot be overriten by config xml");
    } else {
        trace("The configuration adds " + name + " = " + text);
        namedValues.set(name, undeclaredValue(text));
    }
}

void Config::setStageOrgRect(const QRectF& rect)
{
    if (stageOrgRect_.width() == 0)
        stageOrgRect_ = rect;
    else
        trace("The initial stage rectangle is set already");
}

QRectF Config::pageRect() const
{
    return QRectF(QPointF(), stageRect_.size())
        .adjusted(internal_menu_width_left, internal_menu_height_top, -internal_menu_width_right,
                  -internal_menu_height_bottom);
}

} // namespace orvanta
