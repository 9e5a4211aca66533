/*
 * Generates the maths equations as token lists and checks such lists when they come back. The
 * generators choose operands so that results are whole and stay within 1-89, the same limits
 * holds() enforces. Questions with a gap are checked by putting a candidate in place of "_"
 * through filledIn() and passing the result to holds(). Changing a range in a generator therefore
 * means checking it against holds().
 */
#include "round/puzzles/maths/MathEquation.h"

#include <algorithm>

#include "round/puzzles/RecordFields.h"

namespace {

// In tag order: opForTag() reads entry tag - 1.
constexpr const char* kOps[] = {"+", "-", "x", "/"};

MathEquation simple(int left, const char* op, int right, int result) {
    return MathEquation{{std::to_string(left), op, std::to_string(right), std::to_string(result)}};
}

/// A number token of 1-999.
std::optional<int> number(const std::string& token) {
    const std::optional<int> value = RecordFields::integerText(token);
    // The lower bound keeps zero out of the division in apply(). The upper one keeps the
    // arithmetic in range: even 999 x 999 x 999 is 997002999, which fits a 32-bit int.
    if (!value || *value < 1 || *value > 999) return std::nullopt;
    return value;
}

/// a op b in whole numbers; none when the result is not whole or below 1.
std::optional<int> apply(int a, const std::string& op, int b) {
    // Text that is not exactly one character long becomes '\0' and so has no operator tag.
    switch (MathEquation::getTagForOp(op.size() == 1 ? op[0] : '\0')) {
        case 1:
            return a + b;
        case 2:
            // 5 - 5 gives none. Sums and products need no such check, as their operands are at
            // least 1.
            return a - b >= 1 ? std::optional<int>(a - b) : std::nullopt;
        case 3:
            return a * b;
        case 4:
            // 7 / 2 gives none rather than 3.
            return a % b == 0 ? std::optional<int>(a / b) : std::nullopt;
        default:
            return std::nullopt;
    }
}

}  // namespace

MathDifficulty MathEquation::difficultyForCounter(int counter) {
    if (counter <= 4) return MathDifficulty::Easy;
    return counter <= 17 ? MathDifficulty::Medium : MathDifficulty::Hard;
}

MathEquation MathEquation::generate(MathDifficulty difficulty, PuzzleRandom random) {
    switch (difficulty) {
        case MathDifficulty::Easy:
            return generateEasyQuestion(random);
        case MathDifficulty::Medium:
            return generateMediumQuestion(random);
        default:
            return generateHardQuestion(random);
    }
}

MathEquation MathEquation::generateEasyQuestion(PuzzleRandom random) {
    int a = 0;
    int b = 0;
    switch (random.below(4)) {
        case 0:
            do {
                a = random.between(2, 4);
                b = random.between(2, 5);
            } while (a + b == a * b);
            return simple(a, "+", b, a + b);
        case 1:
            do {
                a = random.between(5, 9);
                b = random.between(1, 4);
            } while (a - b == a / b);
            return simple(a, "-", b, a - b);
        case 2:
            do {
                a = random.between(2, 7);
                b = random.between(2, 7);
            } while (a * b == a + b);
            return simple(a, "x", b, a * b);
        default:
            // The guard is on the quotient and the divisor, so q = d + 1 never appears.
            do {
                // a is the quotient and b the divisor; the dividend is their product. Drawing 6
                // and 3 gives "18 / 3 6".
                a = random.between(2, 9);
                b = random.between(3, 9);
            } while (a / b == a - b);
            return simple(a * b, "/", b, a);
    }
}

MathEquation MathEquation::generateMediumQuestion(PuzzleRandom random) {
    int a = 0;
    int b = 0;
    switch (random.below(4)) {
        case 0:
            do {
                a = random.between(10, 60);
                // The upper bound caps the sum at 89: with a at 60, b goes up to 29.
                b = random.between(10, 89 - a);
            } while (a + b == a * b);
            return simple(a, "+", b, a + b);
        case 1:
            do {
                a = random.between(30, 99);
                // b leaves a difference of at least 11, and at most 89 from 99 - 10.
                b = random.between(10, a - 11);
            } while (a - b == a / b);
            return simple(a, "-", b, a - b);
        case 2:
            do {
                // The largest product is 8 x 11 = 88; the division below has the same largest
                // dividend.
                a = random.between(3, 8);
                b = random.between(2, 11);
            } while (a * b == a + b);
            return simple(a, "x", b, a * b);
        default:
            do {
                a = random.between(3, 11);
                b = random.between(3, 8);
            } while (a / b == a - b);
            return simple(a * b, "/", b, a);
    }
}

MathEquation MathEquation::generateHardQuestion(PuzzleRandom random) {
    const bool times = random.coin();
    const bool plus = random.coin();
    int bracket = 0;
    int k = 0;
    int result = 0;
    // Worked out from the end: first the bracket's value and the outer operation, then two
    // operands that produce the bracket. Both branches keep bracket and result whole, with neither
    // above 88.
    if (times) {
        bracket = random.between(4, 11);
        k = random.between(2, 8);
        result = bracket * k;
    } else {
        result = random.between(4, 11);
        k = random.between(2, 8);
        // Multiplying back makes the later division come out whole.
        bracket = result * k;
    }
    int a = 0;
    int b = 0;
    if (plus) {
        // The bracket is at least 4, so this range is never empty, and b comes out as 2 or more.
        a = random.between(1, bracket - 2);
        b = bracket - a;
    } else {
        b = random.between(2, 9);
        // For result 6, k 3 and b 5 the bracket is 18 and a is 23, which reads "( 23 - 5 ) / 3 6".
        a = bracket + b;
    }
    return MathEquation{{"(", std::to_string(a), plus ? "+" : "-", std::to_string(b), ")", times ? "x" : "/",
                         std::to_string(k), std::to_string(result)}};
}

bool MathEquation::isOp(std::string_view token) {
    // Looks at the first character alone, so "-3" counts as an operator too; apply() is stricter
    // and wants a single character.
    return !token.empty() && (token[0] == '+' || token[0] == '-' || token[0] == '/' || token[0] == 'x');
}

int MathEquation::getTagForOp(char op) {
    switch (op) {
        case '+':
            return 1;
        case '-':
            return 2;
        case 'x':
            return 3;
        case '/':
            return 4;
        default:
            return 0;
    }
}

std::optional<std::string> MathEquation::opForTag(int tag) {
    // Checked before the tag is used as an index.
    if (tag < 1 || tag > 4) return std::nullopt;
    return kOps[tag - 1];
}

bool MathEquation::holds(const std::vector<std::string>& t) {
    std::optional<int> left;
    std::optional<int> result;
    // A list of any other length matches neither shape, leaves both values empty and fails at the
    // end.
    if (t.size() == 4) {
        const std::optional<int> a = number(t[0]);
        const std::optional<int> b = number(t[2]);
        if (!a || !b) return false;
        left = apply(*a, t[1], *b);
        result = number(t[3]);
    } else if (t.size() == 8) {
        if (t[0] != "(" || t[4] != ")") return false;
        const std::optional<int> a = number(t[1]);
        const std::optional<int> b = number(t[3]);
        const std::optional<int> k = number(t[6]);
        if (!a || !b || !k) return false;
        // The bracket must itself be whole and at least 1 before the outer operator is applied: "(
        // 3 - 5 )" fails here.
        const std::optional<int> bracket = apply(*a, t[2], *b);
        if (!bracket) return false;
        left = apply(*bracket, t[5], *k);
        result = number(t[7]);
    }
    return left && result && *result <= 89 && *left == *result;
}

std::optional<std::vector<std::string>> MathEquation::filledIn(const std::vector<std::string>& tokens,
                                                               const std::string& answer) {
    // With two gaps one answer could not fill both, and with none there is nothing to fill.
    if (std::count(tokens.begin(), tokens.end(), kMissing) != 1) return std::nullopt;
    std::vector<std::string> filled = tokens;
    *std::find(filled.begin(), filled.end(), kMissing) = answer;
    return filled;
}

bool MathEquation::missesResult(const std::vector<std::string>& tokens, const std::string& answer) {
    // Requires the gap at the end; filledIn() then rules out a second one elsewhere.
    if (tokens.empty() || tokens.back() != kMissing) return false;
    const std::optional<std::vector<std::string>> filled = filledIn(tokens, answer);
    return filled && holds(*filled);
}

int MathEquation::fittingOps(const std::vector<std::string>& tokens) {
    int fitting = 0;
    for (const char* op : kOps) {
        // Each operator is tried in turn. For "2 _ 2 4" both "+" and "x" hold, so the count is 2;
        // without exactly one "_" it is 0.
        const std::optional<std::vector<std::string>> filled = filledIn(tokens, op);
        if (filled && holds(*filled)) ++fitting;
    }
    return fitting;
}
