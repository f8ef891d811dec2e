#pragma once

#include "platform/display/Clip.h"

namespace orvanta {

class PopNumber;

/// The number of unread letters; follows every dashboard answer.
class UnReadLettersNumber : public Clip {
protected:
    void init() override;

private:
    void showCount();
    void show(quint32 count);

    PopNumber* badge_ = nullptr;
    std::optional<quint32> shown_;
};

} // namespace orvanta
