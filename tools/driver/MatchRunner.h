#pragma once
// A whole match against a computer player, played by taps one step at a time as a patient player would: through the
// log-in, the intro and the how-to windows, starting a random match, playing each round the match asks for (the
// clock runs out on every question), retrying what the game offers to retry, and refreshing the main menu while the
// opponent thinks. The opponent is moved by the caller, so that a run repeats exactly.

#include <json/json.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Driver.h"

namespace drive {

class MatchRunner {
public:
    /// `opponentMoves` lets the computer player take the turns that wait for it (on the server, not by taps). With
    /// `newMatch`, a new random match starts from the main menu even when the lists hold others.
    MatchRunner(Driver& driver, std::function<void()> opponentMoves, bool newMatch = false);

    /// One thing a player does on the screen shown, and the game time it takes; false once the match's result
    /// shows on its score screen.
    bool step();
    /// Steps until the result shows or `maxSteps` have been taken; true when it shows.
    bool finish(int maxSteps);
    bool finished() const;
    /// What the last step did, for messages.
    const std::string& lastAction() const { return m_action; }
    /// Rounds this runner has seen begin.
    int roundsStarted() const { return m_rounds; }

private:
    std::vector<Json::Value> find(const std::function<bool(const Json::Value&)>& match) const;
    std::optional<Json::Value> shownText(const std::string& text) const;
    std::optional<Json::Value> picture(const std::string& name) const;
    bool showsClass(const std::string& name) const;
    bool tap(const std::optional<Json::Value>& node, const std::string& action);
    bool tapKey(const std::string& key);
    void pullToRefresh();
    void playMenu();
    void playScore();

    Driver& m_driver;
    std::function<void()> m_opponentMoves;
    mutable Json::Value m_tree;
    std::string m_action;
    bool m_newMatch = false;
    bool m_opponentToMove = false;  // the score screen showed the opponent's turn
    int m_rounds = 0;
    bool m_inRound = false;
};

}  // namespace drive
