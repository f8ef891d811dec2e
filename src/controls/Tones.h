#pragma once

namespace orvanta {

/// The short tones of the page "sounds", and the moments at which the interface could play one.
class Tones {
public:
    static constexpr int baseId = 1000;

    /// Counted from 0; a number without a tone plays nothing.
    static void playTone(int toneId);

    /// The interface is silent at all of these moments.
    static void pop1Tone() {}
    static void pop2Tone() {}
    static void popNumber() {}
    static void inboxChanges();
};

} // namespace orvanta
