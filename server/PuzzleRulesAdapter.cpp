#include "server/PuzzleRulesAdapter.h"

#include "round/puzzles/PuzzleRules.h"

namespace gameserver {

namespace {
int below(std::mt19937& random, int n) { return static_cast<int>(random() % static_cast<unsigned>(n > 0 ? n : 1)); }
constexpr int kRightOdds = 4;  // three answers in four are right
}  // namespace

PlayedRound PuzzleRulesAdapter::open(std::mt19937& random) const {
    return play(Json::Value{}, 4 + below(random, 6), random);
}

PlayedRound PuzzleRulesAdapter::replay(const Json::Value& openerRecords, std::mt19937& random) const {
    if (!openerRecords.isArray() || openerRecords.empty()) return PlayedRound{};
    return play(openerRecords, 1 + below(random, static_cast<int>(openerRecords.size())), random);
}

PlayedRound PuzzleRulesAdapter::play(const Json::Value& openerRecords, int questions, std::mt19937& random) const {
    PlayedRound round;
    const std::unique_ptr<::PuzzleRules> rules = ::PuzzleRules::forRound(m_subCategory, random);
    if (!rules) return round;
    RoundProgress progress;
    for (int number = 1; number <= questions; ++number) {
        Json::Value record{Json::objectValue};
        record["question"] = rules->question(openerRecords, number, progress, random);
        // The last question is often still open when the clock runs out: it has no answer yet.
        if (number == questions && below(random, 2) == 0) {
            round.records.append(record);
            break;
        }
        bool right = below(random, kRightOdds) != 0;
        std::optional<Json::Value> answer = rules->answer(record["question"], right, random);
        if (!right && !answer) {
            // A puzzle that never ends a question as wrong (a wrong pair): the miss, then the question solved.
            rules->wrong(progress);
            right = true;
            answer = rules->answer(record["question"], true, random);
        }
        if (answer) {
            record["ans"] = *answer;
            if (right)
                rules->correct(progress);
            else
                rules->wrong(progress);
        }
        round.records.append(record);
    }
    round.score = progress.score;
    return round;
}

}  // namespace gameserver
