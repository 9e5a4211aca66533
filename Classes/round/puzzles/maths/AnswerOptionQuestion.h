#pragma once
// The answer options puzzle's question: an equation whose result is to be chosen among four numbers. The wrong
// options lie a step or two from the answer; two of them may show the same number.

#include <json/json.h>

#include <optional>
#include <string>
#include <vector>

#include "round/puzzles/PuzzleRules.h"
#include "round/puzzles/maths/MathEquation.h"

struct AnswerOptionQuestion {
    std::vector<std::string> equation;  // "_" in place of the result
    std::string answer;                 // the result as decimal text
    std::vector<std::string> options;   // four decimal texts in display order, one of them the answer

    static AnswerOptionQuestion generate(MathDifficulty difficulty, PuzzleRandom random);
    /// None unless the equation is one the generators could make with "_" for its result and holds with the
    /// answer, and exactly one of four positive numbers is the answer.
    static std::optional<AnswerOptionQuestion> fromRecord(const Json::Value& record);
    Json::Value toRecord() const;

    /// The four options of a complete equation, the answer last, by the rules of its operator (the outer one of a
    /// hard equation): the easy rules for an easy question, the medium ones otherwise.
    static std::vector<int> createOptionsFromEquation(const std::vector<std::string>& tokens, MathDifficulty difficulty,
                                                      PuzzleRandom random);
    /// Three wrong options and the answer last, for an operator tag (1-4); 0, 0, 0 and the answer for another tag.
    static std::vector<int> getEasyAnswers(int tag, int answer, PuzzleRandom random);
    /// As the easy rules, with larger steps for "+" and "-" (answers of 3 or more).
    static std::vector<int> getMediumAnswers(int tag, int answer, PuzzleRandom random);

    Verdict judge(const std::string& chosen) const { return chosen == answer ? Verdict::Right : Verdict::Wrong; }

    bool operator==(const AnswerOptionQuestion&) const = default;
};
