#pragma once

#include "content/Contents.h"
#include "content/PageContentBaseClass.h"
#include "content/PageControllEvent.h"
#include "platform/artwork/Classes.h"

/// Pages and top bars that only note what the shell does to them.
namespace orvanta::test {

template <int>
class ProbeBar : public Clip {
};

class ProbePage : public PageContentBaseClass {
public:
    /// The ids of all pages that were set up, in order.
    static inline QStringList created;

    void setUp(const SharedPage& pageData) override
    {
        data = pageData;
        created << data->id;
        on(PageControllEvent::PAGE_ANIMATION_READY, this, [this] { ++entriesEnded; });
    }

    void hold(const std::function<void()>& whenAsked)
    {
        dispatch(PageControllEvent(PageControllEvent::PREVENT_PAGE_CHANGING, {this, whenAsked}, this));
    }
    void letGo() { dispatch(PageControllEvent(PageControllEvent::LET_PAGE_CHANGE)); }

    SharedPage data;
    /// The class of each bar that it was told of.
    QStringList bars;
    int entriesEnded = 0;

protected:
    void menuIsReady(MenuEvent& event) override { bars << Classes::find(typeid(*event.menuTarget))->name; }
};

/// The pages "a" and "b" share the bar "Bar1", "c" has "Bar2", and "void" names no class at all.
inline void addProbePages()
{
    Classes::add<ProbePage>("ProbePage");
    Classes::add<ProbeBar<1>>("Bar1");
    Classes::add<ProbeBar<2>>("Bar2");
    Contents::addMoreData(R"(
        <page id="a"><type>ProbePage</type><menutype>Bar1</menutype><title>میز کار</title></page>
        <page id="b"><type>ProbePage</type><menutype>Bar1</menutype><title>کارتابل</title></page>
        <page id="c"><type>ProbePage</type><menutype>Bar2</menutype><title>نامه رسیده</title></page>
        <page id="void"><type>؟</type><menutype>noMenu</menutype><title>جستجو</title></page>)");
}

} // namespace orvanta::test
