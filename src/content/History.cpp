#include "content/History.h"

#include "content/Contents.h"

namespace orvanta {

namespace {

/// How many entries a visit at this level leaves below itself.
qint64 entriesKept(qint64 level, qint64 length)
{
    if (level == -1)
        return length;
    if (level == -2)
        return length - 1;
    return std::clamp<qint64>(level < 0 ? length + level : level, 0, length);
}

} // namespace

EventDispatcher& History::changes()
{
    static EventDispatcher dispatcher;
    return dispatcher;
}

void History::pushHistory(const SharedLink& link)
{
    if (history.empty())
        reset();
    forgetSavedStack();
    history.resize(std::size_t(entriesKept(link->level, length())));
    history.push_back(link);
    changes().dispatch(Event::CHANGE);
}

void History::reset()
{
    history = {Contents::homeLink()};
    forgetSavedStack();
    changes().dispatch(Event::CHANGE);
}

AppEventContent History::lastPage()
{
    if (history.empty())
        reset();
    lastPopedHistory_ = history;
    if (!backAvailable())
        return AppEventContent(Contents::homeLink(), true);
    history.pop_back();
    changes().dispatch(Event::CHANGE);
    return AppEventContent(history.back(), true);
}

bool History::undoLastPageHisotry()
{
    if (lastPopedHistory_) {
        history = *lastPopedHistory_;
        changes().dispatch(Event::CHANGE);
    }
    return lastPopedHistory_.has_value();
}

} // namespace orvanta
