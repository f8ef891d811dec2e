#pragma once

#include "base/Constants.h"
#include "orvanta/pages/erja/ErjaChoices.h"
#include "platform/display/Clip.h"

namespace orvanta {

/// Whom the receiver picker searches for.
enum class PickerType { ReferReceivers = 0, LetterReceivers = 1 };

/// The strip of referral options in the receiver picker. Sends Event::CHANGE when the kind of the note has been set.
class ErjaMenu : public Clip {
public:
    /// The receivers of a letter have no confidentiality of their own, so they get no switch for it.
    void setType(PickerType type);

    // Setting these from outside changes no label and stores nothing.
    QString val_letterType = Constants::copy_type_orginal_id;
    qint32 val_LetterReferSendTypeId = 0;
    /// Null for none.
    Value val_referType;
    bool val_mahramane = false;
    /// In local time.
    std::optional<QDateTime> val_due_date;
    /// A NoteKind; the user's last choice is kept across runs.
    int val_input_area_type = NoteKind::drawn;

protected:
    void init() override;

private:
    void setNoteKind(int kind);
    void toggleConfidential();
    void showLabels();
    void showDeadline();

    void chooseDate();
    void chooseTime();
    void takeDeadline(const std::optional<QDateTime>& deadline);
    void chooseCopyType();
    void loadSendTypes();
    void chooseSendType();
    void chooseReferType();
};

} // namespace orvanta
