#pragma once

#include "platform/events/Callback.h"
#include "service/webService/types/LetterDetailModel.h"

namespace orvanta {

/// Fills a header field of the letter being written from a list that the server keeps for the position.
///
/// Each picker waits for its list, offers it, writes the choice into the letter's header and then calls back. Backing
/// out, a list that fails and a choice that the list lacks write nothing and call nobody. One picker is open at a
/// time; opening one drops the one before.
class NewMailManager {
public:
    using Letter = std::shared_ptr<LetterDetailModel>;

    static void selectEmza(const Letter& letter, const Callback<>& onDone);
    static void selectMahramanegi(const Letter& letter, const Callback<>& onDone);
    /// Its list has no back button: a drawn letter needs a template.
    static void selectDoodleThemplete(const Letter& letter, const Callback<>& onDone);
    static void selectDabirkhane(const Letter& letter, const Callback<>& onDone);
    static void selectParvande(const Letter& letter, const Callback<>& onDone);
    static void selectSender(const Letter& letter, const Callback<>& onDone);
};

} // namespace orvanta
