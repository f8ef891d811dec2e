#pragma once

#include "platform/text/TextFormat.h"

#include <QHash>

#include <optional>
#include <vector>

namespace orvanta {

/// The elements of markup that are open at a point of it, each with the format that it gives its text.
///
/// A closing tag closes the latest open element of its name, and every element opened inside that one; a closing tag
/// whose name is not open closes nothing. Each element is opened and closed once and each closing tag finds its element
/// at once, so that markup is read in a time that grows with its length alone, however its tags pair up.
class OpenElements {
public:
    struct Element {
        QString name;
        TextFormat format;
    };

    /// The base is the outermost element, which never closes.
    explicit OpenElements(const TextFormat& base);

    const Element& innermost() const { return elements_.back(); }
    void open(const QString& name, const TextFormat& format);
    /// The element that the closing tag closes; nothing when it closes none.
    std::optional<Element> close(const QString& name);

    /// How many elements have been opened, looked up and closed so far: what reading the markup has cost.
    std::size_t steps() const { return steps_; }

private:
    std::vector<Element> elements_;
    /// For each name, where its open elements stand in `elements_`, the latest last.
    QHash<QString, std::vector<std::size_t>> byName_;
    std::size_t steps_ = 0;
};

} // namespace orvanta
