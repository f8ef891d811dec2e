#pragma once

#include "orvanta/pages/mails/MailEvent.h"

#include <QString>

namespace orvanta {

/// Has the server send a letter by fax, from a form on PopMenu1. The form's questions and messages open above it.
class FaxManager {
public:
    /// Opens the form, preset with the flag and the numbers.
    static void fax(const SharedMail& mail, bool sendAttachment = false, const QString& numbers = {});

private:
    static void showForm(const QString& hint);
    static void submit();
    static void sent();
    static void failed(class WebEvent& failure);
    static void close();
};

} // namespace orvanta
