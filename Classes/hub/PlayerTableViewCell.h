#pragma once
// A row of the your-turn list: where the match stands, a paused round's remaining time, or a practice round.
#include "hub/GameListCell.h"

class PlayerTableViewCell : public GameListCell {
public:
    static constexpr const char* kSceneFile = "your-turn-cell";

    static eng::Ref<PlayerTableViewCell> create();
    /// Null when the scene file does not load.
    static eng::Ref<PlayerTableViewCell> getPlayerTableViewCellFromUIFile();

    bool assignMember(eng::Object* target, std::string_view name, eng::Node* node) override;
    void onNodeLoaded(eng::Node* node, eng::NodeLoader* loader) override;
    void setCellContent(Game* game, int position, eng::TableView* table);
    eng::LabelTTF* getTurnLabel() const { return m_turnLabel.get(); }

protected:
    PlayerTableViewCell() = default;
    float arrowStartScale() const override { return 0.5f; }

private:
    /// "Game paused. " with the round label moved to follow it.
    void showPaused(const std::string& detail);
    eng::Ref<eng::LabelTTF> m_turnLabel;
};
