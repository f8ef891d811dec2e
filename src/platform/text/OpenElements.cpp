/*
 * Keeps a stack of open elements beside an index of each name's places in it; open() and close()
 * change both together.
 */
#include "platform/text/OpenElements.h"

namespace orvanta {

OpenElements::OpenElements(const TextFormat& base) : elements_{{{}, base}} {}

void OpenElements::open(const QString& name, const TextFormat& format)
{
    ++steps_;
    byName_[name].push_back(elements_.size());
    elements_.push_back({name, format});
}

std::optional<OpenElements::Element> OpenElements::close(const QString& name)
{
    ++steps_;
    const auto named = byName_.constFind(name);
    if (named == byName_.constEnd() || named->empty())
        return std::nullopt;
    const std::size_t closed = named->back();
    // Copied, as the loop removes the original too.
    Element element = elements_[closed];
    while (elements_.size() > closed) {
        ++steps_;
        // The top of the stack is also the latest of its name.
        byName_[elements_.back().name].pop_back();
        elements_.pop_back();
    }
    return element;
}

} // namespace orvanta
