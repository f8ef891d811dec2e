#pragma once

#include "base/Constants.h"
#include "content/PageContentBaseClass.h"
#include "service/webService/types/InboxModel.h"

namespace orvanta {

class NewMailMenu;
class NewMailPage;

/// The new-letter page: it holds the compose view and gives the buttons of its bar their actions.
class NewMailPageManager : public PageContentBaseClass {
public:
    /// The kind of the next new letter, which the main menu's chooser sets just before it opens this page.
    static void changeNewMailPageType(const QString& kind = Constants::LetterDraftTypeKinds_WebEditor);

    void setUp(const SharedPage& pageData) override;

    NewMailPage* newMail = nullptr;
    /// The draft handed over for this visit, if any.
    std::shared_ptr<InboxModel> mail;

protected:
    void init() override;
    void menuIsReady(MenuEvent& event) override;

private:
    void openMore();
    void askToChangeTemplate();
    /// Starting again asks first when it would lose something.
    void askToStartAgain();
    void unwireBar();

    Weak<NewMailMenu> myMenu;
};

} // namespace orvanta
