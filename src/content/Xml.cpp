#include "content/Xml.h"

#include "content/TextFile.h"
#include "platform/storage/Files.h"
#include "platform/values/Numbers.h"

namespace orvanta::Xml {

QDomDocument parse(const QString& text, const QString& source)
{
    QDomDocument document;
    QString problem;
    int line = 0;
    if (!document.setContent(text, &problem, &line))
        throw DataFileError(QString("%1 is malformed at line %2: %3").arg(source).arg(line).arg(problem));
    return document;
}

QDomDocument loadDataFile(const QString& relativePath)
{
    const QString text = TextFile::load(Files::inApplication(relativePath));
    if (text.isEmpty())
        throw DataFileError(relativePath + " is missing or empty");
    return parse(text, relativePath);
}

std::vector<QDomElement> children(const QDomElement& parent, const QString& name)
{
    std::vector<QDomElement> found;
    for (auto child = parent.firstChildElement(name); !child.isNull(); child = child.nextSiblingElement(name))
        found.push_back(child);
    return found;
}

QString text(const QDomElement& element)
{
    return element.text().trimmed();
}

QString childText(const QDomElement& parent, const QString& name)
{
    // To Qt an empty name means any child.
    return name.isEmpty() ? QString() : text(parent.firstChildElement(name));
}

double optionalNumber(const QDomElement& element, const QString& attribute)
{
    const QString value = element.attribute(attribute);
    return value.isEmpty() ? NaN : textToNumber(value);
}

} // namespace orvanta::Xml
