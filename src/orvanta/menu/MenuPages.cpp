/*
 * Fills the drawer's entries with the session's folders and registers the pages that they open.
 * linkFolders() clones the declared entries, and fillEntry() then chooses by the entry's id which
 * shared folder lists to append and whether the entry itself opens a whole box. A folder's link
 * and its page share the id that WebManager::generateUniceID() makes from the folder.
 */
#include "orvanta/menu/MenuPages.h"

#include "base/Constants.h"
#include "content/Contents.h"
#include "service/webServiceManager/WebManager.h"

namespace orvanta {

namespace {

void createPageFor(const QString& pageId, const Folder& folder, const QString& title)
{
    const SharedPage page = Contents::getPage(Constants::link_global_mails);
    page->id = pageId;
    page->content = WebManager::generateUniceID(folder);
    page->title = title;
    Contents::addSinglePageData(page);
}

SharedLink createLinkForThis(const Folder& folder)
{
    auto link = std::make_shared<LinkData>(WebManager::generateUniceID(folder));
    link->name = folder.Name.value_or("");
    return link;
}

// A Folder with only its type and employee flag set stands for the whole box. Its page takes the
// entry's own id, so the entry itself leads there.
void addWholeBox(const LinkData& entry, const QString& type, bool isEmployeeFolder = true)
{
    Folder box;
    box.Type = type;
    box.isEmployeeFolder = isEmployeeFolder;
    createPageFor(entry.id, box, entry.name);
}

void addFolders(LinkData& entry, const ListRequest<Folder>& list)
{
    for (const auto& folder : list.data) {
        const SharedLink& link = entry.subLinks.emplace_back(createLinkForThis(*folder));
        createPageFor(link->id, *folder, entry.name + Constants::adressDivider + link->name);
    }
}

void fillEntry(LinkData& entry)
{
    // An entry whose id matches no branch below ends up without sub-links.
    entry.subLinks.clear();
    if (entry.id == Constants::link_kartabl) {
        addWholeBox(entry, Constants::folder_Kartabl);
        addFolders(entry, *WebManager::data_folders_kartabl);
        addFolders(entry, *WebManager::data_employeeFolders_kartabl);
    } else if (entry.id == Constants::link_ersalshodeHa) {
        addWholeBox(entry, Constants::folder_SentInbox);
        addFolders(entry, *WebManager::data_folders_sentBox);
        addFolders(entry, *WebManager::data_employeeFolders_sentBox);
    } else if (entry.id == Constants::link_pishnevis) {
        addWholeBox(entry, Constants::folder_Draft);
        addFolders(entry, *WebManager::data_employeeFolders_draft);
    } else if (entry.id == Constants::link_Allbaygani) {
        // The server lists no archives as a whole, so the entry opens the first.
        addFolders(entry, *WebManager::data_allArchive);
        if (!entry.subLinks.empty())
            entry.id = entry.subLinks.front()->id;
    } else if (entry.id == Constants::link_Personalbaygani) {
        entry.id = "";
        addFolders(entry, *WebManager::data_personalArchive);
        if (!entry.subLinks.empty())
            addWholeBox(entry, Constants::link_Personalbaygani, false);
    }
}

} // namespace

Links linkFolders(const Links& declaredEntries)
{
    // fillEntry() changes ids as well as sub-links, and recognises entries by their declared ids.
    // Filling the declared entries themselves would keep a later run from recognising an archive
    // entry whose id was replaced.
    Links entries = cloneLinks(declaredEntries);
    for (const SharedLink& entry : entries)
        fillEntry(*entry);
    return entries;
}

} // namespace orvanta
