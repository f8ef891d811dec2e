#pragma once

#include "platform/events/Event.h"

#include <QtGlobal>

namespace orvanta {

class InboxModel;

using SharedMail = std::shared_ptr<InboxModel>;

/// What the user wants done with a letter, or what a letter list has to report. Bubbles up to the page.
class MailEvent : public Event {
public:
    /// With a letter, a choice made on it; without one, a list that has received no letters at all.
    static constexpr EventType MAIL_SELECTED = "NO_MAIL_AVAILABLE";
    /// Sent on every tick while a list is held pulled down.
    static constexpr EventType REFRESH_NEEDED = "REFRESH_NEEDED";

    static constexpr quint32 action_just_show_mail = 0;
    static constexpr quint32 action_erja_this_mail = 1;
    static constexpr quint32 action_select_what_to_do = 2;
    /// "fast_" and one of these three codes is the id of the same command in the more-actions menu.
    static constexpr quint32 action_fast_archive = 3;
    static constexpr quint32 action_fast_refers = 4;
    static constexpr quint32 action_fast_signature = 5;

    explicit MailEvent(EventType type, SharedMail mail = nullptr, int index = -1,
                       quint32 action = action_just_show_mail)
        : Event(type, true), mail(std::move(mail)), index(index), action(action)
    {
    }

    SharedMail mail;
    /// The row's place in its list; -1 when no row has sent the event.
    int index;
    quint32 action;
};

} // namespace orvanta
