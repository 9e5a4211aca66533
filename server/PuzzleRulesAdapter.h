#pragma once
// The game's own puzzle rules, played by a computer player: it opens a round with fresh questions at the difficulty
// a real round reaches, or replays the opener's questions as a second player would, and answers most of them
// right. Its question and answer records are those the puzzle's screen writes, so they replay and review alike.

#include "server/BotPlayer.h"

namespace gameserver {

class PuzzleRulesAdapter : public PuzzleRules {
public:
    /// A sub-category of the game, 1 to 9.
    explicit PuzzleRulesAdapter(int subCategory) : m_subCategory(subCategory) {}

    PlayedRound open(std::mt19937& random) const override;
    PlayedRound replay(const Json::Value& openerRecords, std::mt19937& random) const override;

private:
    /// Plays the given number of questions, taking the opener's where they can be played.
    PlayedRound play(const Json::Value& openerRecords, int questions, std::mt19937& random) const;

    int m_subCategory;
};

}  // namespace gameserver
