#pragma once

#include "platform/events/EventDispatcher.h"

#include <QRectF>

namespace orvanta {

class Stage;

class StageManagerEvent : public Event {
public:
    /// Before any size changes; carries the old visible area.
    static constexpr EventType STAGE_RESIZING = "STAGE_RESIZING";
    /// After the anchored clips have moved; carries the new visible area.
    static constexpr EventType STAGE_RESIZED = "STAGE_RESIZED";

    StageManagerEvent(EventType type, const QRectF& stageRectangle) : Event(type), stageRectangle(stageRectangle) {}

    QRectF stageRectangle;
};

class StageEventDispatcher : public EventDispatcher {};

/// Measures how far the screen reaches beyond the design area, and keeps named clips at their distance to its edges.
/// All rectangles are in design units, and empty before setUp().
class StageManager {
public:
    static StageEventDispatcher& eventDispatcher();

    /// Measures at once, again on the next turn, and then whenever the screen's size changes.
    /// A debug size of which neither side is 0 stands in for the screen's.
    static void setUp(Stage& stage, double debugWidth = 0, double debugHeight = 0, bool listenToStageRotation = true);
    static void deactiveRotationListening();

    /// The visible size, at the origin.
    static QRectF stageRect();
    /// What is visible, in stage coordinates.
    static QRectF stageVisibleArea();
    /// The design size, at the origin.
    static QRectF stageOldRect();
    /// The visible size less the design size, at the origin.
    static QRectF stageDelta();

    /// Anchors every clip of that name: -1 to the left or top edge, 1 to the right or bottom, 0 to the centre.
    /// A resize flag stretches the clip with the visible size.
    static void add(const QString& itemName, int xPosition = 0, int yPosition = 0, bool resizeByX = false,
                    bool resizeByY = false);
    /// Between these two, add() only records its rule, so that the tree is searched once for all.
    static void lock();
    static void unLock();
};

} // namespace orvanta
