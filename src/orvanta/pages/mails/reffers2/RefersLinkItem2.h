#pragma once

#include "controls/displayPages/LinkItem.h"

namespace orvanta {

class LetterReferDetailModel;

/// One step of a letter's referral history, as tall as its typed or handwritten note needs.
class RefersLinkItem2 : public LinkItem {
public:
    RefersLinkItem2() : LinkItem(false, false) {}

    void setUp(const SharedLink& linkData) override;
    double height() const override { return part("background_mc").height(); }

private:
    void stretch();
    void showPeople(const LetterReferDetailModel& referral);
    void showTypedNote(const OptionalText& markup);
    void showPenNote(const QString& address);
    void grow(double growth);
};

} // namespace orvanta
