/*
 * Keeps a link's plain name and writes it anew with the unread number whenever that number
 * changes. setUp() stores the name and setUp2() takes each later count. The last values are kept
 * per element, so an element made by a rebuild starts without any.
 */
#include "orvanta/menu/DynamicMenuElement.h"

#include "base/Constants.h"
#include "controls/TitleText.h"
#include "controls/Tones.h"
#include "platform/values/Numbers.h"
#include "service/webService/types/Folder.h"

namespace orvanta {

void DynamicMenuElement::init()
{
    LinkItem::init();
    if (!myTitle)
        throw DesignError("An entry of the drawer has no title");
    titleField_ = &myTitle->part<TextField>("text_txt");
}

void DynamicMenuElement::setUp(const SharedLink& linkData)
{
    myTitleStr_ = linkData->name;
    LinkItem::setUp(linkData);
}

void DynamicMenuElement::setUp2(const FolderCount& folderCount, bool withSound)
{
    // The first count has nothing to be compared with and stays silent; later, 5 after 4 sounds, 4
    // after 5 does not.
    if (withSound && lastCount_ && *lastCount_ < folderCount.Count)
        Tones::inboxChanges();
    lastCount_ = folderCount.Count;
    const quint32 unread = shownCount(folderCount.UnreadCount);
    // Empty at first, so even a first count of 0 is drawn.
    if (std::exchange(shownUnread_, unread) != unread)
        showUnread(unread);
}

void DynamicMenuElement::showUnread(quint32 count)
{
    TextFormat format = titleField_->defaultTextFormat();
    // Set before the text, which is then written in this format: bold "Name (3)", or plain "Name"
    // at 0.
    format.bold = count != 0;
    titleField_->setDefaultTextFormat(format);
    const bool showsNumber = count != 0 || Constants::debug_show_0_on_boxes;
    myTitle->setUp(showsNumber ? myTitleStr_ + " (" + QString::number(count) + ')' : myTitleStr_);
}

} // namespace orvanta
