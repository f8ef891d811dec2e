#pragma once

#include "content/PageContentBaseClass.h"
#include "controls/popForm/PopMenuContent.h"
#include "controls/popForm/PopMenuEvent.h"
#include "orvanta/pages/mails/MailEvent.h"

namespace orvanta {

class Folder;
class LetterListRequest;
class MailsList;
class OpenedMail;

/// The page that lists one folder's letters; its content is the folder's unique id.
/// Its static operations are the more-actions menu of any letter.
class MainMailLoader : public PageContentBaseClass {
public:
    void setUp(const SharedPage& pageData) override;

    /// The menu for a letter, to be answered by onMoreButtonSelects(). Without a main text it shows the subject.
    /// Without `onDeleted` a delete refreshes the list.
    static PopMenuContent whatTodoPopMenuContent(const SharedMail& mail, const Callback<>& onDeleted = {},
                                                 const OptionalText& mainText = {}, int backLook = PopLook::ordinary,
                                                 int entryLook = PopLook::menuEntry);
    /// Shows that menu on the first pop-up layer.
    static void selectWhatToDoWithThisEmail(const SharedMail& mail, const Callback<>& onDeleted = {});
    static void onMoreButtonSelects(const PopMenuEvent& answer);

    /// The letter view whose tabs the menu switches; the page that shows one puts it here.
    static inline Weak<OpenedMail> mailBoxMC;

protected:
    void init() override;

private:
    void startToLoad();
    void addMails();
    void noInternetConnection();
    void onErrorActSelected(const PopMenuEvent& answer);
    void singleMailSelects(const MailEvent& event);
    void showHint(const QString& text);
    /// False for a letter that cannot be opened.
    bool openLetter(const SharedMail& mail);
    void refreshTheMailList();

    static void whatTodo(const QString& id);
    static void deleteCurrentMail();
    static void showTab(bool notes);
    static void currentMailIsDeleted();
    static void refreshNeeded();
    static void RefreshThePage();

    /// The list page that was built last, and its folder, which outlasts it.
    static inline Weak<MainMailLoader> ME;
    static inline std::shared_ptr<Folder> cashedFolder;
    /// The letter of the last event or menu.
    static inline SharedMail currentEmail;
    static inline Callback<> customOnDeleteFunction;
    /// Whether the next first page may be a stored one.
    static inline bool useOldDatas = true;

    SharedPage myPageData_;
    /// Null for a folder of an unknown kind.
    std::shared_ptr<LetterListRequest> request_;
    /// The page to ask for next.
    quint32 mailIndex_ = 0;
    bool dontSendReadFlag_ = false;
    MailsList* list_ = nullptr;
    Clip* hint_ = nullptr;
    Clip* preLoader_ = nullptr;
    /// Only a list that does not fill the page has a letter view beside it.
    std::shared_ptr<OpenedMail> view_;
};

} // namespace orvanta
