#pragma once

#include "platform/display/Clip.h"
#include "platform/events/Clock.h"

namespace orvanta {

class GetReservedSubjectTextReq;
class NewMailField;
class NewMailPage;

/// The header of the letter being written: its eight rows, the receivers of the three copy types, and the strip of
/// follow-up, urgency, attachments, notes and confidentiality below them. Every control changes the view's letter or
/// the view's kept state, then redraws what it changed. While the view has no letter the controls do nothing.
class NewMailHeader {
public:
    /// Finds its parts in the view's container and wires them.
    NewMailHeader(NewMailPage& view, Clip& container);

    /// Sets the card and its rows up for a view of that width.
    void setUp(double width);
    /// Stacks the rows on their card by their present heights, then the strip; gives the y below the strip.
    double layOut();
    /// Every display step, in the order that the letter's fields depend on.
    void showAll();

    void attachAFile();
    /// Ends what runs on while the view is on the stage.
    void leave();

    // The display steps.
    void showFollowUp();
    void showSender();
    void showSignature();
    void showAttachments();
    void showNotes();
    void showFolder();
    void showSubject();
    void showSecretariat();
    void showReceivers();
    void showConfidentiality();
    void showUrgency();

private:
    struct CopyRow {
        QString copyType;
        NewMailField* row;
        Clip* add;
        Clip* remove;
    };

    void wire(EventDispatcher& control, void (NewMailHeader::*action)());
    void takeSubject();
    void offerReservedSubjects();
    void chooseReservedSubject();
    void addReceivers(const QString& copyType);
    void removeReceivers(const QString& copyType);
    void switchReceiverOptions();
    void switchSendOptions();
    void toggleFollowUp();
    void toggleUrgency();
    void openNotes();
    void chooseConfidentiality();
    void chooseSender();
    void chooseSignature();
    void chooseSecretariat();
    void chooseFolder();
    static void stepToggle(Clip& toggle, bool open);

    NewMailPage& view_;
    NewMailField* subject_;
    NewMailField* receivers_;
    NewMailField* copies_;
    NewMailField* blindCopies_;
    NewMailField* sender_;
    NewMailField* signature_;
    NewMailField* secretariat_;
    NewMailField* folder_;
    std::vector<CopyRow> copyRows_;
    /// Of the subject, sender, signature, secretariat format and folder, in that order.
    std::vector<Clip*> drops_;
    Clip* receiverOptions_;
    Clip* sendOptions_;
    Clip* back_;
    Clip* strip_;
    Clip* flag_;
    Clip* urgent_;
    Clip* attachments_;
    Clip* notes_;
    Clip* secret_;

    std::shared_ptr<GetReservedSubjectTextReq> service_mozuLoader;
    Timer attachIntervalInterfaceID;
};

} // namespace orvanta
