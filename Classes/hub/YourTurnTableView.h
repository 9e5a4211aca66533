#pragma once
// The matches in which it is the player's turn, the ones just completed or resigned, and the practice matches. A
// touched row opens the score screen, fetches the whole match first, or resumes a round paused on this device.
#include "hub/GameListTable.h"

class YourTurnTableView : public GameListTable {
public:
    static eng::Ref<YourTurnTableView> create(const eng::Rect& rect, eng::Array* games);

    eng::Ref<eng::TableViewCell> tableCellAtIndex(eng::TableView* table, int index) override;
    void loadGame(Game* game) override;
    /// Resumes the paused round when the player can pay for it. A save that names no round costs nothing and the
    /// match opens as if it had none.
    void resumeSavedGame(Game* game, const eng::Dictionary* savedRound, const eng::Array* opponentQuestions);

protected:
    YourTurnTableView() = default;
    void gameFetched(eng::Ref<Game> game) override;

private:
    /// The saved round's state, or null.
    static const eng::Dictionary* savedRoundOf(Game* game);
    /// Writes the answers already given in the current round back into the match.
    static void restoreAttemptedAnswers(Game* from, Game* into);
    /// A save without a round state, or naming no round the game knows, can never be resumed: it goes from the saves
    /// (and from the paused limit), and the match opens as if it had none.
    static void dropUnusableSave(Game* game);
    /// Where a match goes when its save cannot be resumed.
    void openUnresumable(Game* game);
};
