#pragma once
// The puzzles' records as the engine's dictionaries. The round screens keep, save and upload their question and
// answer records as dictionaries of texts; the rules read and write them as JSON values.

#include <json/json.h>

#include <optional>

#include "engine/core/Values.h"
#include "round/puzzles/PuzzleRules.h"

class PuzzleRecords {
public:
    static eng::Ref<eng::Dictionary> toDictionary(const Json::Value& record);
    /// Null for a missing record.
    static Json::Value toJson(const eng::Object* record);

    /// A question type read from a dictionary; none when it is not a playable question. It may come from another
    /// player's device or a save.
    template <class Question>
    static std::optional<Question> read(const eng::Dictionary* record) {
        return Question::fromRecord(toJson(record));
    }
    template <class Question>
    static eng::Ref<eng::Dictionary> write(const Question& question) {
        return toDictionary(question.toRecord());
    }

    /// The question record for question number questionNo (1 for the first): the opponent's "question" of that
    /// number when the puzzle can play it, else a fresh one. opponentQuestions is the opponent's list of
    /// {"question", "ans"} records, empty or null when the round makes its own questions.
    static eng::Ref<eng::Dictionary> question(PuzzleRules& rules, const eng::Array* opponentQuestions, int questionNo,
                                              const RoundProgress& progress, PuzzleRandom random);
};
