/*
 * Makes, checks and judges weights questions as JSON records, and moves the round's level after
 * hits and misses. The records are read through WeightQuestion, so answer() and judge() can rely
 * on what its fromRecord() demands. The one thing kept between calls is the scale factory; the
 * player's progress is passed in by the caller.
 */
#include "round/puzzles/weights/WeightRules.h"

#include "round/puzzles/PuzzleTable.h"
#include "round/puzzles/RecordFields.h"
#include "round/puzzles/weights/WeightQuestion.h"

int WeightRules::subCategory() const { return subCategoryOf<WeightRules>(); }

Json::Value WeightRules::generate(const RoundProgress& progress, PuzzleRandom random) {
    // The factory is tied to one level, so it is kept while the level stays the same and replaced
    // before a question of another level is drawn.
    if (!m_scaleFactory || m_scaleFactory->level() != progress.scoreLevel)
        m_scaleFactory.emplace(ScaleFactory::getAllWeightObjects(), progress.scoreLevel);
    return WeightQuestion::generate(*m_scaleFactory, WeightQuestion::complexityForCounter(progress.complexityCounter),
                                    random)
        .toRecord();
}

std::optional<Json::Value> WeightRules::accept(const Json::Value& question) {
    return playableRecord<WeightQuestion>(question);
}

std::optional<Json::Value> WeightRules::answer(const Json::Value& question, bool right, PuzzleRandom random) const {
    const std::optional<WeightQuestion> q = WeightQuestion::fromRecord(question);
    if (!q) return std::nullopt;
    int selected = q->correctOption;
    if (!right) {
        std::vector<int> others;
        for (const WeightObject& choice : q->choices)
            if (choice.objectId != q->correctOption) others.push_back(choice.objectId);
        // The list cannot be empty here: fromRecord() accepts only records with at least two
        // distinct choices, so one besides the answer remains.
        selected = others[static_cast<size_t>(random.below(static_cast<int>(others.size())))];
    }
    Json::Value record{Json::objectValue};
    record["selectedOption"] = std::to_string(selected);
    record["correct"] = right ? "1" : "0";
    return record;
}

Verdict WeightRules::judge(const Json::Value& question, const Json::Value& answer) const {
    const std::optional<WeightQuestion> q = WeightQuestion::fromRecord(question);
    if (!q) return Verdict::Wrong;
    const Json::Value& selected = RecordFields::member(answer, "selectedOption");
    // No selection yet means the answer is still open, not wrong. A selection that is not an
    // integer is judged as option 0 instead.
    if (selected.isNull()) return Verdict::Pending;
    return q->judge(RecordFields::integer(selected).value_or(0));
}

void WeightRules::correct(RoundProgress& progress) const {
    progress.baseCorrect(scoreTables());
    progress.raiseLevelAt(3, 29);
}

bool WeightRules::wrong(RoundProgress& progress) const {
    progress.countMiss();
    if (progress.wrongStreak != 3) return false;
    if (progress.scoreLevel > 0) --progress.scoreLevel;
    // Starting again from zero means that the next drop takes three further misses. True is
    // returned at the third miss even when the level was already 0 and could not fall.
    progress.wrongStreak = 0;
    progress.fallBack({{29, 3}, {3, 1}});
    return true;
}

void WeightRules::resume(RoundProgress& progress) const { progress.resumeLevel(2, 28); }
