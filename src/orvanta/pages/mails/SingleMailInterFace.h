#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Clip.h"

namespace orvanta {

class InboxModel;
class TextField;

/// The template from which the pictures of a list's rows are drawn. It is never shown itself.
class SingleMailInterFace : public Clip {
public:
    /// A list narrower than the design crops the picture.
    explicit SingleMailInterFace(double listWidth) : pictureWidth_(listWidth) {}

    /// Lays out one letter.
    void setUp(const InboxModel& mail, bool selected = false);
    /// A picture of the given letter, or of the one that was laid out last.
    std::shared_ptr<Bitmap> exportBitmap(const InboxModel* mail = nullptr, bool selected = false);

    /// The letter's number or, for one that has none, its id with a label. Ready for a text field.
    static QString letterNumber(const InboxModel& mail);

    /// Rows tell when their letter was first seen; on for the sent folders.
    static inline bool showFirstViewDate = false;

protected:
    void init() override;

private:
    void showFirstView(const InboxModel& mail);
    void showSubject(const InboxModel& mail);
    void showReceiveTime(const InboxModel& mail);
    void showMarks(const InboxModel& mail);

    double pictureWidth_;
    double designedHeight_ = 0;
    double designedMarksY_ = 0;
    Clip* back_ = nullptr;
    Clip* firstView_ = nullptr;
    Clip* marks_ = nullptr;
};

} // namespace orvanta
