#pragma once

#include "orvanta/pages/search/SearchInput.h"

#include <QDateTime>

namespace orvanta {

class AdvancedSearchInbox;
class AdvancedSearchModel;
class GetAllSecretariatToSecretariatFormatReq;
class GetLetterSenderContactReq;
class GetReferReceiverContactReq;
class NewMailField;
class PopMenuEvent;
class WebEvent;

/// The search field by field: subject, letter number, tracking number, sender, first receiver, secretariat format,
/// letter type and a range of letter dates.
///
/// A row that is picked from a list, or a date, is cleared by a tap while it is set.
class FullSearchInput : public SearchInput {
public:
    FullSearchInput();

    /// The criteria of the form made last; every form starts without any.
    static inline std::shared_ptr<AdvancedSearchModel> criteria;

protected:
    void init() override;
    void layOut(const QRectF& area) override;
    void sendSearch(quint32 pageIndex) override;
    void cancelRequests() override;

private:
    /// The rows whose values come from a server's list.
    enum class List { Senders, Receivers, Formats };

    void tapList(List list);
    void loadList(const QString& searchText);
    void offerList();
    void takeChoice(const PopMenuEvent& choice);
    void tapLetterType();
    void tapDate(bool from);
    void takeDate(const std::optional<QDateTime>& day);
    void dateFailed(const WebEvent& failure);
    void showCriteria();
    void showDates();
    NewMailField& rowOf(List list) const;

    NewMailField* subject_ = nullptr;
    NewMailField* sender_ = nullptr;
    NewMailField* receiver_ = nullptr;
    NewMailField* letterNumber_ = nullptr;
    NewMailField* trackingNumber_ = nullptr;
    NewMailField* dateFrom_ = nullptr;
    NewMailField* dateTo_ = nullptr;
    NewMailField* letterType_ = nullptr;
    NewMailField* format_ = nullptr;
    /// The drop-down marks of sender, receiver, letter type and format.
    std::vector<Clip*> marks_;

    List shownList_ = List::Senders;
    bool choosingFrom_ = true;
    quint64 waitDialog_ = 0;

    std::shared_ptr<AdvancedSearchInbox> search_;
    std::shared_ptr<GetLetterSenderContactReq> senders_;
    std::shared_ptr<GetReferReceiverContactReq> receivers_;
    std::shared_ptr<GetAllSecretariatToSecretariatFormatReq> formats_;
};

} // namespace orvanta
