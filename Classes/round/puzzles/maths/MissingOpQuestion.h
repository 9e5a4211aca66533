#pragma once
// The missing operator puzzle's question: an equation with its result in which one operator is to be chosen.

#include <json/json.h>

#include <optional>
#include <string>
#include <vector>

#include "round/puzzles/PuzzleRules.h"
#include "round/puzzles/maths/MathEquation.h"

struct MissingOpQuestion {
    std::vector<std::string> equation;  // "_" in place of one operator; the result last
    std::string answer;                 // the missing operator: "+", "-", "x" or "/"

    /// An equation is drawn again while another operator would fit the gap as well ("(2 _ 2) x k").
    static MissingOpQuestion generate(MathDifficulty difficulty, PuzzleRandom random);
    /// None unless the answer is an operator, the equation holds with it in the gap and with no other.
    static std::optional<MissingOpQuestion> fromRecord(const Json::Value& record);
    Json::Value toRecord() const;

    /// The operator button pressed, by its tag (1-4).
    Verdict judge(int tag) const {
        return tag == MathEquation::getTagForOp(answer[0]) ? Verdict::Right : Verdict::Wrong;
    }

    bool operator==(const MissingOpQuestion&) const = default;
};
