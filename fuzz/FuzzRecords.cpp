// Question and answer records from another player's device or a save, through each puzzle's rules: accepted or
// refused, asked, answered and judged, never trusted.
#include <cstdint>
#include <random>

#include "engine/storage/Json.h"
#include "fuzz/FuzzSupport.h"
#include "round/puzzles/PuzzleRules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto parsed = eng::json::parse(fuzz::textOf(data, size));
    if (!parsed) return 0;
    const Json::Value& record = *parsed;
    Json::Value opponent(Json::arrayValue);
    opponent.append(record);
    std::minstd_rand draws(7);  // a fixed sequence, so that a finding repeats
    const PuzzleRandom random{draws};
    for (int sub = 1; sub <= 9; ++sub) {
        auto rules = PuzzleRules::forRound(sub, random);
        if (!rules) continue;
        RoundProgress progress;
        // As an opponent's list and as one of its entries; as a question of its own, with itself as the answer.
        rules->question(record, 1, progress, random);
        const Json::Value asked = rules->question(opponent, 1, progress, random);
        if (const auto accepted = rules->accept(record)) {
            rules->judge(*accepted, record);
            for (const bool right : {true, false})
                if (const auto answer = rules->answer(*accepted, right, random)) rules->judge(*accepted, *answer);
        }
        rules->judge(asked, record);
        rules->correct(progress);
        rules->wrong(progress);
        rules->resume(progress);
    }
    return 0;
}
