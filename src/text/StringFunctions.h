#pragma once

#include "base/dates/TimeToString.h"
#include "platform/values/Numbers.h"
#include "platform/values/Value.h"

#include <QColor>

namespace orvanta {

class StringFunctions {
public:
    struct Match {
        qsizetype start;
        /// The index after the last character.
        qsizetype end;

        bool operator==(const Match&) const = default;
    };

    /// Cuts at the first blank from `len` - 3 on, or there when there is none, and adds "...".
    static QString shorten(const OptionalText& text, qsizetype len = 10, const QString& removeEntersWith = {});
    /// The first `len` - 3 characters and "...", wherever that falls; a text of at most `len` stays whole.
    static QString cut(const QString& text, qsizetype len);
    static QString removeHTML(const OptionalText& text);
    /// Names one after another, as a line of Persian lists them: each but the last followed by "، ".
    static QString listed(const QStringList& names);
    /// Looks at the first 200 characters, or at `stringLength` of them.
    static bool isPersian(const QString& text, double stringLength = NaN);
    /// Whether the text begins with as many vowel marks as vocalised Arabic has.
    static bool isArabic(const QString& text);
    /// With `arabic`, marks and letter variants do not matter; with `arabic2`, nor do the weak letters.
    static std::vector<Match> search(const QString& text, const QString& searchedWord, bool fineAll = true,
                                     bool arabic = false, bool arabic2 = false);
    /// Makes links of telephone numbers, web addresses and e-mail addresses.
    static QString generateLinks(const QString& text, std::optional<QColor> linkColors = {});
    /// Escapes the quotation marks inside the values of a damaged JSON text.
    static QString clearDoubleQuartmarksOnJSON(const QString& json);
    /// Turns each "u" with four hexadecimal digits into that character.
    static QString utfToUnicode(const QString& text);
    static QString htmlCorrect(const QString& markup, std::optional<QColor> linkColor = {},
                               bool replacePwithEnter = false, double fontSizeIs = 20);
    static QString timeInString(double seconds) { return TimeToString::timeInString(seconds); }
    static QString numToString(const Value& value, int length = 2) { return TimeToString::numToString(value, length); }
};

class PhoneNumberEditor {
public:
    /// A mobile number in its international form, a fixed-line number as it is, or the text "false".
    static QString clearPhoneNumber(const QString& text);
};

} // namespace orvanta
