/*
 * Cuts a text into prefix, middle and suffix, then either puts a new number in the middle or reads
 * the one there. Both directions share the same cut, so a number written with given lengths is
 * read back with them.
 */
#include "kit/IntegerLabelTTFProtocol.h"

#include <algorithm>
#include <climits>

#include "engine/ui/Utf8.h"

namespace {
struct Parts {
    std::string_view prefix, middle, suffix;
};

Parts split(std::string_view text, int prefixLength, int suffixLength) {
    const size_t characters = eng::utf8::length(text);
    const size_t p = std::min(static_cast<size_t>(std::max(prefixLength, 0)), characters);
    // The suffix gets what the prefix left over, so the two can't overlap: "abc" with 2 and 2
    // splits into "ab", an empty middle and "c".
    const size_t s = std::min(static_cast<size_t>(std::max(suffixLength, 0)), characters - p);
    const std::string_view prefix = eng::utf8::prefix(text, p);
    const std::string_view beforeSuffix = eng::utf8::prefix(text, characters - s);
    return {prefix, beforeSuffix.substr(prefix.size()), text.substr(beforeSuffix.size())};
}
}  // namespace

namespace integer_label {

std::string withInteger(std::string_view text, int prefixLength, int suffixLength, int value) {
    const Parts parts = split(text, prefixLength, suffixLength);
    return std::string(parts.prefix) + std::to_string(value) + std::string(parts.suffix);
}

int integerOf(std::string_view text, int prefixLength, int suffixLength) {
    std::string_view middle = split(text, prefixLength, suffixLength).middle;
    bool negative = false;
    if (!middle.empty() && (middle.front() == '-' || middle.front() == '+')) {
        negative = middle.front() == '-';
        middle.remove_prefix(1);
    }
    long long value = 0;
    for (char c : middle) {
        if (c < '0' || c > '9') break;
        // Stopping at INT_MAX + 1 keeps long digit runs from overflowing and still lets
        // -2147483648 through; the clamp below trims the positive case.
        value = std::min<long long>(value * 10 + (c - '0'), static_cast<long long>(INT_MAX) + 1);
    }
    if (negative) value = -value;
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

}  // namespace integer_label
