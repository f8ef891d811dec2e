#pragma once

#include "platform/display/Clip.h"
#include "platform/values/Model.h"

namespace orvanta {

class GetLetterReferReq;
class LetterReferDetailModel;
class RefferText;

/// A letter's referral history as a table, loaded ten rows at a time; the symbol "MailReffers".
class MailReffers : public Clip {
public:
    static constexpr quint32 referPerLoad = 10;

    /// Called first.
    void setUp(const QRectF& area);
    /// Chooses the letter, and empties the table.
    void setUp2(const OptionalText& letterCode);
    /// Each showing loads from the first page; hiding stops the loading.
    void setVisible(bool visible) override;

protected:
    void init() override;

private:
    void buildList();
    void stopLoading();
    void controllDetector();
    void addRow(const LetterReferDetailModel& referral);
    void takePage();
    void pageFailed();

    OptionalText letterCode_;
    Models<LetterReferDetailModel> referrals_;
    /// How many of them have been drawn.
    std::size_t loadedRefer_ = 0;
    bool morePages_ = true;
    std::shared_ptr<GetLetterReferReq> request_;
    QRectF listArea_;
    Clip* list_ = nullptr;
    RefferText* template_ = nullptr;
    /// Stands where the next row will go.
    Clip* detector_ = nullptr;
    /// Visible exactly while a page is awaited.
    Clip* preLoader_ = nullptr;
};

} // namespace orvanta
