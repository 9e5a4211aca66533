#pragma once
// A row of the finished list: the opponent, or "Single Player", with the time since the match ended.
#include "hub/GameListCell.h"

class GameOverCell : public GameListCell {
public:
    static constexpr const char* kSceneFile = "gameover-cell";

    static eng::Ref<GameOverCell> create();
    static eng::Ref<GameOverCell> getGameOverCellFromUIFile();
    void setCellContent(Game* game, int position, eng::TableView* table);
    /// The picture of the match's initiater when `initiater` is set or the player did not start the match; else the
    /// invited player's.
    void setIconLoader(bool initiater);

protected:
    GameOverCell() = default;
};
