#pragma once

#include <QUrl>
#include <QWidget>

#include <functional>

namespace orvanta {

/// What the web plug-in provides. The engine would double the client's start-up time and memory if it were linked,
/// so it lives in a library of its own, which knows nothing of the client but this header.
class WebPage : public QWidget {
public:
    using QWidget::QWidget;

    virtual void load(const QUrl& url) = 0;
    /// For the client's own markup, which may name local files as well as web addresses.
    virtual void loadHtml(const QString& html) = 0;

    std::function<void(bool succeeded)> onLoaded;
};

} // namespace orvanta

/// The plug-in's entry point. The parent owns the page.
extern "C" orvanta::WebPage* orvantaCreateWebPage(QWidget* parent);
