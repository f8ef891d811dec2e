#pragma once

#include "service/webService/types/LetterDetailModel.h"

namespace orvanta {

class NewMailPage;
class SubmitLetterRequest;

/// Saves the compose view's letter as a draft, or sends it.
///
/// One letter is on its way at a time, from any view: until the server has answered, saving and sending again do
/// nothing, so a second tap never sends a letter twice. What follows a success (the notes written on the page, the
/// result, forgetting the kept letter) happens also when the view has been left meanwhile.
class LetterSubmission {
public:
    explicit LetterSubmission(NewMailPage& view) : view_(view) {}

    void saveMyLetter();
    void saveAndSendLetter();

    /// While a save or a send waits for the server.
    static bool isUnderWay() { return underWay_; }

private:
    using Letter = std::shared_ptr<LetterDetailModel>;

    /// Brings the letter up to date for the server; false when the body refused.
    bool exportBody(const Letter& letter);
    void submit(const std::shared_ptr<SubmitLetterRequest>& request, bool sending);

    static inline bool underWay_ = false;

    NewMailPage& view_;
    std::shared_ptr<SubmitLetterRequest> service_mailSaver;
    std::shared_ptr<SubmitLetterRequest> service_mailSender;
};

} // namespace orvanta
