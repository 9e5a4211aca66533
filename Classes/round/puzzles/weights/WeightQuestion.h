#pragma once
// The weights puzzle's question: one to three balance scales and the objects to choose from; the heaviest choice,
// the only one of weight 100, is the answer.

#include <json/json.h>

#include <optional>
#include <vector>

#include "round/puzzles/PuzzleRandom.h"
#include "round/puzzles/PuzzleRules.h"
#include "round/puzzles/weights/ScaleFactory.h"

struct WeightQuestion {
    std::vector<WeightObject> choices;  // "choices", in the order drawn
    int correctOption = 0;              // "correctoption": the object id of the answer
    std::vector<WeightScale> scales;    // "scales", scale 1 first

    /// The complexity (0-3) for a complexity counter: it rises three times within each level's range of counters.
    static int complexityForCounter(int counter);
    /// A question from the factory of the round's level.
    static WeightQuestion generate(ScaleFactory& factory, int complexity, PuzzleRandom random);
    /// None unless there are 1-3 scales of up to 4 objects a pan and 2-4 distinct choices, every object one of the
    /// 25 with one of the puzzle's weights, and the answer is the one choice of weight 100.
    static std::optional<WeightQuestion> fromRecord(const Json::Value& record);
    Json::Value toRecord() const;

    Verdict judge(int selectedOption) const {
        return selectedOption == correctOption ? Verdict::Right : Verdict::Wrong;
    }

    bool operator==(const WeightQuestion&) const = default;
};
