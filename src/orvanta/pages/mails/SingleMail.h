#pragma once

#include "content/AppEvent.h"
#include "content/PageContentBaseClass.h"
#include "orvanta/pages/mails/OpenedMail.h"

namespace orvanta {

class GetInboxModel;
class InboxMenu1;
class MailEvent;

/// The page of one letter, whose code is the page's content. While another tab than the content is shown, a request
/// for a page only returns to the content.
class SingleMail : public PageContentBaseClass {
public:
    /// The mode that the next page starts in.
    static inline OpenedMail::Mode lastMode = OpenedMail::Mode::Content;

    void setUp(const SharedPage& pageData) override;

protected:
    void init() override;
    void menuIsReady(MenuEvent& event) override;

private:
    void takeFetchedLetter();
    void showLetter(const std::shared_ptr<InboxModel>& mail);
    void giveUp(const QString& message);
    void onMailEvent(const MailEvent& event);
    void showMoreInBar();
    void goBack();
    void getPageControllPermition(AppEvent& request);

    QString pageId_;
    OpenedMail* view_ = nullptr;
    Clip* preLoader_ = nullptr;
    std::shared_ptr<GetInboxModel> request_;
    Weak<InboxMenu1> bar_;
};

} // namespace orvanta
