#pragma once

#include "platform/artwork/Artwork.h"
#include "platform/values/Value.h"
#include "support/Driver.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);
void PrintTo(const QDateTime& moment, std::ostream* out);
void PrintTo(const QColor& color, std::ostream* out);
void PrintTo(const QPointF& point, std::ostream* out);
void PrintTo(const QRectF& rect, std::ostream* out);
void PrintTo(const QSize& size, std::ostream* out);

namespace orvanta {

void PrintTo(const Value& value, std::ostream* out);

} // namespace orvanta

/// Every test runs in a process and a Sandbox of its own, and fails on a warning that it did not expect.
namespace orvanta::test {

/// A warning that contains the text must come before the test ends.
void expectWarning(const QString& text);
/// For the chatter of a library: such warnings may come or not.
void allowWarning(const QString& text);

/// Runs the steps in another process, with the same home folder, and shuts that one down properly: what follows is
/// a restart, on the date at which the earlier run ended. Call it before this process touches any store. The other
/// process runs the test from its start up to these steps, skipping former earlier runs. This one keeps handling
/// Qt events meanwhile, so that its servers answer.
void inEarlierRun(const std::function<void()>& steps);
bool isEarlierRun();
/// The same, but that process is killed outright once it has run the real time given, as a crash or a pulled plug
/// would end it; the steps may go on until then. What follows is the start after such an end.
void inKilledRun(const std::function<void()>& steps, int killAfterMs);

/// A test with the window open on an empty stage.
class StageTest : public testing::Test, public Driver {
protected:
    /// Builds the XML of a symbol's children, with the symbol's attributes if any, and puts it on the stage.
    static Clip& showArt(const QString& children, const QString& attributes = {});
};

} // namespace orvanta::test
