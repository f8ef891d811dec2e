#pragma once

#include "orvanta/pages/mails/MailEvent.h"
#include "platform/display/Clip.h"
#include "platform/values/Model.h"

namespace orvanta {

/// A scrolling list of letters that its owner hands over page by page; the symbol "MailsList".
///
/// The rows' MailEvents pass through it. It sends MAIL_SELECTED without a letter when it has received none at all, and
/// REFRESH_NEEDED while it is pulled down.
class MailsList : public Clip {
public:
    /// Switches the pull refresh, and the sliding of the rows that are built from now on.
    void setUp(bool activateRefresh = true, bool activeSlideOptions = true);
    /// Empties the list and gives it this size.
    void reset(double width = 0, double height = 0);
    /// Appends a page. `askMore` is called once, when the end comes into view and the total promises more.
    void addMailList(const Models<InboxModel>& mails, quint32 total, const Callback<>& askMore = {});

protected:
    void init() override;
};

} // namespace orvanta
