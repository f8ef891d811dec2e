#pragma once

#include "content/AppEvent.h"
#include "journeys/Journey.h"
#include "orvanta/pages/mails/MailManager.h"
#include "orvanta/pages/mails/OpenedMail.h"
#include "platform/text/TextField.h"
#include "platform/views/WebView.h"
#include "service/webService/webCallers/LetterListRequests.h"

namespace orvanta::test {

/// A journey through the letters of the sample office's first user.
class LetterJourney : public Journey {
protected:
    using Mail = std::shared_ptr<InboxModel>;

    /// Unread, with a PDF file, a picture and a table attached.
    static inline const QString budget = "تدوین بودجهٔ سال آینده";
    /// With a long history, a handwritten referral and two reply notes, and no attachment.
    static inline const QString route = "پیشنهاد تغییر مسیر";

    /// The first letter of a box whose subject contains the words.
    template <class Request = GetInboxByFolderReq>
    static Mail letter(const QString& subject = {})
    {
        const auto request = make<Request>();
        request->load({}, 0, 100);
        waitUntil([&] { return request->hasData(); });
        for (const Mail& mail : request->data) {
            if (mail->Subject->contains(subject))
                return mail;
        }
        throw std::runtime_error("No such letter: " + subject.toStdString());
    }

    /// As a tap on its row does.
    static void open(const Mail& mail)
    {
        find<Clip>("page_manager_css").dispatch(AppEventContent(MailManager::getMailPage(mail)));
        tick(60);
    }
    void signInAndOpen(const QString& subject, const QString& tab = {})
    {
        signIn();
        open(letter(subject));
        if (!tab.isEmpty())
            tapTab(tab);
    }
    void tapTab(const QString& name) { tap("buttons_mc/" + name); }

    static bool bodyIsShown() { return WebView::shown().size() == 1 && WebView::shown().front()->pageCount() > 0; }
    static void waitForBody() { waitUntil(bodyIsShown); }
    qsizetype count(const QString& operation) const { return server.calls(operation).size(); }
    QVariant lastSent(const QString& operation, const QString& argument) const
    {
        return server.calls(operation).last().arguments.value(argument);
    }
};

} // namespace orvanta::test
