/*
 * Turns the raw attribute texts of one artwork element into typed values. The constructor puts the
 * arguments into the attributes that hold a $, and the typed readers then go through text(), which
 * records the names asked for. finish() compares that record with the attributes present, so it
 * has to run after all the reading. The node and the arguments are kept by reference and must
 * outlive the element.
 */
#include "platform/artwork/ArtElement.h"

#include "platform/artwork/Theme.h"

#include <QRegularExpression>

#include <algorithm>

namespace orvanta {

ArtElement::ArtElement(const ArtNode& node, const ArtArguments& arguments) : node_(node), arguments_(arguments)
{
    static const QRegularExpression parameter(R"(\$(\w+))");
    // Most elements have no parameter, and read their node's attributes as they are.
    for (const auto& [key, raw] : node.attributes) {
        if (!raw.contains(u'$'))
            continue;
        QString value = raw;
        for (qsizetype at = value.indexOf(u'$'); at >= 0; at = value.indexOf(u'$', at)) {
            const QRegularExpressionMatch match = parameter.match(value, at);
            const QString name = match.captured(1);
            // A $ without a name behind it makes the match start later or not at all, which fails
            // here like an unknown name.
            if (match.capturedStart() != at || !arguments.contains(name))
                node.fail("there is no parameter $" + name);
            // An argument such as "a+b" stays one term of the arithmetic around it.
            const bool compound = match.capturedLength() < value.size() &&
                                  std::ranges::any_of(arguments[name], [](QChar c) { return c == u'-' || c == u'+'; });
            // An argument that is the whole value goes in bare: "$g" with "arrow-left" gives
            // "arrow-left", but "8+$w" with "a-b" gives "8+(a-b)".
            const QString replacement = compound ? u'(' + arguments[name] + u')' : arguments[name];
            value.replace(at, match.capturedLength(), replacement);
            // Going on behind the inserted text keeps a $ inside an argument from being replaced
            // in its turn.
            at += replacement.size();
        }
        replaced_.insert(key, value);
    }
}

QString ArtElement::value(const QString& name) const
{
    const QString* replaced = replaced_.find(name);
    return replaced ? *replaced : node_.attributes.value(name);
}

QString ArtElement::text(const QString& name, const std::optional<QString>& fallback)
{
    read_.insert(name);
    if (!has(name) && !fallback)
        node_.fail(QString("<%1> needs \"%2\"").arg(node_.tag, name));
    return has(name) ? value(name) : *fallback;
}

double ArtElement::number(const QString& name, std::optional<double> fallback)
{
    if (!has(name) && fallback)
        return *fallback;
    const QString expression = text(name);
    return located([&] { return Theme::measure(expression); });
}

bool ArtElement::flag(const QString& name, bool fallback)
{
    const QString value = text(name, fallback ? "true" : "false");
    if (value != "true" && value != "false")
        node_.fail(QString("\"%1\" is true or false").arg(name));
    return value == "true";
}

QColor ArtElement::color(const QString& name, std::optional<QColor> fallback)
{
    if (!has(name) && fallback)
        return *fallback;
    const QString value = text(name);
    return located([&] { return Theme::color(value); });
}

QPointF ArtElement::corner(QSizeF size)
{
    // The centre wins over the far edge, and that over the near one: with a length of 20, cx=50
    // gives 40 and right=100 gives 80. The losers stay unread, so finish() rejects them.
    const auto start = [this](const char* near, const char* centre, const char* far, double length) {
        return has(centre) ? number(centre) - length / 2 : has(far) ? number(far) - length : number(near, 0);
    };
    return {start("x", "cx", "right", size.width()), start("y", "cy", "bottom", size.height())};
}

void ArtElement::finish() const
{
    for (const auto& [name, raw] : node_.attributes) {
        if (!read_.contains(name) && !value(name).isEmpty())
            node_.fail(QString("<%1> has no use for \"%2\"").arg(node_.tag, name));
    }
}

} // namespace orvanta
