#pragma once

#include "platform/events/Clock.h"
#include "platform/text/TextField.h"

namespace orvanta {

class NativeEditor;

struct InputOptions {
    /// "default", "number", "phone", "url" or "email".
    QString softKeyFormat = "default";
    /// Shapes the display copy.
    bool convertArabic = true;
    /// Typed Persian and Arabic-Indic digits become ASCII ones.
    bool correctingArabicNumbers = true;
    /// The field's text is only a hint: it is shown paler and never masked, and the value starts empty.
    bool clearAfterClicked = false;
    /// Shows the editor all the time, with no display copy.
    bool justShowNativeText = false;
    bool editableNative = true;
    /// Every keystroke reaches the field, not only the commit.
    bool controllStageChangesTo = true;
    QString ReturnLable = "default";
    /// Runs just after the return key has ended the edit.
    Callback<void(TextField&)> onDoneFunction = {};
};

/// Makes a designed field editable. The field turns invisible and keeps the value, in logical order; a display copy
/// shows it shaped, and a tap on that opens a native editor. The field keeps this object alive.
///
/// The field sends Event::CHANGE at each keystroke, and Event::CHANGE and Event::CLOSE when the edit ends. An owner
/// that sets the field's text dispatches Event::CHANGE on it.
class FarsiInputCorrection : public Object {
public:
    /// Dispatched on a designed field, these open its edit, open it with its text selected as entering a field by
    /// the keyboard does, and tear its input down.
    static constexpr EventType FOCUS_IN = "FOCUS_ON";
    static constexpr EventType FOCUS_BY_KEY = "FOCUS_BY_KEY";
    static constexpr EventType REMOVE_OLD_TEXT = "REMOVE_OLD_TEXT";
    static constexpr EventType HIDE_OTEHER_TEXTS = "hideOtherTexts";

    /// Inputs made while this is set do not shape their display copy.
    static inline bool preventConvertor = false;
    /// While this is set, a Persian value is shaped all the same.
    static inline bool detectArabic = false;

    /// Replaces the field's earlier input, if any. Off the stage, it takes effect each time the field is added.
    static std::shared_ptr<FarsiInputCorrection> setUp(TextField* textField, InputOptions options = {});
    static void clear(TextField* textField);

    FarsiInputCorrection(TextField* textField, InputOptions options);
    ~FarsiInputCorrection() override;

    /// Opens the edit, as a tap does: the caret after the text.
    void focuseOnStageText();
    /// Opens the edit with the whole text selected, so that typing replaces it, as Tab does in a desktop form.
    void focusByKey();
    bool isEditing() const { return editing_; }
    /// Removes the display copy and the editor, and shows the field again.
    void unLoad();

protected:
    void init() override;

private:
    void attach();
    void open(bool selectAll);
    void addDisplayCopy();
    void addEditor();
    void listen(EventDispatcher& source, EventType type, void (FarsiInputCorrection::*handler)());
    void followValue();
    void refreshDisplay();
    void place();
    QString typedText() const;
    void copyLive();
    void commit();
    void checkKey(const KeyboardEvent& key);

    Weak<TextField> oldTextField_;
    /// Null in native-only mode; like the editor, also while torn down.
    std::shared_ptr<TextField> newTextField_;
    std::shared_ptr<NativeEditor> editor_;
    InputOptions options_;
    /// Owns the listeners that last from attach() to unLoad().
    std::unique_ptr<Object> attachment_;
    Timer doneCall_;
    bool editing_ = false;
};

} // namespace orvanta
