/*
 * Carries records between the engine's dictionaries and the JSON values the rules work on, and
 * lets the rules choose a question.
 */
#include "round/puzzles/PuzzleRecords.h"

#include "engine/storage/Json.h"

eng::Ref<eng::Dictionary> PuzzleRecords::toDictionary(const Json::Value& record) {
    return eng::json::toDictionary(record);
}

Json::Value PuzzleRecords::toJson(const eng::Object* record) { return eng::json::fromValue(record); }

eng::Ref<eng::Dictionary> PuzzleRecords::question(PuzzleRules& rules, const eng::Array* opponentQuestions,
                                                  int questionNo, const RoundProgress& progress, PuzzleRandom random) {
    // Only the entry of this number is converted: the rest of the list is not read.
    Json::Value entries{Json::arrayValue};
    if (opponentQuestions && questionNo >= 1 && static_cast<size_t>(questionNo) <= opponentQuestions->count()) {
        // The rules look an entry up by its position, so the array is padded with nulls: for
        // question 3 it has three entries and only index 2 is filled.
        entries.resize(static_cast<Json::ArrayIndex>(questionNo));
        entries[static_cast<Json::ArrayIndex>(questionNo - 1)] =
            toJson(opponentQuestions->objectAtIndex(static_cast<size_t>(questionNo - 1)));
    }
    return toDictionary(rules.question(entries, questionNo, progress, random));
}
