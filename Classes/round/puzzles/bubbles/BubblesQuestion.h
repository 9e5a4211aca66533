#pragma once
// The bubbles puzzle's question: 4-7 numbered bubbles to pop in ascending or descending order. A number is shown
// as its decimal text ("-" before a negative) or, for 1-9, now and then as its English word.

#include <json/json.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "round/puzzles/PuzzleRandom.h"
#include "round/puzzles/PuzzleRules.h"

struct BubblesQuestion {
    std::vector<std::string> numbers;  // the texts in generation order; their values are distinct
    std::optional<bool> ascending;     // "is-ascending"; none when the record does not say

    /// Bubble level 0 for counters up to 4, 1 for 5-9, 2 for 10-14, 3 from 15 on.
    static int levelForCounter(int counter);
    /// Bubble level 0-3: 4-7 bubbles of 1-10, 1-20 or 1-100, with up to 2 or 4 negatives at levels 2 and 3.
    static BubblesQuestion generate(int bubbleLevel, bool ascending, PuzzleRandom random);
    /// None unless 4-7 texts of distinct values are given, each a value the puzzle can draw written as it writes
    /// them; a non-zero "is-ascending" is ascending.
    static std::optional<BubblesQuestion> fromRecord(const Json::Value& record);
    Json::Value toRecord() const;

    /// The value of a text: "one" to "nine", or a decimal text as the game writes it; none for anything else.
    static std::optional<int> getNumberOfString(std::string_view text);
    /// Numbers never shown, as they read the same upside down on a spinning bubble.
    static bool isBarred(int value);

    /// The texts in the order to pop them.
    std::vector<std::string> tapOrder(bool ascendingOrder) const;
    /// The taps so far: wrong at the first tap of a bubble that is not the next, right once every bubble is popped.
    Verdict judge(const std::vector<std::string>& taps, bool ascendingOrder) const;

    bool operator==(const BubblesQuestion&) const = default;
};
