#pragma once
// The countdown to the next coin that the coin bars show, read from the coin clock every time: a bar keeps no count
// of its own, which would drift from the clock and show a coin late. The coin clock moves on whole seconds of the
// device's clock, so a bar reads it once just after each turn.

namespace coin_countdown {
/// Seconds to the next coin by the coin clock; -1 when the balance is full or nothing has been synced.
float secondsToNextCoin();
/// Seconds from now until just after the coin clock next turns: the delay of a bar's first reading once a second.
float untilTheClockTurns();
}  // namespace coin_countdown
