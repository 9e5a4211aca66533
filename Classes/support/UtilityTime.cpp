/*
 * Turns a number of seconds into the texts that timers and ages show. Most of the formats take
 * their parts from one split into days, hours, minutes and seconds; the clock format and the
 * "left" format divide for themselves, since they let their largest unit grow. Zero and negative
 * input is settled before any part is written, so no minus sign appears.
 */
#include <fmt/format.h>

#include "support/Utility.h"

namespace {
constexpr int kDay = 86400;
constexpr int kHour = 3600;
constexpr int kMinute = 60;
constexpr int kWeek = 7 * kDay;

struct Parts {
    int days, hours, minutes, seconds;
};

// 93784 gives 1 day, 2 hours, 3 minutes and 4 seconds; each remainder takes off the larger units
// first.
Parts split(int seconds) {
    return {seconds / kDay, seconds % kDay / kHour, seconds % kHour / kMinute, seconds % kMinute};
}

/// Days, hours and minutes, and seconds when asked; a part gets a leading blank only after the part just above it.
std::string unitsText(int seconds, bool withSeconds) {
    if (seconds <= 0) return {};
    const Parts p = split(seconds);
    std::string text;
    if (p.days > 0) text += fmt::format("{}d", p.days);
    // The blank depends on the next larger unit alone: 93600 gives "1d 2h", but 86700, with no
    // hours, gives "1d5m".
    if (p.hours > 0) text += fmt::format("{}{}h", p.days > 0 ? " " : "", p.hours);
    if (p.minutes > 0) text += fmt::format("{}{}m", p.hours > 0 ? " " : "", p.minutes);
    if (withSeconds && p.seconds > 0) text += fmt::format("{}{}s", p.minutes > 0 ? " " : "", p.seconds);
    return text;
}

std::string secondsWord(int n) { return fmt::format("{} {}", n, n == 1 ? "sec" : "secs"); }
}  // namespace

// Hours are not turned into days: 65 gives "01:05", 3661 gives "01:01:01" and 90000 gives
// "25:00:00".
std::string Utility::formatTimeInPositive(int seconds) {
    if (seconds < 0) seconds = 0;
    const int hours = seconds / kHour;
    const int minutes = seconds % kHour / kMinute;
    const int rest = seconds % kMinute;
    if (seconds < kMinute) return fmt::format("00:{:02}", rest);
    if (seconds < kHour) return fmt::format("{:02}:{:02}", minutes, rest);
    return fmt::format("{:02}:{:02}:{:02}", hours, minutes, rest);
}

std::string Utility::formatTimeDHMS(int seconds) { return unitsText(seconds, true); }

// Anything under a minute gives an empty text, as zero does.
std::string Utility::formatTimeDHM(int seconds) { return unitsText(seconds, false); }

// Shows at most two neighbouring units and drops the rest without rounding: 7199 gives "1h 59m
// ago", and 86700 gives "1d ago".
std::string Utility::formattedTime(int seconds) {
    if (seconds <= 0) return "just now";
    if (seconds >= kWeek) return "7d+ ago";
    const Parts p = split(seconds);
    std::string text;
    if (p.days > 0) {
        text = fmt::format("{}d", p.days);
        if (p.hours > 0) text += fmt::format(" {}h", p.hours);
    } else if (p.hours > 0) {
        text = fmt::format("{}h", p.hours);
        if (p.minutes > 0) text += fmt::format(" {}m", p.minutes);
    } else {
        if (p.minutes > 0) text = fmt::format("{}m", p.minutes);
        if (p.seconds > 0) text += fmt::format("{}{}s", p.minutes > 0 ? " " : "", p.seconds);
    }
    text += " ago";
    return text;
}

// Minutes take in the hours: 7325 gives "122 mins 5 secs left!". Zero and below give "0 secs
// left!".
std::string Utility::formattedTimeInMinsAndSecs(int seconds) {
    std::string text;
    if (seconds < kMinute) {
        text = secondsWord(seconds > 0 ? seconds : 0);
    } else {
        const int minutes = seconds / kMinute;
        const int rest = seconds % kMinute;
        text = fmt::format("{} {}", minutes, minutes == 1 ? "min" : "mins");
        if (rest > 0) text += fmt::format(" {}", secondsWord(rest));
    }
    text += " left!";
    return text;
}
