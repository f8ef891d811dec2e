/*
 * Loads XML data files, either on demand or ahead of time, and offers small readers for their
 * elements. loadInBackground() leaves a future for each path, and the first load of that path
 * takes it out and waits for its result. Without one, or when it holds no document, the file is
 * read on the calling thread.
 */
#include "content/Xml.h"

#include "content/TextFile.h"
#include "platform/events/Ahead.h"
#include "platform/storage/Files.h"
#include "platform/values/Numbers.h"

#include <future>
#include <map>

namespace orvanta::Xml {

namespace {

/// Empty for a file that was missing or empty.
using Ahead = std::future<std::optional<QDomDocument>>;

// Has no lock, so only the main thread may touch the map; the background work uses nothing but its
// captures.
std::map<QString, Ahead>& parsedAhead()
{
    static std::map<QString, Ahead> documents;
    return documents;
}

} // namespace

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
    std::optional<QDomDocument> document = loadOptionalDataFile(relativePath);
    if (!document)
        throw DataFileError(relativePath + " is missing or empty");
    return *document;
}

std::optional<QDomDocument> loadOptionalDataFile(const QString& relativePath)
{
    // Extracting the entry matters because a future can be read only once; later loads find none
    // and read the file. get() also rethrows a parse error from the background.
    if (auto ahead = parsedAhead().extract(relativePath)) {
        if (std::optional<QDomDocument> document = ahead.mapped().get())
            return document;
    }
    const QString text = TextFile::load(Files::inApplication(relativePath));
    return text.isEmpty() ? std::nullopt : std::optional(parse(text, relativePath));
}

void loadInBackground(const QStringList& relativePaths)
{
    for (const QString& relativePath : relativePaths) {
        // The path is resolved here, before the work is handed over, and captured by value because
        // the list may be gone by then.
        const auto read = [relativePath, path = Files::inApplication(relativePath)]() -> std::optional<QDomDocument> {
            const QString text = QString::fromUtf8(Files::read(path).value_or(QByteArray()));
            return text.isEmpty() ? std::nullopt : std::optional(parse(text, relativePath));
        };
        parsedAhead().insert_or_assign(relativePath, startAhead(read));
    }
}

std::vector<QDomElement> children(const QDomElement& parent, const QString& name)
{
    std::vector<QDomElement> found;
    for (auto child = parent.firstChildElement(name); !child.isNull(); child = child.nextSiblingElement(name))
        found.push_back(child);
    return found;
}

// Qt's text() also gathers the text of nested elements.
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
