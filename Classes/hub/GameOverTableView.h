#pragma once
// The finished matches: a practice match opens its result screen, a two-player match the score screen, fetched
// from the server first when the list holds only its summary.
#include "hub/GameListTable.h"

class GameOverTableView : public GameListTable {
public:
    static eng::Ref<GameOverTableView> create(const eng::Rect& rect, eng::Array* games, bool showMore,
                                              TableViewParentDelegate* delegate);

    eng::Ref<eng::TableViewCell> tableCellAtIndex(eng::TableView* table, int index) override;
    void loadGame(Game* game) override;

protected:
    GameOverTableView() = default;
    void gameFetched(eng::Ref<Game> game) override;
};
