#pragma once

#include <QByteArray>

#include <random>

namespace orvanta::test {

/// Damages a document as a broken line, a faulty server or a careless editor would: cut short, bytes changed, parts
/// lost, repeated or swapped, a value made extreme, a tag renamed, nesting made deep, bad UTF-8 or entities put in.
/// The same seed gives the same damage.
inline QByteArray mutated(QByteArray document, unsigned seed)
{
    std::mt19937 random(seed);
    const auto below = [&](qsizetype bound) { return std::uniform_int_distribution<qsizetype>(0, bound - 1)(random); };
    const auto place = [&] { return below(document.size() + 1); };
    const auto span = [&] { return std::min<qsizetype>(1 + below(200), document.size() / 2 + 1); };
    /// A place just after a tag's end, or anywhere when there is none.
    const auto afterTag = [&] {
        const qsizetype found = document.indexOf('>', place());
        return found < 0 ? place() : found + 1;
    };
    const QByteArray extremes[] = {"",
                                   "-1",
                                   "1e400",
                                   "99999999999999999999999",
                                   "NaN",
                                   "<",
                                   "&#0;",
                                   "true",
                                   "\xDB\xB1\xDB\xB2",
                                   QByteArray(100'000, 'x'),
                                   "0x7FFFFFFF",
                                   "]]>",
                                   "&undefined;",
                                   "&#xD800;"};

    switch (seed % 9) {
    case 0:
        document.truncate(place());
        break;
    case 1:
        for (qsizetype count = 1 + below(8); count > 0 && !document.isEmpty(); --count)
            document[below(document.size())] = char(below(256));
        break;
    case 2:
        document.remove(place(), span());
        break;
    case 3: {
        const qsizetype from = place();
        document.insert(from, document.mid(from, span()));
        break;
    }
    case 4: {
        // The text of an element, or the value of an attribute.
        const qsizetype from = afterTag();
        const qsizetype to = document.indexOf('<', from);
        document.replace(from, std::max<qsizetype>(0, to - from), extremes[below(std::size(extremes))]);
        break;
    }
    case 5: {
        const qsizetype tag = document.indexOf('<', place());
        if (tag >= 0)
            document.insert(tag + 1 + (document.mid(tag + 1, 1) == "/"), "x");
        break;
    }
    case 6:
        document.insert(afterTag(), QByteArray("<a>").repeated(5000) + QByteArray("</a>").repeated(5000));
        break;
    case 7:
        document.insert(place(), below(2) == 0 ? QByteArray("\xFF\xFE\xC0\x80") : QByteArray("\xED\xA0\x80"));
        break;
    default: {
        const qsizetype length = span();
        const qsizetype first = below(std::max<qsizetype>(1, document.size() - 2 * length));
        const qsizetype second = first + length + below(std::max<qsizetype>(1, document.size() - first - 2 * length));
        const QByteArray a = document.mid(first, length);
        const QByteArray b = document.mid(second, length);
        document.replace(second, b.size(), a).replace(first, a.size(), b);
        break;
    }
    }
    return document;
}

} // namespace orvanta::test
