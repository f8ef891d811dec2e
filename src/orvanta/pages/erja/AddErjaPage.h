#pragma once

#include "orvanta/pages/erja/ErjaForm.h"
#include "orvanta/pages/erja/ErjaMenu.h"

namespace orvanta {

class DrawPad;
class GetEmployeePositionReservedReferTextReq;
class GetReceiverContactReq;
class TextPad;

struct PickerOptions {
    /// Follows `receivers` in the list.
    SharedReceiver firstReceiver = {};
    PickerType type = PickerType::LetterReceivers;
    /// Presets for the option strip; empty and -1 keep its own.
    QString copyTypeID = {};
    int val_input_area_type = -1;
    Receivers receivers = {};
    /// Empty for the usual one.
    QString okTitle = {};
};

/// The pop-up form that collects receivers who share one note and one set of options.
///
/// Sends Event::COMPLETE for each receiver that it adds. Its operations also work on a form that is not shown.
class AddErjaPage : public ErjaForm {
public:
    /// `onClose` is called when the form is saved, emptied or left; the caller then reads `receivers`.
    AddErjaPage(SharedMail mail, Callback<> onClose, PickerOptions options = {});

    void addMoreReceivers() { search(""); }
    /// Replaces the pad, and drops what was on it.
    void showInputArea();
    /// Writes the options and the note into every receiver.
    void saveAndClose();

    Receivers receivers;

protected:
    void init() override;

private:
    void makeRequests();
    void setUpStrip();
    void unLoad();
    void wake();
    void hideTextPadUnderPopUps();

    void showNames();
    void search(const QString& text);
    void offerContacts();
    void add(const PopMenuEvent& choice);
    void offerRemoval();

    void loadReadyTexts();
    void offerReadyTexts();
    Bytes encodedDrawing() const;

    void confirm();
    void leaveEmpty();

    Callback<> onClose_;
    PickerOptions options_;
    std::shared_ptr<GetReceiverContactReq> contacts_;
    std::shared_ptr<GetEmployeePositionReservedReferTextReq> readyTexts_;
    ErjaMenu* strip_ = nullptr;
    /// At most one of them exists.
    Weak<DrawPad> drawPad_;
    Weak<TextPad> textPad_;
};

} // namespace orvanta
