#include "server/BotPlayer.h"

#include <vector>

namespace gameserver {

namespace {
constexpr int kPointsByComplexity[] = {30, 60, 90};

int below(std::mt19937& random, int n) { return static_cast<int>(random() % static_cast<unsigned>(n > 0 ? n : 1)); }

/// Difficulty grows with each correct answer, as in a real round: complexity 0, 1 or 2.
int complexityFor(int correctSoFar) {
    const int counter = 1 + correctSoFar;
    return counter <= 1 ? 0 : (counter <= 4 ? 1 : 2);
}

Json::Value cardPairQuestion(int complexity, std::mt19937& random) {
    std::vector<int> pictures;
    for (int id = 1; id <= 25; ++id)
        pictures.push_back(id);
    Json::Value q{Json::objectValue};
    q["type"] = "Memory";
    q["subtype"] = "CardPair";
    q["cards"] = Json::Value{Json::arrayValue};
    for (int i = 0; i < complexity + 2; ++i) {
        const int index = below(random, static_cast<int>(pictures.size()));
        q["cards"].append(std::to_string(pictures[static_cast<std::size_t>(index)]));
        pictures.erase(pictures.begin() + index);
    }
    q["cardswapcount"] = complexity == 0 ? "0" : (complexity == 1 ? "2" : "3");
    return q;
}

Json::Value solved() {
    Json::Value a{Json::objectValue};
    a["correct"] = "1";
    return a;
}
}  // namespace

PlayedRound CardPairRules::open(std::mt19937& random) const {
    PlayedRound round;
    const int questions = 4 + below(random, 6);
    for (int i = 0; i < questions; ++i) {
        const int complexity = complexityFor(i);
        Json::Value record{Json::objectValue};
        record["question"] = cardPairQuestion(complexity, random);
        // The last question is often still open when the clock runs out: it has no answer yet.
        if (i + 1 < questions || below(random, 2) == 0) {
            record["ans"] = solved();
            round.score += kPointsByComplexity[complexity];
        }
        round.records.append(record);
    }
    return round;
}

PlayedRound CardPairRules::replay(const Json::Value& openerRecords, std::mt19937& random) const {
    PlayedRound round;
    if (!openerRecords.isArray()) return round;
    const int reached = openerRecords.empty() ? 0 : 1 + below(random, static_cast<int>(openerRecords.size()));
    for (int i = 0; i < reached; ++i) {
        const Json::Value& opener = openerRecords[static_cast<Json::ArrayIndex>(i)];
        if (!opener.isObject() || !opener["question"].isObject()) break;
        Json::Value record{Json::objectValue};
        record["question"] = opener["question"];
        if (i + 1 < reached || below(random, 2) == 0) {
            record["ans"] = solved();
            round.score += kPointsByComplexity[complexityFor(i)];
        }
        round.records.append(record);
    }
    return round;
}

BotPlayer::BotPlayer() { setRules(1, std::make_unique<CardPairRules>()); }

void BotPlayer::setRules(int subCategory, std::unique_ptr<PuzzleRules> rules) {
    m_rules[subCategory] = std::move(rules);
}

int BotPlayer::chooseSubCategory(std::mt19937& random) const {
    if (m_rules.empty()) return 1;
    auto it = m_rules.begin();
    std::advance(it, below(random, static_cast<int>(m_rules.size())));
    return it->first;
}

PlayedRound BotPlayer::open(int subCategory, std::mt19937& random) const {
    const auto it = m_rules.find(subCategory);
    if (it != m_rules.end()) return it->second->open(random);
    return m_rules.empty() ? PlayedRound{} : m_rules.begin()->second->open(random);
}

PlayedRound BotPlayer::replay(int subCategory, const Json::Value& openerRecords, std::mt19937& random) const {
    const auto it = m_rules.find(subCategory);
    if (it != m_rules.end()) return it->second->replay(openerRecords, random);
    // Without the puzzle's rules: the opener's own records, question and answer as they were written.
    PlayedRound round;
    if (!openerRecords.isArray()) return round;
    const int reached = openerRecords.empty() ? 0 : 1 + below(random, static_cast<int>(openerRecords.size()));
    for (int i = 0; i < reached; ++i) {
        round.records.append(openerRecords[static_cast<Json::ArrayIndex>(i)]);
        round.score += 30 + 15 * below(random, 4);
    }
    return round;
}

}  // namespace gameserver
