/*
 * Plays rounds by handing them to the rules stored for each sub-category number. The constructor
 * fills the map from kSubCategoryFacts, and setRules can replace an entry. The playing methods are
 * const and draw from the random engine the caller passes in.
 */
#include "server/BotPlayer.h"

#include "round/puzzles/PuzzleTable.h"
#include "server/PuzzleRulesAdapter.h"

namespace gameserver {

namespace {
// A bound of zero or less is treated as 1, which gives 0 and avoids a division by zero.
int below(std::mt19937& random, int n) { return static_cast<int>(random() % static_cast<unsigned>(n > 0 ? n : 1)); }
}  // namespace

BotPlayer::BotPlayer() {
    for (const SubCategoryFacts& facts : kSubCategoryFacts)
        setRules(facts.subCategory, std::make_unique<PuzzleRulesAdapter>(facts.subCategory));
}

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
    // At least one record whenever there are any: five records give 1 plus 0 to 4, so one to five
    // are kept, from the start.
    const int reached = openerRecords.empty() ? 0 : 1 + below(random, static_cast<int>(openerRecords.size()));
    for (int i = 0; i < reached; ++i) {
        round.records.append(openerRecords[static_cast<Json::ArrayIndex>(i)]);
        // Adds 30, 45, 60 or 75 points for each record.
        round.score += 30 + 15 * below(random, 4);
    }
    return round;
}

}  // namespace gameserver
