#pragma once

#include "platform/events/Callback.h"
#include "service/webService/types/LetterDetailModel.h"

namespace orvanta {

/// Gives a new letter the position's first sender, signature, folder and secretariat format.
class NewMailManagerInstance {
public:
    using Letter = std::shared_ptr<LetterDetailModel>;

    /// Calls back once, when all four lists have answered. A list that is empty, or fails, leaves its fields as they
    /// are. A new call drops the one before, which then never calls back.
    static void getDefaultSenderEmzaParvandeDabirkhane(const Letter& letter, const Callback<>& onDone);
    /// Stops the lists that are still under way; no call back follows.
    static void cansel();
};

} // namespace orvanta
