#pragma once

#include "platform/views/NativeView.h"

namespace orvanta {

class WebPage;

/// Shows a local PDF file itself, and anything else through the web engine, which is loaded when it is first needed.
/// Letting go of the view disposes of it.
///
/// Each load ends with Event::COMPLETE or LOAD_ERROR, a PDF file's inside the call. The view explains a failure itself.
class WebView : public NativeView {
public:
    static constexpr EventType LOAD_ERROR = "loadError";

    /// A web address, a file's URL or an absolute path.
    void loadURL(const QString& address);
    /// Markup of the application's own; whatever comes from outside must be escaped in it.
    void loadString(const QString& html);
    /// Empty after loadString().
    const QUrl& location() const { return location_; }

    /// Of the PDF file shown; 0 for anything else.
    int pageCount() const;
    /// How far the PDF file is scrolled, in 1024ths of the view's width.
    double scrollPosition() const;

    /// For tests: the views that are on the screen.
    static std::vector<WebView*> shown();

protected:
    void init() override;

private:
    void showPdf(const QString& path);
    /// Null when the plug-in cannot be loaded.
    WebPage* webPage();
    void report(bool succeeded);

    QUrl location_;
    /// At most one of the two exists.
    QPointer<QWidget> pdf_;
    QPointer<QWidget> page_;
};

} // namespace orvanta
