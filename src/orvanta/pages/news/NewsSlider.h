#pragma once

#include "platform/display/Clip.h"
#include "platform/events/Clock.h"

namespace orvanta {

class NewsSliderEvent : public Event {
public:
    /// Bubbles.
    static constexpr EventType ITEM_SELECTED = "ITEM_SELECTED";

    NewsSliderEvent(EventType type, quint32 itemIndex) : Event(type, true), itemIndex(itemIndex) {}

    quint32 itemIndex;
};

/// One dot of a NewsSlider. Moving the pointer over it selects it.
class NewsSliderElement : public Clip {
public:
    NewsSliderElement(quint32 index, const QColor& color, double size) : index_(index), color_(color), size_(size) {}

protected:
    void init() override;

private:
    void easeScale();
    void unLoad();

    quint32 index_;
    QColor color_;
    double size_;
    bool selected_ = false;
};

/// A row of dots, one for each announcement, that moves on to the next one by itself.
/// Its artwork only gives its size and, at its origin, the dots' colour.
class NewsSlider : public Clip {
public:
    static constexpr qint64 intervalMs = 10'000;
    /// The slider built last, to which new dots listen.
    static inline Weak<NewsSlider> ME;

    /// Selects the first.
    void setUp(quint32 totalItems);
    void select(quint32 itemIndex);
    quint32 selectedItem() const { return selected_; }

protected:
    void init() override;

private:
    void onSelected(const NewsSliderEvent& event);

    QSizeF size_;
    QColor dotColor_;
    quint32 total_ = 0;
    quint32 selected_ = 0;
    Timer advance_;
};

} // namespace orvanta
