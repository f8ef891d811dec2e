#pragma once

#include <QDomDocument>
#include <QStringList>

#include <optional>
#include <stdexcept>
#include <vector>

namespace orvanta {

/// One of the application's own data files is missing or malformed. The message names it.
class DataFileError : public std::runtime_error {
public:
    explicit DataFileError(const QString& message) : runtime_error(message.toStdString()) {}
};

/// Reading the data files, in which whatever is absent counts as the empty text.
namespace Xml {

/// Throws DataFileError, which names the source.
QDomDocument parse(const QString& text, const QString& source);
/// The same for a file of the application folder, which must be there.
QDomDocument loadDataFile(const QString& relativePath);
/// The same, but empty when the file is missing or empty.
std::optional<QDomDocument> loadOptionalDataFile(const QString& relativePath);
/// Parses these files of the application folder on threads of their own: the first load of each takes the document
/// or the error found then, instead of reading the file again; one that was missing or empty is read again.
/// For the main thread.
void loadInBackground(const QStringList& relativePaths);

/// The direct child elements of that name, or all of them.
std::vector<QDomElement> children(const QDomElement& parent, const QString& name = {});
/// Trimmed.
QString text(const QDomElement& element);
QString childText(const QDomElement& parent, const QString& name);
/// NaN when the attribute is absent, empty or no number.
double optionalNumber(const QDomElement& element, const QString& attribute);

} // namespace Xml

} // namespace orvanta
