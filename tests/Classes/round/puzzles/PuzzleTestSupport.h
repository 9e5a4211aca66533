#pragma once
// Shared by the puzzle rules tests: the seeds of the generator sweeps, records written by hand, and the trips a
// record must survive.

#include <gtest/gtest.h>
#include <json/json.h>

#include <cstdint>
#include <random>
#include <string_view>

#include "engine/storage/Json.h"
#include "round/puzzles/PuzzleRecords.h"
#include "round/puzzles/PuzzleRules.h"

namespace puzzletest {

/// Every generator is run with this many seeds at each of its levels.
constexpr uint32_t kSeeds = 10000;

/// A record from JSON text written by hand.
inline Json::Value record(std::string_view text) { return eng::json::parseOrNull(text); }

/// Whether a record comes back the same from the trips it makes: to text and back (uploads and saves), and through
/// the engine's dictionaries (the screens).
inline ::testing::AssertionResult survivesTrips(const Json::Value& question) {
    if (eng::json::parseOrNull(eng::json::write(question)) != question)
        return ::testing::AssertionFailure() << "changed by text: " << eng::json::write(question);
    if (PuzzleRecords::toJson(PuzzleRecords::toDictionary(question).get()) != question)
        return ::testing::AssertionFailure() << "changed by a dictionary: " << eng::json::write(question);
    return ::testing::AssertionSuccess();
}

/// The question type read back from its own record is the same question.
template <class Question>
::testing::AssertionResult readsBack(const Question& question) {
    const Json::Value written = question.toRecord();
    const std::optional<Question> read = Question::fromRecord(written);
    if (!read) return ::testing::AssertionFailure() << "not playable: " << eng::json::write(written);
    if (!(*read == question))
        return ::testing::AssertionFailure() << "read back otherwise: " << eng::json::write(written);
    return survivesTrips(written);
}

/// The rules' own right answer is judged right, and their wrong answer wrong (or absent where a question never
/// ends wrong).
inline ::testing::AssertionResult answersJudged(const PuzzleRules& rules, const Json::Value& question,
                                                PuzzleRandom random) {
    const std::optional<Json::Value> right = rules.answer(question, true, random);
    if (!right || rules.judge(question, *right) != Verdict::Right || (*right)["correct"] != "1")
        return ::testing::AssertionFailure() << "right answer not judged right: " << eng::json::write(question);
    const std::optional<Json::Value> wrong = rules.answer(question, false, random);
    if (wrong && (rules.judge(question, *wrong) != Verdict::Wrong || (*wrong)["correct"] != "0"))
        return ::testing::AssertionFailure() << "wrong answer not judged wrong: " << eng::json::write(*wrong);
    return ::testing::AssertionSuccess();
}

/// A progress at the given counter and level, as a round in its normal course has them.
inline RoundProgress at(int counter, int level = 0, int wrongStreak = 0) {
    RoundProgress progress;
    progress.complexityCounter = counter;
    progress.scoreLevel = level;
    progress.wrongStreak = wrongStreak;
    return progress;
}

/// Right ('r') and wrong ('w') answers, one after the other.
inline RoundProgress play(const PuzzleRules& rules, RoundProgress progress, std::string_view answers) {
    for (const char answer : answers) {
        if (answer == 'r')
            rules.correct(progress);
        else
            rules.wrong(progress);
    }
    return progress;
}

}  // namespace puzzletest
