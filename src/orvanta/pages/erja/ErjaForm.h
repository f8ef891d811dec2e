#pragma once

#include "orvanta/pages/erja/ErjaManager.h"
#include "platform/display/Clip.h"

namespace orvanta {

/// What the two pop-up forms of a referral share: the letter's number at the top, and the height of their background.
class ErjaForm : public Clip {
public:
    double height() const override { return part("back_mc").height(); }

protected:
    /// The letter may be null.
    explicit ErjaForm(SharedMail mail) : mail_(std::move(mail)) {}

    void init() override;
    void setUpButton(const QString& name, const QString& title, int look, const Listener& onTap);

private:
    SharedMail mail_;
};

} // namespace orvanta
