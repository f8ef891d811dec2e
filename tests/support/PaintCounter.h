#pragma once

#include "support/Time.h"

#include <QEvent>
#include <QWidget>

namespace orvanta::test {

/// How often the window paints itself while that much virtual time passes.
inline int paintsDuring(QWidget& window, double milliseconds)
{
    struct Counter : QObject {
        bool eventFilter(QObject*, QEvent* event) override
        {
            count += event->type() == QEvent::Paint;
            return false;
        }
        int count = 0;
    } counter;
    window.installEventFilter(&counter);
    wait(milliseconds);
    return counter.count;
}

} // namespace orvanta::test
