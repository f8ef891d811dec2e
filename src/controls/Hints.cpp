/*
 * Opens the standard dialogs on PopMenu2 and keeps the words of messages from being lost when
 * dialogs replace each other. The openers call giveWay() before PopMenu2::popUp(), which saves the
 * words of a message still unread; show() then merges those words into its own message, while
 * layerClosed() shows them again after a close. The dialog number that popUp() raises identifies
 * what is on the layer, so it is read only after popUp() has run. The message, the unread words
 * and the listener's owner are shared by all callers.
 */
#include "controls/Hints.h"

#include "content/Lang.h"
#include "controls/PopMenu2.h"
#include "platform/artwork/Artwork.h"
#include "platform/events/Clock.h"

namespace orvanta {

namespace {

struct Message {
    Hints::DialogId dialog = 0;
    std::vector<Hints::Told> told;
    QDateTime openedAt;
};

/// The message opened last.
Message message;
/// The words of messages that gave way to another dialog before they could be read, oldest first.
std::vector<Hints::Told> unread;
/// Owns the listener to the layer.
Object layerWatch;

bool messageShows()
{
    return !message.told.empty() && Hints::isShown(message.dialog);
}

/// Before another dialog takes the place of whatever shows: a message not yet read is kept for later.
void giveWay()
{
    // A message replaced after 2,000 ms is kept, one replaced after exactly 3,000 ms is not. The
    // copied words keep the number of the dialog that first showed them.
    if (messageShows() && message.openedAt.msecsTo(Clock::now()) < Hints::readingMs)
        std::ranges::copy(message.told, std::back_inserter(unread));
}

void showMessage(std::vector<Hints::Told> told, bool canselable, qint64 delyTime);

/// Once the layer is free, the words that were not read come back.
void layerClosed()
{
    if (!PopMenu2::isOpen() && !unread.empty())
        showMessage(std::exchange(unread, {}), true, -1);
}

void showMessage(std::vector<Hints::Told> told, bool canselable, qint64 delyTime)
{
    QStringList lines;
    for (const Hints::Told& words : told)
        lines << words.text;
    PopMenuContent content{.mainTXT = lines.join(u'\n')};
    if (canselable)
        content.buttonList = {Lang::t("back")};
    PopMenu2::popUp({}, {}, content, delyTime == -1 ? Hints::showTimer : delyTime);
    // Words carried over keep their first number, new ones take this dialog's. If dialog 5 gives
    // way unread to wait 6, the next message opens as 7, with the old words marked 5 and its own
    // marked 7.
    for (Hints::Told& words : told) {
        if (words.dialog == 0)
            words.dialog = PopMenu2::dialogsOpened();
    }
    message = {PopMenu2::dialogsOpened(), std::move(told), Clock::now()};
    // popDispatcher() needs the instance. Taking the listener off first keeps it registered once,
    // however many messages are shown.
    if (PopMenu2::ME2) {
        PopMenu2::popDispatcher().off(PopMenuEvent::POP_CLOSED, &layerWatch);
        PopMenu2::popDispatcher().on(PopMenuEvent::POP_CLOSED, &layerWatch, &layerClosed);
    }
}

} // namespace

void Hints::ask(const QString& title, const QString& question, const Callback<>& onDone)
{
    const PopEntries buttons{PopButtonData{.title = Lang::t("yes"), .singleLine = true},
                             PopButtonData{.title = Lang::t("no"), .singleLine = true}};
    const auto onAnswer = [onDone](const PopMenuEvent& answer) {
        if (answer.buttonTitle == Lang::t("yes"))
            onDone();
    };
    // Must come before popUp(): that raises the dialog number, after which messageShows() is false
    // and the words would not be saved.
    giveWay();
    PopMenu2::popUp(title, {}, {.mainTXT = question, .buttonList = buttons}, 0, {wholeRun(), onAnswer});
}

void Hints::show(const QString& str, bool canselable, qint64 delyTime)
{
    giveWay();
    // Words still waiting come first: if A opened a second ago, showing B gives one dialog with A
    // above B, and its time starts anew.
    std::vector<Told> told = std::exchange(unread, {});
    told.push_back({.text = str});
    showMessage(std::move(told), canselable, delyTime);
}

void Hints::tell(const QString& str)
{
    if (isOpen() && !messageShows())
        unread.push_back({.text = str});
    else
        show(str);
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
    giveWay();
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

    // Holds copies, since the answer comes after selector() has returned. The back button calls
    // neither callback.
    const auto onAnswer = [=](const PopMenuEvent& answer) {
        if (answer.buttonTitle == search)
            onSearchButton(answer.field[search].toText());
        else if (answer.buttonTitle != back)
            onButtonSelected(answer);
    };
    giveWay();
    PopMenu2::popUp(title, {}, content, 0, {wholeRun(), onAnswer});
}

void Hints::hide()
{
    if (!messageShows())
        PopMenu2::close();
}

void Hints::hideAll()
{
    // Cleared first, or the close could bring the unread words straight back through
    // layerClosed().
    unread.clear();
    PopMenu2::close();
}

void Hints::hideIfShown(DialogId dialog)
{
    // Goes through hide(), so the number of a message closes nothing.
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

std::vector<Hints::Told> Hints::told(DialogId dialog)
{
    return dialog == message.dialog ? message.told : std::vector<Told>{};
}

PopButtonData Hints::backButtonInvisible()
{
    return {.title = Lang::t("back"), .buttonFrame = PopLook::back, .selectable = false};
}

} // namespace orvanta
