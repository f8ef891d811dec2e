#pragma once

#include "platform/display/Clip.h"

namespace orvanta {

class InboxModel;

/// The template from which the pictures of a list's rows are drawn.
class SingleMailInterFace : public Clip {
public:
    /// The letter's number or, for one that has none, its id with a label. Ready for a text field.
    static QString letterNumber(const InboxModel& mail);

    /// Rows tell when their letter was first seen; on for the sent folders.
    static inline bool showFirstViewDate = false;
};

} // namespace orvanta
