#pragma once
// The matches waiting for the opponent. A touched row opens the score screen, fetching the whole match first; the
// tap that presses a row's Nudge button opens nothing.
#include "hub/GameListTable.h"

class TheirTurnTableView : public GameListTable {
public:
    static eng::Ref<TheirTurnTableView> create(const eng::Rect& rect, eng::Array* games, bool showMore,
                                               TableViewParentDelegate* delegate);

    eng::Ref<eng::TableViewCell> tableCellAtIndex(eng::TableView* table, int index) override;
    void tableCellTouched(eng::TableView* table, eng::TableViewCell* cell) override;
    void loadGame(Game* game) override;

protected:
    TheirTurnTableView() = default;
    void gameFetched(eng::Ref<Game> game) override;
};
