#pragma once

#include <QString>
#include <QXmlStreamReader>

#include <optional>
#include <stdexcept>
#include <vector>

namespace orvanta::soap {

namespace xmlns {
inline constexpr QStringView envelope = u"http://schemas.xmlsoap.org/soap/envelope/";
inline constexpr QStringView wsdl = u"http://schemas.xmlsoap.org/wsdl/";
inline constexpr QStringView wsdlSoap = u"http://schemas.xmlsoap.org/wsdl/soap/";
inline constexpr QStringView schema = u"http://www.w3.org/2001/XMLSchema";
inline constexpr QStringView instance = u"http://www.w3.org/2001/XMLSchema-instance";
} // namespace xmlns

/// A document or an argument that does not have the form it should. The text never quotes a value.
struct Malformed : std::runtime_error {
    explicit Malformed(const QString& why) : runtime_error(why.toStdString()) {}
};

struct QualifiedName {
    QString space;
    QString local;

    bool operator==(const QualifiedName&) const = default;
    bool operator<(const QualifiedName& other) const
    {
        return local != other.local ? local < other.local : space < other.space;
    }
};

/// Walks a document of someone else's making. Throws Malformed for bad XML, a DTD or nesting without end.
class XmlCursor {
public:
    static constexpr std::size_t maxDepth = 100;

    explicit XmlCursor(const QByteArray& document) : reader_(document) {}

    /// Enters the next child of the current element, or leaves the current element and gives false.
    /// The text on the way is appended to `text`.
    bool enterChild(QString* text = nullptr);
    /// Leaves the current element, whatever it holds.
    void skip();
    /// Leaves every open element and checks that the document ends properly.
    void finish();

    // These describe the element that was just entered.
    QStringView name() const { return reader_.name(); }
    QStringView space() const { return reader_.namespaceUri(); }
    QXmlStreamAttributes attributes() const { return reader_.attributes(); }
    /// What "prefix:name" means here.
    QualifiedName resolve(QStringView prefixed) const;
    qint64 position() const { return reader_.characterOffset(); }

private:
    QXmlStreamReader reader_;
    /// The prefixes in force with their namespaces, innermost last, and their number outside each open element.
    std::vector<std::pair<QString, QString>> prefixes_;
    std::vector<std::size_t> scopes_;
};

/// An element read whole.
struct XmlNode {
    struct Attribute {
        QString name;
        QString value;
        /// The namespace of the value, were it a prefixed name.
        QString valueSpace;
    };

    /// The root element; nothing when the document is malformed.
    static std::optional<XmlNode> parse(const QByteArray& document);
    /// The element that the cursor has just entered.
    static XmlNode read(XmlCursor& cursor);

    bool is(QStringView inSpace, QStringView local) const { return name == local && space == inSpace; }
    /// The first child of that name, or null.
    const XmlNode* child(QStringView inSpace, QStringView local) const;
    QString attribute(QStringView local) const;
    /// An attribute that names something else; its `local` is empty when the attribute is missing.
    QualifiedName reference(QStringView local) const;
    /// The children as markup, without prefixes and attributes.
    QString innerMarkup() const;

    QString space;
    QString name;
    std::vector<Attribute> attributes;
    std::vector<XmlNode> children;
    /// Beside children, the first text that is not blank.
    QString text;
};

} // namespace orvanta::soap
