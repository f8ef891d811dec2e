#pragma once

#include <functional>
#include <vector>

namespace orvanta::bench {

/// The time that one call takes, over as many calls as a steady figure needs.
double millisecondsPerCall(const std::function<void()>& work);
/// The time of a single call.
double millisecondsOf(const std::function<void()>& work);
/// The longest frame of the action and of the second after it. A frame ends with each picture that the window paints,
/// and with each tick. The time that a frame waits for an answer is the server's, and left out; handling the answer is
/// the client's, and counted.
double slowestFrameAfter(const std::function<void()>& action);
/// 0.5 is the median.
double percentile(std::vector<double> samples, double share);

/// Prints "name value".
void report(const char* name, double value);

} // namespace orvanta::bench
