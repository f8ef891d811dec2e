#pragma once

#include "platform/display/Clip.h"
#include "platform/values/Model.h"

namespace orvanta {

class InboxModel;
class PopButton;

/// What both search forms share: the search button with the loading animation that takes its place, the page
/// to ask for, and the search request, which is cut off when the form is hidden or leaves the screen.
///
/// The results leave the form as SearchEvents.
class SearchInput : public Clip {
public:
    static constexpr quint32 pageSize = 4;

    /// Only the first call lays the form out.
    void setUp(const QRectF& area);
    /// From the first page.
    void search();
    /// Asks for the page after the last one; does nothing while a request is under way.
    void getNextValues();
    /// Hiding the form cuts its requests off.
    void setVisible(bool visible) override;

protected:
    void init() override;

    bool isSetUp() const { return isSetUp_; }
    virtual void layOut(const QRectF& area) = 0;
    virtual bool canSearch() const { return true; }
    /// Starts the search request for that page.
    virtual void sendSearch(quint32 pageIndex) = 0;
    /// Cancels the search request and any other request of the form.
    virtual void cancelRequests() = 0;

    /// Cancels everything, and leaves the form ready for a new search.
    void cansel();
    void takeResults(const Models<InboxModel>& mails, quint32 itemCount);
    /// The no-connection message, for a request of the search or any other.
    void failed();
    /// Shows the loading animation in place of the search button, or the button again.
    void showBusy(bool busy);

private:
    void send();
    void stopSearch();

    PopButton* searchButton_ = nullptr;
    Clip* preLoader_ = nullptr;
    quint32 pageIndex_ = 0;
    bool searching_ = false;
    bool isSetUp_ = false;
};

} // namespace orvanta
