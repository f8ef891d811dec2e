#include "controls/Hints.h"

#include "content/Lang.h"
#include "controls/PopMenu2.h"
#include "platform/artwork/Artwork.h"

namespace orvanta {

void Hints::ask(const QString& title, const QString& question, const Callback<>& onDone)
{
    const PopEntries buttons{PopButtonData{.title = Lang::t("yes"), .singleLine = true},
                             PopButtonData{.title = Lang::t("no"), .singleLine = true}};
    const auto onAnswer = [onDone](const PopMenuEvent& answer) {
        if (answer.buttonTitle == Lang::t("yes"))
            onDone();
    };
    PopMenu2::popUp(title, {}, {.mainTXT = question, .buttonList = buttons}, 0, {wholeRun(), onAnswer});
}

void Hints::show(const QString& str, bool canselable, qint64 delyTime)
{
    PopMenuContent content{.mainTXT = str};
    if (canselable)
        content.buttonList = {Lang::t("back")};
    PopMenu2::popUp({}, {}, content, delyTime == -1 ? showTimer : delyTime);
}

void Hints::noInternet()
{
    show(Lang::t("no_internet"));
}

void Hints::logAgain()
{
    show(Lang::t("please_login_again"));
}

Hints::DialogId Hints::pleaseWait(const PopAnswer& onClosed)
{
    PopMenuContent content{.mainTXT = Lang::t("please_wait"), .displayObject = makeSymbol("PleaseWaitAnimation")};
    if (onClosed)
        content.buttonList = {Lang::t("back")};
    PopMenu2::popUp({}, {}, content, onClosed ? 0 : pleaseWaitTimer, onClosed);
    return PopMenu2::dialogsOpened();
}

void Hints::selector(const QString& title, const QString& text, const PopEntries& buttonsList,
                     const PopAnswer& onButtonSelected, const Callback<void(const QString&)>& onSearchButton,
                     bool haveBackButton)
{
    const QString search = Lang::t("search");
    const QString back = Lang::t("back");

    PopMenuContent content{.mainTXT = text,
                           .buttonsInterface = {PopLook::ordinary, PopLook::ordinary, PopLook::choice}};
    if (onSearchButton) {
        content.fieldDatas.emplace().addField(search);
        content.fieldDatas->entries.back().returnChooses = search;
        content.buttonList.emplace_back(PopButtonData{.title = search, .buttonFrame = PopLook::search});
    }
    if (haveBackButton)
        content.buttonList.emplace_back(PopButtonData{.title = back, .buttonFrame = PopLook::back});
    content.buttonList.insert(content.buttonList.end(), buttonsList.begin(), buttonsList.end());

    const auto onAnswer = [=](const PopMenuEvent& answer) {
        if (answer.buttonTitle == search)
            onSearchButton(answer.field[search].toText());
        else if (answer.buttonTitle != back)
            onButtonSelected(answer);
    };
    PopMenu2::popUp(title, {}, content, 0, {wholeRun(), onAnswer});
}

void Hints::hide()
{
    PopMenu2::close();
}

void Hints::hideIfShown(DialogId dialog)
{
    if (isShown(dialog))
        hide();
}

bool Hints::isShown(DialogId dialog)
{
    return isOpen() && dialog == PopMenu2::dialogsOpened();
}

bool Hints::isOpen()
{
    return PopMenu2::isOpen();
}

PopButtonData Hints::backButtonInvisible()
{
    return {.title = Lang::t("back"), .buttonFrame = PopLook::back, .selectable = false};
}

} // namespace orvanta
