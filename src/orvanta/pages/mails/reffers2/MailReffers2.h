#pragma once

#include "platform/display/Clip.h"
#include "platform/values/Value.h"

namespace orvanta {

class AppEventContent;
class DynamicLinks;
class GetLetterReferReq;

/// The referral history tab. Each showing starts from the first page; hiding cancels and empties it.
class MailReffers2 : public Clip {
public:
    static constexpr quint32 referPerLoad = 100;

    void setUp(const QRectF& area);
    void setUp2(const OptionalText& letterCode) { letterCode_ = letterCode; }
    void setVisible(bool visible) override;

protected:
    void init() override;

private:
    void loadNextPage();
    void takePage();
    void showPenNote(AppEventContent& tap);

    OptionalText letterCode_;
    quint32 loadedRefer_ = 0;
    std::shared_ptr<GetLetterReferReq> refferLoader_;
    DynamicLinks* list_ = nullptr;
    std::shared_ptr<Clip> preLoader_;
};

} // namespace orvanta
