#pragma once
// The maths puzzles' equations: tokens with the result last and no token for the equals sign. Easy and medium
// equations read "a op b r"; hard ones "( a op b ) op k r". Numbers are positive decimal texts, operators "+", "-",
// "x" and "/".

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "round/puzzles/PuzzleRandom.h"

enum class MathDifficulty { Easy = 0, Medium = 1, Hard = 2 };

struct MathEquation {
    static constexpr std::string_view kMissing = "_";

    std::vector<std::string> tokens;

    /// Easy up to counter 4, medium for 5-17, hard from 18 on.
    static MathDifficulty difficultyForCounter(int counter);
    static MathEquation generate(MathDifficulty difficulty, PuzzleRandom random);
    /// One operator with operands drawn again while the equation would read the same with another common
    /// operation (2 + 2 and 2 x 2, 5 - 4 and 5 / 4 in whole numbers); a division always comes out whole.
    static MathEquation generateEasyQuestion(PuzzleRandom random);
    static MathEquation generateMediumQuestion(PuzzleRandom random);
    /// A bracketed sum or difference times or divided by a number; no guard applies.
    static MathEquation generateHardQuestion(PuzzleRandom random);

    /// Whether the text starts with an operator.
    static bool isOp(std::string_view token);
    /// "+" 1, "-" 2, "x" 3, "/" 4; 0 for any other character.
    static int getTagForOp(char op);
    /// The operator of a tag; none for any other number.
    static std::optional<std::string> opForTag(int tag);

    /// Whether complete tokens (no "_") have one of the two shapes, numbers of 1-999 written as the game writes
    /// them, the result within 1-89, and hold in whole numbers at every step (no remainder, nothing below 1).
    static bool holds(const std::vector<std::string>& tokens);
    /// The tokens with the one "_" replaced by the answer; none when there is no "_" or more than one.
    static std::optional<std::vector<std::string>> filledIn(const std::vector<std::string>& tokens,
                                                            const std::string& answer);
    /// Whether the tokens end in "_" and hold with the answer in its place.
    static bool missesResult(const std::vector<std::string>& tokens, const std::string& answer);
    /// How many of the four operators make the tokens hold in place of their "_".
    static int fittingOps(const std::vector<std::string>& tokens);

    bool operator==(const MathEquation&) const = default;
};
