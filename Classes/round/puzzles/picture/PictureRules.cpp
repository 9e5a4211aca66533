/*
 * Connects the picture question to the round: the generator supplies the picture, the score level
 * sets the difficulty, and answers are made up or judged from the JSON records. A run of misses
 * lowers the level, which leads to fewer holes in later questions.
 */
#include "round/puzzles/picture/PictureRules.h"

#include <algorithm>

#include "round/puzzles/PuzzleTable.h"
#include "round/puzzles/RecordFields.h"
#include "round/puzzles/picture/PictureQuestion.h"

int PictureRules::subCategory() const { return subCategoryOf<PictureRules>(); }

Json::Value PictureRules::generate(const RoundProgress& progress, PuzzleRandom random) {
    // Taking an id moves the generator on, so every call uses up a picture.
    const int id = m_generator.getNextPuzzle();
    return PictureQuestion::generate(progress.scoreLevel, id, random).toRecord();
}

std::optional<Json::Value> PictureRules::accept(const Json::Value& question) {
    return playableRecord<PictureQuestion>(question);
}

std::optional<Json::Value> PictureRules::answer(const Json::Value& question, bool right, PuzzleRandom random) const {
    const std::optional<PictureQuestion> q = PictureQuestion::fromRecord(question);
    if (!q) return std::nullopt;
    // The holes may be filled in any order.
    std::vector<int> tried = q->holes;
    // A shuffle from the back: with three holes, place 2 swaps with one of 0-2, then place 1 with
    // one of 0-1. A single hole skips the loop.
    for (size_t i = tried.size(); i > 1; --i)
        std::swap(tried[i - 1], tried[static_cast<size_t>(random.below(static_cast<int>(i)))]);
    if (!right) {
        // Keeps at least one hole unfilled: of three holes, 0, 1 or 2 stay before the decoy that
        // ends the trace.
        tried.resize(static_cast<size_t>(random.below(static_cast<int>(tried.size()))));
        tried.push_back(q->decoys[static_cast<size_t>(random.below(static_cast<int>(q->decoys.size())))]);
    }
    Json::Value record{Json::objectValue};
    record["pieces_tried"] = RecordFields::decimalTexts(tried);
    record["correct"] = right ? "1" : "0";
    return record;
}

Verdict PictureRules::judge(const Json::Value& question, const Json::Value& answer) const {
    const std::optional<PictureQuestion> q = PictureQuestion::fromRecord(question);
    if (!q) return Verdict::Wrong;
    const Json::Value& tried = RecordFields::member(answer, "pieces_tried");
    if (tried.isNull()) return Verdict::Pending;
    // Seven is the largest set of pieces, 3 holes and 4 decoys. Unlike the path puzzle, a short
    // but right list stays pending even if "correct" is present.
    const std::optional<std::vector<int>> cells = RecordFields::integers(tried, 0, 7, 0, 24);
    return cells ? q->judge(*cells) : Verdict::Wrong;
}

void PictureRules::correct(RoundProgress& progress) const {
    progress.baseCorrect(scoreTables());
    progress.raiseLevelAt(5, 11);
}

bool PictureRules::wrong(RoundProgress& progress) const {
    progress.countMiss();
    // At level 0 there is nothing to lower, and the streak is left to run on.
    if (progress.wrongStreak != 3 || progress.scoreLevel <= 0) return false;
    --progress.scoreLevel;
    // Cleared so that the next step down takes three more misses.
    progress.wrongStreak = 0;
    progress.fallBack({{11, 5}, {5, 1}});
    return true;
}

void PictureRules::resume(RoundProgress& progress) const { progress.resumeLevel(4, 10); }
