#pragma once

#include "platform/display/Clip.h"

namespace orvanta {

class TextField;

/// The form in which a letter is sent by fax: the numbers, and whether the attachments go too.
class FaxPage : public Clip {
public:
    FaxPage(QString mailTitle, QString numbers, bool sendAttachment, Callback<> onSubmit, Callback<> onBack);

    /// As typed, with Persian and Arabic-Indic digits turned to ASCII ones.
    QString number() const;
    bool sendAttachment() const;

    double height() const override { return part("back_mc").height(); }

protected:
    void init() override;

private:
    QString mailTitle_;
    QString numbers_;
    bool sendAttachment_;
    Callback<> onSubmit_;
    Callback<> onBack_;
    TextField* numbersField_ = nullptr;
    Clip* check_ = nullptr;
};

} // namespace orvanta
