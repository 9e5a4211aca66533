#pragma once
// How a computer player plays a round: the question and answer records a puzzle's own rules write, and a score.
// Each puzzle plugs its rules in through PuzzleRules (the game's own rules, through PuzzleRulesAdapter, for all
// nine); a round of a puzzle without rules here is played by answering the opener's own questions, so its records
// stay valid for replay and review.

#include <json/json.h>

#include <map>
#include <memory>
#include <random>

namespace gameserver {

struct PlayedRound {
    Json::Value records{Json::arrayValue};  // [{"question": {...}, "ans": {...}}, ...]
    int score = 0;
};

class PuzzleRules {
public:
    virtual ~PuzzleRules() = default;
    /// A round that the computer player opens: fresh questions, some answered right.
    virtual PlayedRound open(std::mt19937& random) const = 0;
    /// A round that replays the opener's question records, in their order.
    virtual PlayedRound replay(const Json::Value& openerRecords, std::mt19937& random) const = 0;
};

class BotPlayer {
public:
    BotPlayer();
    /// Plugs in a puzzle's rules; before the server starts, as the computer players read them from their own thread.
    void setRules(int subCategory, std::unique_ptr<PuzzleRules> rules);

    /// The sub-category the computer player opens a round with.
    int chooseSubCategory(std::mt19937& random) const;
    PlayedRound open(int subCategory, std::mt19937& random) const;
    PlayedRound replay(int subCategory, const Json::Value& openerRecords, std::mt19937& random) const;

private:
    std::map<int, std::unique_ptr<PuzzleRules>> m_rules;
};

}  // namespace gameserver
