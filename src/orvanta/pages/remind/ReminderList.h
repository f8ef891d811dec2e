#pragma once

#include "content/PageContentBaseClass.h"

namespace orvanta {

class WebEvent;

class AppEventContent;
class DynamicLinks;
class GetEmployeePositionReminder;
class PreLoaderQV;

/// The to-do list: the position's open reminders, then its done ones, 20 at a time as the list scrolls to its end.
class ReminderList : public PageContentBaseClass {
public:
    static constexpr qint32 pageSize = 20;

    void setUp(const SharedPage& pageData) override;

protected:
    void init() override;

private:
    void loadNextPage();
    void takePage();
    void leave(const WebEvent& failure);
    void openLetter(AppEventContent& request);
    void addReminder();

    DynamicLinks* list_ = nullptr;
    PreLoaderQV* preLoader_ = nullptr;
    std::shared_ptr<GetEmployeePositionReminder> loader_;
    qint32 nextPage_ = 0;
    bool loadsDone_ = false;
    quint32 total_ = 0;
    bool listIsSetUp_ = false;
    SharedLink letterLink_;
};

} // namespace orvanta
