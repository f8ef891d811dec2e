#pragma once

#include "platform/values/Value.h"

namespace orvanta {

/// An item of a calendar. It covers the time from `begin` to `end`, both included.
struct CalenderContent {
    /// Only carried.
    Value id;
    QString title;
    QDateTime begin;
    QDateTime end;
    /// 0xRRGGBB.
    quint32 color = 0;
};

struct CalenderContents {
    void addContent(const Value& id, const QString& title, const QDateTime& begin, const QDateTime& end,
                    quint32 color = 0)
    {
        contents.push_back({id, title, begin, end, color});
    }

    std::vector<CalenderContent> contents;
};

} // namespace orvanta
