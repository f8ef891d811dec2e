/*
 * Looks up the colours, measures and text styles of the theme by tag and name, in a table parsed
 * once from its XML, and turns their texts into values. A style is put together by the same colour
 * and measure lookups that callers use. Measures pass through a small recursive-descent parser,
 * and a word inside an expression leads back to the table. An unknown name or an invalid colour
 * ends in a DesignError.
 */
#include "platform/artwork/Theme.h"

#include "platform/artwork/ArtNode.h"
#include "platform/display/Container.h"
#include "platform/storage/Files.h"

namespace orvanta {

namespace {

// Tag and name form one key, so a colour and a measure may share a name; of two entries with the
// same key the later wins. The reference stays valid because the table is const once built.
const ArtNode& entry(const QString& tag, const QString& name)
{
    static const QHash<QString, ArtNode> entries = [] {
        QHash<QString, ArtNode> byName;
        for (const ArtNode& node : ArtNode::parse("art/theme.xml", Files::read(":/art/theme.xml").value()))
            byName.insert(node.tag + u' ' + node.attributes["name"], node);
        return byName;
    }();
    const auto found = entries.constFind(tag + u' ' + name);
    if (found == entries.cend())
        throw DesignError("the theme has no " + tag + " \"" + name + u'"');
    return *found;
}

class Arithmetic {
public:
    explicit Arithmetic(const QString& expression) : whole_(QString(expression).remove(u' ')), rest_(whole_) {}

    double evaluate()
    {
        const double value = sum();
        // Refuses leftover text, such as the bracket in "2)", and infinite results, such as that
        // of "1/0".
        require(rest_.isEmpty() && std::isfinite(value));
        return value;
    }

private:
    double sum()
    {
        double value = product();
        // The sign is only looked at here; factor() consumes it as a unary sign. So "10-2*3" adds
        // 10 and -6, which gives 4.
        while (rest_.startsWith(u'+') || rest_.startsWith(u'-'))
            value += product();
        return value;
    }

    double product()
    {
        for (double value = factor();;) {
            if (skip(u'*'))
                value *= factor();
            else if (skip(u'/'))
                value /= factor();
            else
                return value;
        }
    }

    double factor()
    {
        if (skip(u'+'))
            return factor();
        if (skip(u'-'))
            return -factor();
        if (skip(u'(')) {
            const double value = sum();
            require(skip(u')'));
            return value;
        }
        qsizetype length = 0;
        // A word ends at the first character that is no letter, digit or dot, so a measure's name
        // cannot hold a hyphen or an underscore.
        while (length < rest_.size() && (rest_[length].isLetterOrNumber() || rest_[length] == u'.'))
            ++length;
        require(length > 0);
        const QString word = rest_.left(length).toString();
        rest_ = rest_.mid(length);
        return textToNumber(word.front().isLetter() ? entry("measure", word).attributes["value"] : word);
    }

    bool skip(QChar character)
    {
        const bool found = rest_.startsWith(character);
        rest_ = rest_.mid(found ? 1 : 0);
        return found;
    }

    void require(bool condition) const
    {
        if (!condition)
            throw DesignError(u'"' + whole_ + "\" is not a number");
    }

    // Must stay declared before rest_, which is initialised as a view of this text.
    QString whole_;
    QStringView rest_;
};

} // namespace

QColor Theme::color(const QString& name)
{
    const QString value = name.startsWith(u'#') ? name : entry("color", name).attributes["value"];
    // Qt puts the alpha first.
    const QColor color = QColor::fromString(value.size() == 9 ? u'#' + value.right(2) + value.mid(1, 6) : value);
    if (!color.isValid())
        throw DesignError(u'"' + name + "\" is not a colour");
    return color;
}

double Theme::measure(const QString& expression)
{
    // The theme never changes, and the artwork asks for the same few hundred expressions many thousand times.
    thread_local QHash<QString, double> known;
    if (const auto found = known.constFind(expression); found != known.cend())
        return *found;
    const double value = Arithmetic(expression).evaluate();
    // Reached only on success, so a failing expression throws anew each time.
    known.insert(expression, value);
    return value;
}

TextFormat Theme::style(const QString& name)
{
    const ArtAttributes& attributes = entry("style", name).attributes;
    return {.size = measure(attributes["size"]),
            .color = color(attributes["color"]),
            .bold = attributes["bold"] == "true",
            .align = TextAlign::Right};
}

} // namespace orvanta
