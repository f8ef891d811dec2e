#pragma once

#include "platform/text/TextFormat.h"

#include <functional>
#include <vector>

namespace orvanta {

/// Text with a format for each range. Every kind of line end becomes one line feed.
class RichText {
public:
    struct Run {
        /// The index after the run's last character.
        qsizetype end;
        TextFormat format;

        bool operator==(const Run&) const = default;
    };

    RichText() = default;
    RichText(const QString& text, const TextFormat& format) { append(text, format); }

    /// Reads FONT (SIZE, COLOR, FACE), A (HREF), B, I, U, P (ALIGN), BR and entities. Other tags are ignored, a "<"
    /// that starts no tag is text, and nothing is ever loaded.
    static RichText fromMarkup(const QString& markup, const TextFormat& base);
    /// Markup that fromMarkup() reads back as the same text and formats.
    QString toMarkup() const;

    const QString& text() const { return text_; }
    const std::vector<Run>& runs() const { return runs_; }
    /// The index is clamped; the text must not be empty.
    const TextFormat& formatAt(qsizetype index) const;

    /// From `begin` up to, not including, `end`; both are clamped.
    RichText range(qsizetype begin, qsizetype end) const;
    void append(const QString& text, const TextFormat& format);
    void append(const RichText& other);
    void restyle(qsizetype begin, qsizetype end, const std::function<void(TextFormat&)>& change);

    bool operator==(const RichText&) const = default;

private:
    QString text_;
    std::vector<Run> runs_;
};

/// Turns the named and numbered entities of markup into their characters; unknown ones stay.
QString decodeEntities(const QString& markup);

} // namespace orvanta
