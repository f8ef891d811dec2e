#pragma once

#include "platform/display/Clip.h"
#include "service/webService/types/InboxModel.h"

namespace orvanta {

class BodyDisplay;

/// The content tab of the opened letter: who sent it and when, above its body.
class MailContents : public Clip {
public:
    void setUp(const QRectF& area);
    void setUp2(const std::shared_ptr<InboxModel>& mail);
    void setVisible(bool visible) override;

protected:
    void init() override;

private:
    BodyDisplay* body_ = nullptr;
};

} // namespace orvanta
