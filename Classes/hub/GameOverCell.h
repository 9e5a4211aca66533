#pragma once
// A row of the finished list: the opponent, or "Single Player", with the time since the match ended.
#include "hub/GameListCell.h"

class GameOverCell : public GameListCell {
public:
    static constexpr const char* kSceneFile = "gameover-cell";

    static eng::Ref<GameOverCell> create();
    static eng::Ref<GameOverCell> getGameOverCellFromUIFile();
    void setCellContent(Game* game, int position, eng::TableView* table);
    void onNodeLoaded(eng::Node* node, eng::NodeLoader* loader) override;

protected:
    GameOverCell() = default;
};
