#pragma once

#include "content/PageContentBaseClass.h"
#include "platform/events/Clock.h"

namespace orvanta {

class DynamicLogo;
class ItemsLists;
class LoginItem;

/// The desk page: the logo, the current position, the counters, a tip and the announcements, in one column.
class MizKaar2 : public PageContentBaseClass {
public:
    void setUp(const SharedPage& pageData) override;

protected:
    void init() override;

private:
    void centreParts();
    void showPosition();
    void showCounters();
    void askAgain();
    void drawScrollExtent();
    void unLoad();

    Clip* column_ = nullptr;
    Clip* countersTitle_ = nullptr;
    Clip* countersBackground_ = nullptr;
    Clip* loader_ = nullptr;
    ItemsLists* counters_ = nullptr;
    DynamicLogo* logo_ = nullptr;
    LoginItem* position_ = nullptr;
    Clip* tip_ = nullptr;
    Clip* news_ = nullptr;
    Timer retry_;
};

} // namespace orvanta
