#include "platform/views/WebPage.h"

#include <QLoggingCategory>
#include <QQuickWindow>
#include <QVBoxLayout>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <unistd.h>

#include <memory>
#include <mutex>

namespace orvanta {

namespace {

class EnginePage final : public WebPage {
public:
    explicit EnginePage(QWidget* parent) : WebPage(parent)
    {
        // The window behind would take for its own whatever the page leaves unhandled.
        setAttribute(Qt::WA_NoMousePropagation);
        layout_.setContentsMargins({});
        layout_.addWidget(&view_);
        view_.setContextMenuPolicy(Qt::NoContextMenu);
        view_.settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
        connect(&view_, &QWebEngineView::loadFinished, this, [this](bool succeeded) { onLoaded(succeeded); });
    }

    ~EnginePage() override { view_.disconnect(this); }

    void load(const QUrl& url) override
    {
        trustLocalContent(false);
        view_.load(url);
    }

    void loadHtml(const QString& html) override
    {
        trustLocalContent(true);
        view_.setHtml(html, QUrl::fromLocalFile("/"));
    }

private:
    void trustLocalContent(bool trusted)
    {
        view_.settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, trusted);
        view_.settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, trusted);
    }

    QVBoxLayout layout_{this};
    QWebEngineView view_{this};
};

void prepareEngine()
{
    // The window is painted by the processor; an accelerated view would have it closed and opened anew.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // The first log describes the shared OpenGL context without asking whether there is one, and crashes.
    // The second is the pages' console, which tells of no fault of the client.
    QLoggingCategory::setFilterRules("qt.webenginecontext.info=false\njs=false");
    // The engine refuses to start its sandbox as root.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

} // namespace

} // namespace orvanta

orvanta::WebPage* orvantaCreateWebPage(QWidget* parent)
{
    static std::once_flag prepared;
    std::call_once(prepared, orvanta::prepareEngine);
    return std::make_unique<orvanta::EnginePage>(parent).release();
}
