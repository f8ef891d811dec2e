#include "platform/net/HttpTransfer.h"

#include "platform/device/Application.h"
#include "platform/device/Log.h"
#include "platform/device/Settings.h"
#include "platform/storage/Files.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>

namespace orvanta {

namespace {

int abandoned = 0;
/// What the network may keep of an answer before it is read here.
constexpr qint64 readChunkBytes = 1 << 20;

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

HttpTransfer::HttpTransfer() : limit_(limitSetting("service.answerLimitMegabytes", 64)) {}

HttpTransfer::~HttpTransfer()
{
    cancel();
}

qint64 HttpTransfer::limitSetting(const QString& key, qint64 fallbackMegabytes)
{
    bool ok = false;
    const qint64 megabytes = Settings::text(key).toLongLong(&ok);
    return (ok && megabytes > 0 ? megabytes : fallbackMegabytes) * megabyte;
}

qint64 HttpTransfer::wholeCallLimitMs(qint64 sentBytes, qint64 receivedBytes)
{
    return shortestCallMs + (sentBytes + receivedBytes) * 1000 / slowestRate;
}

void HttpTransfer::get(const QUrl& url, Done done, Progress progress)
{
    start(url, {}, nullptr, {}, std::move(done), std::move(progress));
}

void HttpTransfer::download(const QUrl& url, const QString& path, Done done, Progress progress)
{
    start(url, {}, nullptr, path, std::move(done), std::move(progress));
}

void HttpTransfer::post(const QUrl& url, const Headers& headers, const QByteArray& body, Done done, Progress progress)
{
    start(url, headers, &body, {}, std::move(done), std::move(progress));
}

void HttpTransfer::start(const QUrl& url, const Headers& headers, const QByteArray* body, const QString& path,
                         Done done, Progress progress)
{
    cancel();
    done_ = std::move(done);
    progress_ = std::move(progress);
    if (!url.isValid() || url.host().isEmpty() || (url.scheme() != "http" && url.scheme() != "https")) {
        watchdog_.start(0, {this, [this] { finish({}); }});
        return;
    }

    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    for (const auto& [name, value] : headers)
        request.setRawHeader(name, value);
    QNetworkReply* reply = body ? network().post(request, *body) : network().get(request);
    // The network's own thread stops reading once this much waits here, so that an answer never piles up in memory.
    reply->setReadBufferSize(readChunkBytes);
    reply_ = reply;
    path_ = path;
    pending_.emplace();
    sentBytes_ = body ? body->size() : 0;
    if (sentBytes_ > 0)
        sending_.emplace();
    startedMs_ = Clock::elapsedMs();
    deadline_.start(wholeCallLimitMs(sentBytes_, limit_), {this, [this] { finish({}); }});
    expectProgress();

    // The connections are queued, so that no handler runs inside Qt's network code; a queued call can outlive cancel().
    const auto guarded = [self = Weak(this), reply](auto work) {
        return [=](auto... arguments) {
            if (self && self->reply_ == reply)
                runTurn([&] { work(arguments...); });
        };
    };
    const std::function<void(qint64, qint64)> sent = guarded([this](qint64 bytes, qint64) {
        expectProgress();
        if (bytes >= sentBytes_)
            sending_.reset();
    });
    const std::function<void()> headed = guarded([this] { takeHeaders(); });
    const std::function<void()> arrived = guarded([this] { takeBytes(); });
    const std::function<void()> finished = guarded([this] { readReply(); });
    QObject::connect(reply, &QNetworkReply::uploadProgress, reply, sent, Qt::QueuedConnection);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, headed, Qt::QueuedConnection);
    QObject::connect(reply, &QNetworkReply::readyRead, reply, arrived, Qt::QueuedConnection);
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

void HttpTransfer::takeHeaders()
{
    auto* reply = static_cast<QNetworkReply*>(reply_.data());
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    bool announced = false;
    const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&announced);
    if (announced && length > limit_) {
        refuseTooLarge();
        return;
    }
    announced_ = announced ? length : -1;
    // A call that said how much it brings is given the time of that much.
    if (announced && length >= 0) {
        const qint64 leftMs = startedMs_ + wholeCallLimitMs(sentBytes_, length) - Clock::elapsedMs();
        deadline_.start(std::max<qint64>(0, leftMs), {this, [this] { finish({}); }});
    }
    toFile_ = !path_.isEmpty() && status > 0 && status < 400;
}

void HttpTransfer::takeBytes()
{
    auto* reply = static_cast<QNetworkReply*>(reply_.data());
    const QByteArray bytes = reply->readAll();
    if (bytes.isEmpty())
        return;
    // Qt reports progress at most ten times a second, which would hide bytes that come close together.
    expectProgress();
    receivedCount_ += bytes.size();
    if (receivedCount_ > limit_) {
        refuseTooLarge();
        return;
    }
    progress_(receivedCount_, announced_);
    if (reply_ != reply)
        return;
    if (!toFile_) {
        received_ += bytes;
        return;
    }
    QString error;
    if (!file_ && !bytes.isEmpty())
        file_ = Files::create(path_, &error);
    if (file_ && file_->write(bytes) != bytes.size())
        error = file_->errorString();
    if (!error.isEmpty()) {
        trace("A download could not be written: " + error);
        finish({.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()});
    }
}

void HttpTransfer::refuseTooLarge()
{
    auto* reply = static_cast<QNetworkReply*>(reply_.data());
    trace(QString("An answer of more than %1 bytes was given up").arg(limit_));
    finish({.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), .tooLarge = true});
}

void HttpTransfer::readReply()
{
    auto* reply = static_cast<QNetworkReply*>(reply_.data());
    if (reply->isOpen()) {
        takeBytes();
        if (reply_ != reply)
            return;
    }
    HttpResult result;
    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Now and then Qt takes a connection that closed part-way through an announced body for the body's end, and
    // reports no error. A body that Qt has unpacked announces no length.
    bool announced = false;
    const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&announced);
    const bool cutShort = announced && receivedCount_ < length;
    if (cutShort)
        trace(QString("An answer ended after %1 of the %2 bytes it announced").arg(receivedCount_).arg(length));
    result.ok = !cutShort && reply->error() == QNetworkReply::NoError && result.status > 0 && result.status < 400;
    // Qt numbers the failures of the connection itself, a cut-off body among them, below those of the content.
    const bool complete = !cutShort && reply->error() >= QNetworkReply::ContentAccessDenied;
    result.unreached = madeNoConnection(reply->error());
    result.untrusted = reply->error() == QNetworkReply::SslHandshakeFailedError;
    result.complete = result.ok || (result.status >= 400 && complete && reply->isOpen());
    if (result.ok && !path_.isEmpty()) {
        if (file_ && !file_->commit())
            trace("A download could not be written: " + file_->errorString());
        result.ok = file_ && file_->error() == QFileDevice::NoError;
    } else if (result.ok) {
        result.body = std::exchange(received_, {});
    } else if (result.complete) {
        result.errorBody = std::exchange(received_, {});
    }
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
    sending_.reset();
    watchdog_.stop();
    deadline_.stop();
    // Without a commit the file that was being written is dropped, and what the path held stays.
    file_.reset();
    path_.clear();
    toFile_ = false;
    received_ = {};
    receivedCount_ = 0;
    announced_ = -1;
    done_ = nullptr;
    progress_ = nullptr;
}

} // namespace orvanta
