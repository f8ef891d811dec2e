/*
 * Routes each load to one of two child widgets, the PDF pages or the web engine's page, and turns
 * the outcome into an event. Changing kind discards the other widget, while a load of the same
 * kind reuses the one in place. A static list of weak references lets shown() find the views
 * without keeping them alive.
 */
#include "platform/views/WebView.h"

#include "platform/device/Plugin.h"
#include "platform/events/Turn.h"
#include "platform/net/Address.h"
#include "platform/views/PdfPages.h"
#include "platform/views/WebPage.h"

#include <QFile>

namespace orvanta {

namespace {

std::vector<Weak<WebView>> allViews;

/// The name counts too: a download that only claims to be a PDF file must not run as a local web page.
bool isPdf(const QString& path)
{
    QFile file(path);
    // A matching name settles it without opening the file. Otherwise the first five bytes decide,
    // and a file that cannot be opened is not taken for a PDF.
    return path.endsWith(".pdf", Qt::CaseInsensitive) || (file.open(QIODevice::ReadOnly) && file.read(5) == "%PDF-");
}

WebPage* createWebPage(QWidget* parent)
{
    // On loading, the engine warns that no OpenGL context is shared. It is run without OpenGL, and making that context
    // would take longer than all the rest of the client's start-up.
    const QtMessageHandler handler =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QString error;
    const auto create =
        reinterpret_cast<decltype(&orvantaCreateWebPage)>(pluginEntry("orvanta_web", "orvantaCreateWebPage", error));
    // The handler serves the whole process and would swallow the warning below, so it is put back
    // first.
    qInstallMessageHandler(handler);

    if (create)
        return create(parent);
    qWarning() << "The web plug-in cannot be loaded:" << error;
    return nullptr;
}

void discard(QPointer<QWidget>& widget)
{
    if (!widget)
        return;
    // Deletion waits for the event loop, as the widget may be handling an event, but the pointer
    // is cleared at once.
    widget->hide();
    widget->deleteLater();
    widget = nullptr;
}

} // namespace

void WebView::init()
{
    std::erase(allViews, static_cast<WebView*>(nullptr));
    allViews.emplace_back(this);
}

std::vector<WebView*> WebView::shown()
{
    std::vector<WebView*> views;
    for (WebView* view : allViews) {
        if (view && view->isAttached() && view->visible())
            views.push_back(view);
    }
    return views;
}

void WebView::loadURL(const QString& address)
{
    location_ = addressToUrl(address);
    if (location_.isLocalFile() && isPdf(location_.toLocalFile()))
        showPdf(location_.toLocalFile());
    else if (WebPage* page = webPage())
        page->load(location_);
}

void WebView::loadString(const QString& html)
{
    location_.clear();
    if (WebPage* page = webPage())
        page->loadHtml(html);
}

int WebView::pageCount() const
{
    return pdf_ ? static_cast<PdfPages&>(*pdf_).pageCount() : 0;
}

double WebView::scrollPosition() const
{
    return pdf_ ? static_cast<PdfPages&>(*pdf_).scrollPosition() : 0;
}

void WebView::showPdf(const QString& path)
{
    discard(page_);
    if (!pdf_) {
        pdf_ = makeChildWidget<PdfPages>(frame());
        setContent(pdf_);
        pdf_->show();
    }
    report(static_cast<PdfPages&>(*pdf_).load(path));
}

WebPage* WebView::webPage()
{
    if (!page_) {
        // Made before the PDF widget is discarded, so that showPdf() can still use that one if
        // there is no engine. It also reports the outcome, so callers just stop on null.
        WebPage* page = createWebPage(frame());
        if (!page) {
            showPdf({});
            return nullptr;
        }
        discard(pdf_);
        page->onLoaded = Callback<void(bool)>(this, [this, page](bool succeeded) {
            // A discarded page lives on for a moment and may still finish loading; its result must
            // not count for its successor.
            if (page == page_)
                report(succeeded);
        });
        setContent(page_ = page);
        page->show();
    }
    return static_cast<WebPage*>(page_.data());
}

void WebView::report(bool succeeded)
{
    runTurn([&] { dispatch(succeeded ? Event::COMPLETE : LOAD_ERROR); });
}

} // namespace orvanta
