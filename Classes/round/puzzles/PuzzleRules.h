#pragma once
// One interface for the rules of all nine puzzles: how a question is made at the round's difficulty, which records
// can be played, how an answer is judged, what an answer record holds, and how the level moves. The rules are plain
// data and functions on the standard library and jsoncpp: the screens, the review pages, the tests and the local
// server's computer players all use the same ones. Records are JSON values whose numbers are decimal texts, as the
// game stores and uploads them.

#include <json/json.h>

#include <array>
#include <memory>
#include <optional>

#include "round/puzzles/PuzzleRandom.h"
#include "round/puzzles/RoundProgress.h"

/// How an answer stands: still open, right, or wrong.
enum class Verdict { Pending, Right, Wrong };

class PuzzleRules {
public:
    virtual ~PuzzleRules() = default;

    /// The rules of one round of a sub-category (1 card pair ... 9 missing answer with choices), with what the
    /// puzzle draws once a round (the bubbles' order, the first picture); none for any other number.
    static std::unique_ptr<PuzzleRules> forRound(int subCategory, PuzzleRandom random);

    virtual int subCategory() const = 0;
    /// 1 memory, 2 logic, 3 maths, 4 visual, as the table of puzzles gives it.
    int categoryType() const;
    /// Points of a right answer at score levels 0, 1 and 2.
    virtual std::array<int, 3> scoreTable() const = 0;
    /// What the puzzle pays: its points and the streak bonuses that every puzzle pays.
    ScoreTables scoreTables() const { return {scoreTable()}; }

    /// The question to ask as question number questionNo (1 for the first): the opponent's "question" record of
    /// the same number when it can be played, else a fresh one. opponentRecords is the opponent's list of
    /// {"question", "ans"} records, or anything else when the round makes its own questions.
    Json::Value question(const Json::Value& opponentRecords, int questionNo, const RoundProgress& progress,
                         PuzzleRandom random);

    /// A fresh question record at the round's difficulty.
    virtual Json::Value generate(const RoundProgress& progress, PuzzleRandom random) = 0;
    /// The record as this puzzle plays it, in its own spelling; none when it is incomplete or outside the puzzle's
    /// ranges (it may come from another player's device or a save). A puzzle that keeps something for the rest of
    /// the round from a replayed question (the bubbles' order) takes it here.
    virtual std::optional<Json::Value> accept(const Json::Value& question) = 0;

    /// The answer record of a player who answers the question right, or wrong (a wrong pick where the puzzle ends
    /// a question on one); none for a wrong answer where the puzzle never ends a question as wrong, and for a
    /// question that cannot be played.
    virtual std::optional<Json::Value> answer(const Json::Value& question, bool right, PuzzleRandom random) const = 0;
    /// How an answer record stands against the question, judged from what the player did; wrong for a question
    /// that cannot be played.
    virtual Verdict judge(const Json::Value& question, const Json::Value& answer) const = 0;

    /// The level rules: after a right answer; after a wrong one (true when the level was lowered); and when a
    /// saved round resumes, which restores the counter but not the score level.
    virtual void correct(RoundProgress& progress) const = 0;
    virtual bool wrong(RoundProgress& progress) const = 0;
    virtual void resume(RoundProgress& progress) const = 0;
};

/// The record of a question type as it plays it: Question::fromRecord then toRecord.
template <class Question>
std::optional<Json::Value> playableRecord(const Json::Value& record) {
    const std::optional<Question> question = Question::fromRecord(record);
    if (!question) return std::nullopt;
    return question->toRecord();
}
