/*
 * Defines the requests that refer, delete, flag, fax and archive letters, and those that fetch
 * reply receivers and archives. A caller constructs one and then calls load(), which puts its
 * arguments together with withSession() and passes them to loadParams(). Requests that act on a
 * letter use Policy::Live by default or without choice, while the fetching ones default to
 * Policy::Fallback.
 */
#pragma once

#include "service/webService/types/ActionModels.h"
#include "service/webService/types/LetterReceiverModel.h"
#include "service/webService/webCallers/Requests.h"

/// What can be done to a letter in a folder.
namespace orvanta {

class SendLetterReferReq : public ChangesLetters<WebServiceCaller> {
public:
    // The caller may choose another policy, but the effect is fixed.
    explicit SendLetterReferReq(Policy policy = Policy::Live)
        : ChangesLetters("SendLetterReferReq", "SendLetterRefer", policy, {}, Effect::changes)
    {
    }
    /// Leaders are left out.
    void load(const QStringList& letterCodes, const Models<LetterReceiverModel>& receivers, bool stayInInbox,
              bool followup = false);
};

/// Those that a reply goes to.
class GeLetterReferReplyReceiver : public ListRequest<LetterReceiverModel> {
public:
    explicit GeLetterReferReplyReceiver(Policy policy = Policy::Fallback)
        : ListRequest("GeLetterReferReplyReceiver", "GeLetterReferReplyReceiver", policy)
    {
    }
    // The arguments to withSession() go by position, here and in the other load() methods, so
    // their order must not change.
    void load(const OptionalText& letterCode, bool replyToAll) { loadParams(withSession(letterCode, replyToAll)); }
};

class DeleteLetterReferReq : public ChangesLetters<WebServiceCaller> {
public:
    explicit DeleteLetterReferReq(Policy policy = Policy::Live)
        : ChangesLetters("DeleteLetterReferReq", "DeleteLetterRefer", policy, {}, Effect::changes)
    {
    }
    void load(const OptionalText& folderCode, const OptionalText& letterCode)
    {
        // The one letter code is wrapped in a list, while the folder code goes as a single value.
        loadParams(withSession(folderCode, List{letterCode}));
    }
};

/// Sets or clears the follow-up flag.
class SetLetterReferFlag : public ChangesLetters<WebServiceCaller> {
public:
    // Declares Effect::sets, where the other acting requests here declare Effect::changes.
    SetLetterReferFlag() : ChangesLetters("SetLetterReferFlag", "SetLetterReferFlag", Policy::Live, {}, Effect::sets) {}
    void load(const OptionalText& letterCode, bool setFlag = true) { loadParams(withSession(letterCode, setFlag)); }
};

// Built directly on WebServiceCaller and not on ChangesLetters, unlike the other requests here
// that act on a letter.
class SendLetterReferAsFax : public WebServiceCaller {
public:
    SendLetterReferAsFax()
        : WebServiceCaller("SendLetterReferAsFax", "SendLetterReferAsFax", Policy::Live, {}, Effect::changes)
    {
    }
    void load(const OptionalText& letterCode, bool sendAttachment, const QString& number)
    {
        loadParams(withSession(letterCode, sendAttachment, number));
    }
};

class GetArchiveListReq : public ListRequest<ArchiveModel> {
public:
    explicit GetArchiveListReq(Policy policy = Policy::Fallback)
        : ListRequest("GetArchiveListReq", "GetArchiveList", policy)
    {
    }
    // A plain load() asks with accessForArchive set to true.
    void load(bool accessForArchive = true) { loadParams(withSession(accessForArchive)); }
};

class GetPersonalArchive : public ListRequest<ArchiveModel> {
public:
    explicit GetPersonalArchive(Policy policy = Policy::Fallback)
        : ListRequest("GetPersonalArchive", "GetPersonalArchive", policy)
    {
    }
    // Takes no choice of access, unlike GetArchiveListReq; nothing but the session goes along.
    void load() { loadParams(withSession()); }
};

/// With `move` the letter also leaves its folder.
class ArchiveLetterReferReq : public ChangesLetters<WebServiceCaller> {
public:
    ArchiveLetterReferReq()
        : ChangesLetters("ArchiveLetterReferReq", "ArchiveLetterRefer", Policy::Live, {}, Effect::changes)
    {
    }
    void load(quint32 archiveId, const OptionalText& letterCode, bool move)
    {
        // The archive comes first and then a list with the one letter. archiveId is unsigned, so a
        // -1 passed in would arrive as 4294967295.
        loadParams(withSession(archiveId, List{letterCode}, move));
    }
};

/// With `move` the letter also leaves its folder.
class PersonalArchiveLetterRefer : public ChangesLetters<WebServiceCaller> {
public:
    PersonalArchiveLetterRefer()
        : ChangesLetters("PersonalArchiveLetterRefer", "PersonalArchiveLetterRefer", Policy::Live, {}, Effect::changes)
    {
    }
    void load(quint32 personalArchiveId, const OptionalText& letterCode, bool move)
    {
        // Same order as in ArchiveLetterReferReq, but the number is that of a personal archive;
        // both are quint32, so the compiler does not notice a mix-up.
        loadParams(withSession(personalArchiveId, List{letterCode}, move));
    }
};

} // namespace orvanta
