/*
 * Runs at most one fetch of a letter body and reports to the one set of callbacks in receivers.
 * getThisRefer answers from BodyStorageManager or makes a Fetch, which has the server prepare the
 * PDF, polls the status until an address comes, downloads the file and records it in the cache. A
 * logout, the exit of the application or a request for another letter ends the Fetch by destroying
 * it.
 */
#include "orvanta/pages/mailBody/BodyManager.h"

#include "base/Constants.h"
#include "base/DevicePrefrence.h"
#include "content/Lang.h"
#include "orvanta/TellFailure.h"
#include "orvanta/pages/mailBody/BodyStorageManager.h"
#include "platform/device/Application.h"
#include "platform/net/HttpTransfer.h"
#include "service/webService/webCallers/LetterRequests.h"
#include "service/webServiceManager/WebManager.h"

#include <QRegularExpression>

namespace orvanta {

namespace {

constexpr qint64 statusIntervalMs = 1'000;
constexpr qint64 completionDelayMs = 50;

struct Receivers {
    BodyManager::Receiver onComplete;
    BodyManager::Receiver onFailed;
    BodyManager::Receiver onProgress;
};

/// One letter's way from the server into the cache. Destroying it stops whatever is under way.
class Fetch : public Object {
public:
    explicit Fetch(QString code) : letterCode(std::move(code)) {}
    ~Fetch() override { close(); }

    const QString letterCode;

protected:
    void init() override;

private:
    void takeRequestId();
    void startPDFControll();
    void pollWhenDue();
    void takeStatus();
    void download(const QString& path);
    void store(const HttpResult& result, const QString& file);
    void failed(WebEvent& failure);
    void controllCashOrFaild(const QString& errorKey);
    void close();

    std::shared_ptr<RequestLetterBodyReq> preparation_ = make<RequestLetterBodyReq>();
    std::shared_ptr<GetLetterBodyRequestStatusReq> status_ = make<GetLetterBodyRequestStatusReq>();
    HttpTransfer transfer_;
    Timer statusTimer_;
    Timer completionTimer_;
    /// The next poll waits for both.
    bool statusReceived_ = false;
    bool timeIsReady_ = false;
};

Receivers receivers;
/// Null while nothing is under way.
std::shared_ptr<Fetch> currentFetch;

void endFetch()
{
    currentFetch.reset();
}

// The fetch is cleared before the callback runs. Otherwise a callback that asks for the same
// letter again would only join the finished fetch and hear nothing more. fail keeps the same
// order.
void complete(const QString& file)
{
    endFetch();
    receivers.onComplete(BodyManagerEvent(file));
}

void fail(const QString& message)
{
    endFetch();
    receivers.onFailed(BodyManagerEvent({}, message));
}

void report(double percentage)
{
    receivers.onProgress(BodyManagerEvent({}, {}, percentage));
}

/// Decodes every escape but those of the characters that give an address its structure.
QString decodeUri(QString path)
{
    // Reserved escapes get their percent sign escaped once more, so that decoding turns them back
    // into themselves. "a%20b%2Fc" becomes "a%20b%252Fc" and then "a b%2Fc": the space is decoded,
    // the slash is not.
    static const QRegularExpression reserved("%(2[346BCF]|3[ABDF]|40)", QRegularExpression::CaseInsensitiveOption);
    return QUrl::fromPercentEncoding(path.replace(reserved, "%25\\1").toUtf8());
}

void Fetch::init()
{
    preparation_->on(Event::COMPLETE, this, &Fetch::takeRequestId);
    preparation_->on(WebEvent::FAILED, this, &Fetch::failed);
    status_->on(Event::COMPLETE, this, &Fetch::takeStatus);
    status_->on(WebEvent::FAILED, this, &Fetch::failed);
    preparation_->load(letterCode);
}

void Fetch::takeRequestId()
{
    // The failure code arrives as ordinary data, so it is tested before anything is taken for a
    // request id. It fails outright, while missing data may still be made up for by a cached copy.
    if (preparation_->data == Constants::pdf_engin_faild_code) {
        fail(Lang::t("pdf_error"));
    } else if (!preparation_->data) {
        controllCashOrFaild("pdf_error");
    } else {
        statusTimer_.startRepeating(statusIntervalMs, {this, [this] {
                                                           timeIsReady_ = true;
                                                           pollWhenDue();
                                                       }});
        startPDFControll();
    }
}

void Fetch::startPDFControll()
{
    // Both flags are cleared for each poll, so that a tick or an answer from the round before does
    // not count for this one.
    statusReceived_ = timeIsReady_ = false;
    status_->load(preparation_->data);
}

// Called by the timer and by takeStatus; whichever comes second starts the poll. With ticks at
// 1000 and 2000 ms, an answer at 300 ms waits for the first tick, while one at 1300 ms leads to
// the next poll at once.
void Fetch::pollWhenDue()
{
    if (statusReceived_ && timeIsReady_)
        startPDFControll();
}

void Fetch::takeStatus()
{
    const auto status = status_->data;
    if (!status) {
        controllCashOrFaild("pdf_error");
    } else if (status->Error) {
        fail(*status->Error);
    } else if (status->Url) {
        download(*status->Url);
    } else {
        // A Percent of 40 is reported as 20.
        report(status->Percent / 2);
        statusReceived_ = true;
        pollWhenDue();
    }
}

void Fetch::download(const QString& path)
{
    close();
    const auto onProgress = [](qint64 loaded, qint64 total) {
        // With 3 of 4 megabytes loaded this reports 50 + 50 * 0.75 = 87.5. A total of zero or less
        // keeps the figure at 50 and avoids the division.
        report(50 + (total > 0 ? 50 * double(loaded) / double(total) : 0));
    };
    const QString file = BodyStorageManager::freeFileName();
    transfer_.setLimit(HttpTransfer::limitSetting("download.bodyLimitMegabytes", 64));
    transfer_.download(QUrl(Constants::onServer(decodeUri(path))), file,
                       {this, [this, file](const HttpResult& result) { store(result, file); }}, onProgress);
}

/// A body too large to take is the server's answer, which an older copy does not make up for.
void Fetch::store(const HttpResult& result, const QString& file)
{
    if (result.ok) {
        // Recorded before the completion is announced, so the cache is filled even if the fetch is
        // ended during the short delay.
        BodyStorageManager::saveThisFileForThisRefer(file, letterCode);
        completionTimer_.start(completionDelayMs, {this, [file] { complete(file); }});
    } else if (result.tooLarge) {
        fail(Lang::t("file_too_large"));
    } else {
        controllCashOrFaild("unable_to_complete_download");
    }
}

/// The body says why it is missing, in place. Only a server out of reach is made up for by an older copy; a refusal is
/// the server's word on the letter, and a login problem still reaches the session.
void Fetch::failed(WebEvent& failure)
{
    failure.preventDefault();
    if (failure.failure == Failure::connection)
        controllCashOrFaild("no_internet");
    else
        fail(wordsFor(failure));
}

// canUseOldOne is not consulted here, so even a reload can end with the older copy. The error text
// is used only when there is no copy at all.
void Fetch::controllCashOrFaild(const QString& errorKey)
{
    if (const OptionalText file = BodyStorageManager::loadThisRefer(letterCode))
        complete(*file);
    else
        fail(Lang::t(errorKey));
}

// Leaves transfer_ and completionTimer_ alone; as members they go with the object.
void Fetch::close()
{
    preparation_->cansel();
    status_->cansel();
    statusTimer_.stop();
}

} // namespace

BodyManagerEvent::BodyManagerEvent(OptionalText file, QString error, double percentage)
    : Event("body_event"),
      pdfFile(std::move(file)),
      errorText(std::move(error)),
      precent(toInt32(std::clamp(percentage, 0.0, 100.0)))
{
    if (pdfFile)
        url = DevicePrefrence::isItPC() ? *pdfFile : QUrl::fromLocalFile(*pdfFile).toString();
}

void BodyManager::getThisRefer(const QString& letterCode, const Receiver& OnComplete, const Receiver& OnFaild,
                               const Receiver& OnProccess, bool canUseOldOne)
{
    receivers = {OnComplete, OnFaild, OnProccess};
    if (currentFetch && currentFetch->letterCode == letterCode)
        return;

    // Were the constant 30, a copy stored 29 minutes ago would complete at once and one stored 31
    // minutes ago would be fetched anew.
    const QDateTime limit = Clock::now().addSecs(-60LL * Constants::max_available_mail_minutes);
    if (const OptionalText file = BodyStorageManager::getFileIfNewrThan(letterCode, limit); file && canUseOldOne) {
        complete(*file);
        return;
    }
    currentFetch = make<Fetch>(letterCode);
    Application::events().on(Application::EXITING, endFetch);
    // The next poll would go out with a dead ticket.
    WebManager::webDispatcher.on(WebManagerEvent::LOGED_OUT, endFetch);
}

void BodyManager::forgetMe()
{
    // A running Fetch still calls these, so it relies on an empty Callback doing nothing.
    receivers = {};
}

} // namespace orvanta
