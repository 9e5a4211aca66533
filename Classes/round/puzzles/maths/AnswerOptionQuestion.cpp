/*
 * Turns a complete equation into a question with four choices. generate() takes an equation,
 * derives three wrong numbers around its result, shuffles all four and then hides the result
 * behind "_"; toRecord() and fromRecord() carry the question through JSON. The option methods
 * return the answer last, so the shuffle is what keeps its place from giving it away. fromRecord()
 * checks the equation and the options again, which lets judge() get by with comparing texts.
 */
#include "round/puzzles/maths/AnswerOptionQuestion.h"

#include <algorithm>

#include "round/puzzles/RecordFields.h"

namespace {

/// The third wrong option: d below the answer when a coin says so and that stays above 1, else d above.
int thirdOption(int answer, int d, PuzzleRandom random) {
    // With answer 5 and d 4 the lower value would be 1, which is not above 1, so the option is 9
    // whichever way the coin falls.
    return random.coin() && answer - d > 1 ? answer - d : answer + d;
}

/// A step of 2-7 in which 6 and 7 count as 10.
int mediumStep(PuzzleRandom random) {
    const int step = random.between(2, 7);
    return step >= 6 ? 10 : step;
}

}  // namespace

// The first option normally lies f below the answer and the second always f above it; the third
// uses a separate distance d.
std::vector<int> AnswerOptionQuestion::getEasyAnswers(int tag, int answer, PuzzleRandom random) {
    const int a = answer;
    int f = 0;
    int half = 0;
    switch (tag) {
        case 1:
        case 2:
            f = random.between(2, 10);
            // Whole-number division, so an f of 5 gives a half of 2; f is at least 2, which keeps
            // half at 1 or more and the close option off the answer.
            half = f / 2;
            break;
        case 3:
            f = 10;
            half = 5;
            break;
        case 4:
            f = random.between(2, 5);
            half = f / 2;
            break;
        default:
            // Without a known operator there is no step to use; only the last entry carries a
            // value.
            return {0, 0, 0, a};
    }
    // The close case: no room below the answer, so the first option lies half a step above it.
    bool close = false;
    int first = 0;
    // With answer 6 and f 5 the difference is 1, so the first option is drawn from 1 to 5 instead.
    if (a - f > 1)
        first = a - f;
    else if (a > 2)
        first = random.between(1, a - 1);
    else {
        // For answer 2 and f 7, half is 3: the first option becomes 5 and the second 9.
        first = a + half;
        close = true;
    }
    const int second = a + f;
    int d = 0;
    switch (tag) {
        case 3:
            // f is 10 here and d stops at 9, so the third option cannot meet the second; just the
            // close option, 5 above the answer, has to be avoided.
            do {
                d = random.between(1, 9);
            } while (close && d == 5);
            break;
        case 4:
            do {
                d = random.between(2, 5);
            } while (d == f || (close && d == half));
            break;
        default:
            // A d equal to f could repeat the second option, and in the close case a d equal to
            // half could repeat the first. A first option drawn at random below the answer is not
            // compared, so the third may still match it.
            do {
                d = random.between(1, 10);
            } while (d == f || (close && d == half));
            break;
    }
    return {first, second, thirdOption(a, d, random), a};
}

std::vector<int> AnswerOptionQuestion::getMediumAnswers(int tag, int answer, PuzzleRandom random) {
    // Multiplication and division have no medium rule of their own.
    if (tag != 1 && tag != 2) return getEasyAnswers(tag, answer, random);
    const int a = answer;
    const int f1 = mediumStep(random);
    // The steps below and above are drawn separately, so the answer need not sit midway between
    // the first two options. For answer 3 and a step of 10 the first option is 1 or 2.
    const int first = a - f1 > 1 ? a - f1 : random.between(1, a - 1);
    const int f2 = mediumStep(random);
    const int second = a + f2;
    int d = 0;
    // Keeps the third option off the second; the distance f1 of the first option is not compared.
    do {
        d = random.between(2, 7);
    } while (d == f2);
    return {first, second, thirdOption(a, d, random), a};
}

std::vector<int> AnswerOptionQuestion::createOptionsFromEquation(const std::vector<std::string>& tokens,
                                                                 MathDifficulty difficulty, PuzzleRandom random) {
    const int answer = tokens.empty() ? 0 : RecordFields::integerText(tokens.back()).value_or(0);
    int tag = 0;
    // Searching from the back finds the outer operator of a hard equation first: "( 3 + 4 ) x 2
    // 14" gives the tag of "x", not of "+".
    for (auto it = tokens.rbegin(); it != tokens.rend() && tag == 0; ++it)
        if (MathEquation::isOp(*it)) tag = MathEquation::getTagForOp((*it)[0]);
    return difficulty == MathDifficulty::Easy ? getEasyAnswers(tag, answer, random)
                                              : getMediumAnswers(tag, answer, random);
}

AnswerOptionQuestion AnswerOptionQuestion::generate(MathDifficulty difficulty, PuzzleRandom random) {
    MathEquation equation = MathEquation::generate(difficulty, random);
    std::vector<int> options = createOptionsFromEquation(equation.tokens, difficulty, random);
    // Four random swaps; x and y may be the same, which changes nothing. Swapping keeps the set of
    // options intact.
    for (int i = 0; i < 4; ++i) {
        const auto x = static_cast<size_t>(random.below(4));
        const auto y = static_cast<size_t>(random.below(4));
        std::swap(options[x], options[y]);
    }
    AnswerOptionQuestion question;
    // The result has to be copied out before "_" overwrites it, and the options above needed it
    // still in place.
    question.answer = equation.tokens.back();
    equation.tokens.back() = MathEquation::kMissing;
    question.equation = std::move(equation.tokens);
    for (const int option : options)
        question.options.push_back(std::to_string(option));
    return question;
}

std::optional<AnswerOptionQuestion> AnswerOptionQuestion::fromRecord(const Json::Value& record) {
    std::optional<std::vector<std::string>> equation =
        RecordFields::texts(RecordFields::member(record, "equation"), 4, 8);
    std::optional<std::string> answer = RecordFields::text(RecordFields::member(record, "answer"));
    std::optional<std::vector<std::string>> options =
        RecordFields::texts(RecordFields::member(record, "options"), 4, 4);
    if (!equation || !answer || !options || !MathEquation::missesResult(*equation, *answer)) return std::nullopt;
    // The wrong options need no relation to the answer here, just a value of 1-999.
    for (const std::string& option : *options) {
        const std::optional<int> value = RecordFields::integerText(option);
        if (!value || *value < 1 || *value > 999) return std::nullopt;
    }
    // One match exactly: with none the question could not be solved, and
    // AnswerOptionRules::answer() counts on the other three being wrong.
    if (std::count(options->begin(), options->end(), *answer) != 1) return std::nullopt;
    return AnswerOptionQuestion{std::move(*equation), std::move(*answer), std::move(*options)};
}

Json::Value AnswerOptionQuestion::toRecord() const {
    Json::Value record{Json::objectValue};
    record["type"] = "Math";
    record["subtype"] = "AnswerOption";
    record["equation"] = RecordFields::textArray(equation);
    record["answer"] = answer;
    record["options"] = RecordFields::textArray(options);
    return record;
}
