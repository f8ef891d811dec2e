#include "platform/net/HttpTransfer.h"

#include "platform/device/Application.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace orvanta {

namespace {

int abandoned = 0;

QNetworkAccessManager& network()
{
    static std::unique_ptr<QNetworkAccessManager> manager;
    if (!manager) {
        manager = std::make_unique<QNetworkAccessManager>();
        Application::events().on(Application::EXITING, [] { manager.reset(); }, {.priority = -1});
    }
    return *manager;
}

bool madeNoConnection(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::SslHandshakeFailedError:
        return true;
    default:
        return false;
    }
}

} // namespace

HttpTransfer::HttpTransfer() = default;

HttpTransfer::~HttpTransfer()
{
    cancel();
}

void HttpTransfer::get(const QUrl& url, Done done, Progress progress)
{
    start(url, {}, nullptr, std::move(done), std::move(progress));
}

void HttpTransfer::post(const QUrl& url, const Headers& headers, const QByteArray& body, Done done, Progress progress)
{
    start(url, headers, &body, std::move(done), std::move(progress));
}

void HttpTransfer::start(const QUrl& url, const Headers& headers, const QByteArray* body, Done done, Progress progress)
{
    cancel();
    done_ = std::move(done);
    if (!url.isValid() || url.host().isEmpty() || (url.scheme() != "http" && url.scheme() != "https")) {
        watchdog_.start(0, {this, [this] { finish({}); }});
        return;
    }

    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    for (const auto& [name, value] : headers)
        request.setRawHeader(name, value);
    QNetworkReply* reply = body ? network().post(request, *body) : network().get(request);
    reply_ = reply;
    pending_.emplace();
    expectProgress();

    // The connections are queued, so that no handler runs inside Qt's network code; a queued call can outlive cancel().
    const auto guarded = [self = Weak(this), reply](auto work) {
        return [=](auto... arguments) {
            if (self && self->reply_ == reply)
                runTurn([&] { work(arguments...); });
        };
    };
    const std::function<void(qint64, qint64)> sent = guarded([this](qint64, qint64) { expectProgress(); });
    const std::function<void(qint64, qint64)> received =
        guarded([this, progress = std::move(progress)](qint64 bytes, qint64 total) {
            expectProgress();
            progress(bytes, total);
        });
    const std::function<void()> finished = guarded([this] { readReply(); });
    QObject::connect(reply, &QNetworkReply::uploadProgress, reply, sent, Qt::QueuedConnection);
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, received, Qt::QueuedConnection);
    QObject::connect(reply, &QNetworkReply::finished, reply, finished, Qt::QueuedConnection);
}

int HttpTransfer::abandonedCount()
{
    return abandoned;
}

void HttpTransfer::expectProgress()
{
    watchdog_.start(stallLimitMs, {this, [this] { finish({}); }});
}

void HttpTransfer::readReply()
{
    auto* reply = static_cast<QNetworkReply*>(reply_.data());
    HttpResult result;
    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    result.ok = reply->error() == QNetworkReply::NoError && result.status > 0 && result.status < 400;
    // Qt numbers the failures of the connection itself, a cut-off body among them, below those of the content.
    const bool complete = reply->error() >= QNetworkReply::ContentAccessDenied;
    result.unreached = madeNoConnection(reply->error());
    result.untrusted = reply->error() == QNetworkReply::SslHandshakeFailedError;
    result.complete = result.ok || (result.status >= 400 && complete && reply->isOpen());
    if (result.ok)
        result.body = reply->readAll();
    else if (result.complete)
        result.errorBody = reply->readAll();
    finish(result);
}

void HttpTransfer::finish(const HttpResult& result)
{
    const Done done = done_;
    cancel();
    done(result);
}

void HttpTransfer::cancel()
{
    if (auto* reply = static_cast<QNetworkReply*>(reply_.data())) {
        if (reply->isRunning())
            ++abandoned;
        // Destroying a reply aborts it. One that was only aborted would warn of an error that is already on its way.
        if (reply->isRunning() && reply->error() == QNetworkReply::NoError)
            std::unique_ptr<QNetworkReply>(reply).reset();
        else
            reply->deleteLater();
    }
    reply_.clear();
    pending_.reset();
    watchdog_.stop();
    done_ = nullptr;
}

} // namespace orvanta
