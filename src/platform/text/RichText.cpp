/*
 * Stores text as one string with runs that record only their ends, each beginning where the
 * previous one stops. Characters enter through append(), which keeps runs non-empty and merges
 * equal neighbours; range() and restyle() rebuild through it.
 */
#include "platform/text/RichText.h"

#include <algorithm>

namespace orvanta {

const TextFormat& RichText::formatAt(qsizetype index) const
{
    // Finds the first run that ends beyond the index: with ends 3 and 8, index 3 is in the second
    // run.
    const auto run = std::ranges::upper_bound(runs_, index, {}, &Run::end);
    return run == runs_.end() ? runs_.back().format : run->format;
}

RichText RichText::range(qsizetype begin, qsizetype end) const
{
    RichText result;
    begin = std::max<qsizetype>(begin, 0);
    for (auto run = std::ranges::upper_bound(runs_, begin, {}, &Run::end); run != runs_.end() && begin < end; ++run) {
        result.append(text_.mid(begin, std::min(run->end, end) - begin), run->format);
        begin = run->end;
    }
    return result;
}

void RichText::append(const QString& text, const TextFormat& format)
{
    if (text.isEmpty())
        return;
    text_ += text.contains(u'\r') ? QString(text).replace("\r\n", "\n").replace(u'\r', u'\n') : text;
    // Ends are read from text_, since joining "\r\n" may have shortened what was passed.
    if (!runs_.empty() && runs_.back().format == format)
        runs_.back().end = text_.size();
    else
        runs_.push_back({text_.size(), format});
}

void RichText::append(const RichText& other)
{
    qsizetype begin = 0;
    for (const Run& run : other.runs_) {
        append(other.text_.mid(begin, run.end - begin), run.format);
        begin = run.end;
    }
}

void RichText::restyle(qsizetype begin, qsizetype end, const std::function<void(TextFormat&)>& change)
{
    RichText middle = range(begin, end);
    for (Run& run : middle.runs_)
        change(run.format);
    RichText result = range(0, begin);
    result.append(middle);
    // With end before begin, max() keeps the characters between them from appearing twice.
    result.append(range(std::max(begin, end), text_.size()));
    *this = std::move(result);
}

} // namespace orvanta
