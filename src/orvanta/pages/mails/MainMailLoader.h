#pragma once

#include "content/PageContentBaseClass.h"
#include "controls/popForm/PopMenuContent.h"
#include "controls/popForm/PopMenuEvent.h"
#include "orvanta/pages/mails/MailEvent.h"
#include "platform/events/Clock.h"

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

    /// A letter has left or entered a folder, so no list stored until now is shown without asking the server.
    static void lettersChanged()
    {
        useOldDatas = false;
        lastChange_ = Clock::now();
    }

    /// The letter view whose tabs the menu switches; the page that shows one puts it here.
    static inline Weak<OpenedMail> mailBoxMC;

protected:
    void init() override;

private:
    /// Whether the next first page may be a stored one.
    static inline bool useOldDatas = true;
    static inline std::optional<QDateTime> lastChange_;
};

} // namespace orvanta
