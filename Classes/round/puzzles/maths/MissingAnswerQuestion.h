#pragma once
// The missing answer puzzle's question: an equation whose result is to be typed on a keypad.

#include <json/json.h>

#include <optional>
#include <string>
#include <vector>

#include "round/puzzles/PuzzleRules.h"
#include "round/puzzles/maths/MathEquation.h"

struct MissingAnswerQuestion {
    /// The keypad takes no more digits than this.
    static constexpr size_t kMostTyped = 3;

    std::vector<std::string> equation;  // "_" in place of the result
    std::string answer;                 // the result as decimal text

    static MissingAnswerQuestion generate(MathDifficulty difficulty, PuzzleRandom random);
    /// None unless the equation is one the generators could make, with "_" for its result, and holds with the
    /// answer.
    static std::optional<MissingAnswerQuestion> fromRecord(const Json::Value& record);
    Json::Value toRecord() const;

    /// The digits typed so far: right when they are the answer, wrong once they are as long as it, else pending.
    Verdict judge(const std::string& typed) const;

    bool operator==(const MissingAnswerQuestion&) const = default;
};
