#pragma once

#include "orvanta/pages/erja/ErjaForm.h"

namespace orvanta {

class PopMenuEvent;

struct SummaryActions {
    Listener send = {};
    Listener moveAndSend = {};
    Listener back = {};
    Listener add = {};
};

/// The pop-up form that sums a referral up. Sends Event::CHANGE after each removal.
class ErjaPage : public ErjaForm {
public:
    /// The form edits the list in place, so the list must outlive it.
    ErjaPage(SharedMail mail, SummaryActions actions, Receivers& receivers)
        : ErjaForm(std::move(mail)), receivers(receivers), actions_(std::move(actions))
    {
    }

    /// Also works on a form that is not shown.
    void removeAnOtherRecievr();

    Receivers& receivers;

protected:
    void init() override;

private:
    void remove(const PopMenuEvent& choice);
    void fillList();

    SummaryActions actions_;
};

} // namespace orvanta
