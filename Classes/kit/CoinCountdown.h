#pragma once
// The countdown to the next coin that the coin bars show, read from the coin clock every time: a bar keeps no count
// of its own, which would drift from the clock and show a coin late. The coin clock moves on whole seconds of the
// device's clock, so a bar reads it once just after each turn.

namespace coin_countdown {
/// Seconds to the next coin by the coin clock; -1 when the balance is full or nothing has been synced.
float secondsToNextCoin();
/// Seconds from now until just after the coin clock next turns: the delay of a bar's first reading once a second.
float untilTheClockTurns();

/// Shows a bar's countdown now, then once a second, each time just after the coin clock has turned: `tick` reads the
/// clock at once and `align` runs when the clock next turns. The bar's own `startCountdown` calls this.
template <class Bar>
void start(Bar& bar, void (Bar::*tick)(float), void (Bar::*align)(float)) {
    (bar.*tick)(0);
    bar.unschedule(tick);
    bar.scheduleOnce(align, untilTheClockTurns());
}

/// The bar's first reading after the turn; from then on `tick` once a second while `seconds` (the reading `tick`
/// keeps) shows a coin to come. The bar's own `alignCountdown` calls this.
template <class Bar>
void align(Bar& bar, void (Bar::*tick)(float), const float& seconds) {
    (bar.*tick)(0);
    if (seconds != -1) bar.schedule(tick, 1);
}
}  // namespace coin_countdown
