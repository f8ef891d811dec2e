#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Clip.h"

namespace orvanta {

class LetterReferDetailModel;
class TextField;

/// The template from which the rows of MailReffers are drawn. It is never shown itself.
class RefferText : public Clip {
public:
    /// The picture of one referral's row. The first call fixes the width.
    std::shared_ptr<Bitmap> setUp(const LetterReferDetailModel& referral, double width);

    /// Whether the referral is handwritten, and the address of its picture.
    static bool hasImage(const LetterReferDetailModel& referral);
    static QString getImage(const LetterReferDetailModel& referral);

protected:
    void init() override;

private:
    void stretchTo(double width);

    double minimumHeight_ = 0;
    bool stretched_ = false;
    Clip* back_ = nullptr;
    TextField* date_ = nullptr;
    TextField* sender_ = nullptr;
    TextField* receiver_ = nullptr;
    TextField* content_ = nullptr;
};

} // namespace orvanta
