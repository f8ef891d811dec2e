#pragma once

#include "platform/display/Clip.h"

namespace orvanta {

class InputTexts;

/// The three fields of the sign-in page, with their hints, their check and the keys that lead through them.
class LoginForm : public Object {
public:
    /// Fills the page's fields with the stored values. `onReturn` is called for the return key in a complete form.
    void setUp(Clip& page, Callback<> onReturn);

    QString user() const;
    QString password() const;
    QString address() const;

    /// Marks the empty fields; true when there is none.
    bool check();
    /// Empties the user name and the password.
    void reset();

private:
    std::array<InputTexts*, 3> fields() const { return {user_, password_, address_}; }
    void layAddress();
    void showHints();
    void onKey(KeyboardEvent& key);

    InputTexts* user_ = nullptr;
    InputTexts* password_ = nullptr;
    InputTexts* address_ = nullptr;
    Callback<> onReturn_;
};

} // namespace orvanta
