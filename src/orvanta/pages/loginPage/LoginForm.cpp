/*
 * Fills three inputs with WebManager's stored user, password and address, and hands the typed
 * values to the page. Hints stand in empty fields and are laid again after each edit, check and
 * reset. Tab and Enter move through the fields, and Enter in a complete form calls the page's
 * callback.
 */
#include "orvanta/pages/loginPage/LoginForm.h"

#include "base/DeepPart.h"
#include "content/Lang.h"
#include "orvanta/pages/loginPage/InputTexts.h"
#include "platform/device/Application.h"
#include "platform/display/Stage.h"
#include "platform/events/DeviceKeys.h"
#include "service/webServiceManager/WebManager.h"
#include "text/UnicodeStatic.h"

namespace orvanta {

namespace {

bool isEmpty(const InputTexts* field)
{
    return field->text().isEmpty();
}

void showHint(InputTexts* field, const QString& hint)
{
    if (!isEmpty(field))
        return;
    // The text goes in first, because clearAfterClick() makes a hint of what is there; without
    // that call the hint would count as a typed value.
    field->setText(hint);
    field->clearAfterClick();
}

} // namespace

void LoginForm::setUp(Clip& page, Callback<> onReturn)
{
    onReturn_ = std::move(onReturn);
    user_ = &deepPart<InputTexts>(page, "user_field_mc");
    password_ = &deepPart<InputTexts>(page, "pass_field_mc");
    address_ = &deepPart<InputTexts>(page, "ip_field_mc");

    user_->setUp(false);
    user_->setText(WebManager::user());
    password_->setUp(true);
    password_->setText(WebManager::pass());
    layAddress();
    address_->setText(WebManager::ip());
    showHints();

    // An edit that leaves its field empty brings the hint back.
    for (InputTexts* field : fields())
        field->on(Event::CHANGE, this, &LoginForm::showHints);
    Application::events().on(KeyboardEvent::KEY_DOWN, this, &LoginForm::onKey);
}

QString LoginForm::user() const
{
    return user_->text();
}

QString LoginForm::password() const
{
    return password_->text();
}

QString LoginForm::address() const
{
    // A pasted address often brings blanks along, and no host has any.
    return address_->text().trimmed();
}

bool LoginForm::check()
{
    layAddress();
    // Each field is set, not just the first empty one, so a mark from an earlier check goes away
    // once its field is filled.
    for (InputTexts* field : fields())
        field->setWrong(isEmpty(field));
    showHints();
    return std::ranges::none_of(fields(), isEmpty);
}

void LoginForm::reset()
{
    // The address stays, as it names the server and not the user.
    user_->setText({});
    password_->setText({});
    showHints();
}

void LoginForm::layAddress()
{
    // The Arabic conversion is on by default and is turned off here, so that an address stays as
    // typed.
    address_->setUp(false, "default", false);
}

void LoginForm::showHints()
{
    showHint(user_, Lang::t("login_user_name"));
    showHint(password_, Lang::t("login_pass"));
    showHint(address_, UnicodeStatic::convert(Lang::t("login_ip")));
}

void LoginForm::onKey(KeyboardEvent& key)
{
    const auto all = fields();
    const auto edited = std::ranges::find_if(all, &InputTexts::isEditing);
    // The keys are heard from the whole application, so they are left alone unless one of these
    // fields is being edited.
    if (edited == all.end() || (key.keyCode != Keyboard::TAB && key.keyCode != Keyboard::ENTER))
        return;
    key.preventDefault();
    Stage::instance().clearFocus();

    // Tab goes from user to password to address and then round to user. Enter looks for the first
    // empty field from the top: pressed in the address with the password empty, it goes back to
    // the password.
    if (key.keyCode == Keyboard::TAB)
        (edited + 1 == all.end() ? all.front() : edited[1])->focusByKey();
    else if (const auto empty = std::ranges::find_if(all, isEmpty); empty != all.end())
        (*empty)->focusByKey();
    else
        onReturn_();
}

} // namespace orvanta
