#pragma once

#include "orvanta/pages/mails/MailEvent.h"
#include "orvanta/pages/remind/RemindObject.h"
#include "platform/display/Clip.h"
#include "platform/events/Clock.h"
#include "platform/values/Model.h"

namespace orvanta {

class NotifyReceiverModel;
class TextField;
class PopMenuEvent;
class ReminderEmployeePosition;

/// The reminder form: its receivers, its text, its day and its time. It adds the first receiver that the server
/// offers by itself, and calls `OnSend` once it holds a receiver and a date.
class RemindGenerator : public Clip {
public:
    /// A letter whose code is null stands for none.
    RemindGenerator(SharedMail currentMail, Callback<> OnBack, Callback<> OnSend, QString defaultText);

    /// The reminder that the form describes. It changes nothing in the form.
    RemindObject exportRecord() const;

    double height() const override { return part("back_mc").height(); }

    /// No two share a code.
    Models<NotifyReceiverModel> receivers;
    /// A local time; none until a day is chosen.
    std::optional<QDateTime> val_due_date;

protected:
    void init() override;

private:
    void unLoad();

    void loadFirstReceiver();
    void takeFirstReceiver();
    /// `group` is the heading under which the list offered the receiver.
    bool add(const std::shared_ptr<NotifyReceiverModel>& receiver, const QString& group);
    static QString groupAbove(const Models<NotifyReceiverModel>& list,
                              Models<NotifyReceiverModel>::const_iterator entry);
    void showNames();

    void search(const QString& text);
    void offerReceivers();
    void takeChoice(const PopMenuEvent& choice);
    void offerRemoval();

    void chooseDate();
    void chooseTime();
    void takeDay(const std::optional<QDateTime>& day);
    void takeTime(const QDateTime& time);
    void showDate();

    void submit();

    SharedMail mail_;
    Callback<> onBack_;
    Callback<> onSend_;
    QString defaultText_;
    TextField* input_ = nullptr;
    std::shared_ptr<ReminderEmployeePosition> searcher_;
    std::shared_ptr<ReminderEmployeePosition> firstReceiver_;
    /// The group of each receiver, by code.
    std::map<QString, QString> groups_;
    Timer firstReceiverRepeat_;
};

} // namespace orvanta
