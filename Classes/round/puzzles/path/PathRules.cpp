/*
 * Connects the path question to the round: it picks the length from the complexity counter, makes
 * up right or wrong answers, judges recorded ones and moves the progress after each result.
 * Questions travel as JSON, so answer and judge first read them back through
 * PathQuestion::fromRecord and handle an unplayable one before using its cells.
 */
#include "round/puzzles/path/PathRules.h"

#include "round/puzzles/PuzzleTable.h"
#include "round/puzzles/RecordFields.h"
#include "round/puzzles/path/PathQuestion.h"

int PathRules::subCategory() const { return subCategoryOf<PathRules>(); }

Json::Value PathRules::generate(const RoundProgress& progress, PuzzleRandom random) {
    return PathQuestion::generate(PathQuestion::getGridComplexityCount(progress.complexityCounter), random).toRecord();
}

std::optional<Json::Value> PathRules::accept(const Json::Value& question) {
    return playableRecord<PathQuestion>(question);
}

std::optional<Json::Value> PathRules::answer(const Json::Value& question, bool right, PuzzleRandom random) const {
    const std::optional<PathQuestion> path = PathQuestion::fromRecord(question);
    if (!path) return std::nullopt;
    std::vector<int> traced = path->cells;
    if (!right) {
        // Keeps 0 to size - 1 right cells before the mistake. For the path 0, 1, 2, 3, 7 with
        // reached = 2 and a draw of 4, the wrong cell is (2 + 1 + 4) % 16 = 7 and the trace 0, 1,
        // 7. The added 1 to 15 can never come back round to the expected cell.
        const auto reached = static_cast<size_t>(random.below(static_cast<int>(traced.size())));
        const int expected = traced[reached];
        traced.resize(reached);
        // Any other cell is wrong, an already traced one included.
        const int wrongCell = (expected + 1 + random.below(15)) % 16;
        traced.push_back(wrongCell);
    }
    Json::Value record{Json::objectValue};
    record["nodes_tried"] = RecordFields::decimalTexts(traced);
    record["correct"] = right ? "1" : "0";
    return record;
}

Verdict PathRules::judge(const Json::Value& question, const Json::Value& answer) const {
    const std::optional<PathQuestion> path = PathQuestion::fromRecord(question);
    if (!path) return Verdict::Wrong;
    // The limits admit an empty trace and one longer than the path; PathQuestion::judge settles
    // both. A missing trace means no answer yet, while a malformed one is wrong.
    const std::optional<std::vector<int>> traced =
        RecordFields::integers(RecordFields::member(answer, "nodes_tried"), 0, 16, 0, 15);
    if (!traced) return RecordFields::member(answer, "nodes_tried").isNull() ? Verdict::Pending : Verdict::Wrong;
    const Verdict verdict = path->judge(*traced);
    // A record that is closed with a trace short of the end: the finger was lifted, which the screen scores wrong.
    if (verdict == Verdict::Pending && !RecordFields::member(answer, "correct").isNull()) return Verdict::Wrong;
    return verdict;
}

void PathRules::correct(RoundProgress& progress) const {
    progress.baseCorrect(scoreTables());
    progress.raiseLevelAt(3, 11);
}

bool PathRules::wrong(RoundProgress& progress) const {
    progress.countMiss();
    // Once for each run of misses.
    if (progress.wrongStreak != 3) return false;
    const int counter = progress.complexityCounter;
    // Each band falls to the lowest counter of the band below, which shortens the path by one
    // cell: counter 20 (10 cells) drops to 15 (9 cells), and 8 (7 cells) to 3 (6 cells).
    if (counter >= 19) {
        progress.complexityCounter = 15;
        progress.scoreLevel = 2;
    } else if (counter >= 15) {
        progress.complexityCounter = 11;
        progress.scoreLevel = 2;
    } else if (counter >= 11) {
        progress.complexityCounter = 7;
        progress.scoreLevel = 1;
    } else if (counter >= 7) {
        progress.complexityCounter = 3;
        progress.scoreLevel = 1;
    } else {
        progress.complexityCounter = 1;
        progress.scoreLevel = 0;
    }
    // Also true when the counter was already at the bottom.
    return true;
}

void PathRules::resume(RoundProgress& progress) const { progress.resumeLevel(2, 10); }
