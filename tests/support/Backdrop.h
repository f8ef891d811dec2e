#pragma once

#include "content/stageManager/StageManager.h"
#include "controls/Capture.h"
#include "platform/display/Stage.h"

namespace orvanta::test {

/// Measures the window and hands its size to the stage capture, as start-up does, so that the blurred backdrop of a
/// pop-up lies where the visible stage is.
inline void measureStage()
{
    StageManager::setUp(Stage::instance());
    const QRectF design = StageManager::stageOldRect();
    const QRectF visible = StageManager::stageRect();
    Capture::setUp(Stage::instance(), design.width(), design.height(), visible.width(), visible.height());
}

} // namespace orvanta::test
