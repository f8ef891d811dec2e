#pragma once

#include "platform/display/Clip.h"
#include "platform/values/Value.h"

namespace orvanta {

class Bitmap;

/// The hidden template that every reply note is drawn from. From the right: date, writer, text.
class YaddashtText : public Clip {
public:
    /// Stretches the template; its three columns share the growth.
    void setUp0(double width);
    /// The picture of one record of InboxModel::Response.
    std::shared_ptr<Bitmap> setUp(const Value& note);

protected:
    void init() override { setVisible(false); }
};

} // namespace orvanta
