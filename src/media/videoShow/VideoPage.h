#pragma once

#include "platform/display/Clip.h"

namespace orvanta {

class WebView;

/// A web view that stays over a clip, and gives way while something covers that clip.
class VideoPage : public EventDispatcher {
public:
    enum class Ground { Black, Plain };

    explicit VideoPage(Clip* placeholder) : placeholder_(placeholder) {}

    /// A page that plays the address with the engine's own controls.
    static QString markupFor(const QString& address, Ground ground);
    static bool isLocal(const QString& address) { return !address.startsWith("http", Qt::CaseInsensitive); }

    WebView& view() const { return *view_; }

protected:
    void init() override;

private:
    void place();

    Weak<Clip> placeholder_;
    std::shared_ptr<WebView> view_;
};

} // namespace orvanta
