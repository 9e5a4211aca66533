#include "hub/GameOverCell.h"
#include "engine/scenefile/NodeLoaderLibrary.h"
#include "support/LocalizationManager.h"

namespace {
class GameOverCellLoader : public eng::ClassLoader<GameOverCell, eng::NodeLoader> {};
}  // namespace

eng::Ref<GameOverCell> GameOverCell::create() {
    eng::Ref<GameOverCell> cell{new GameOverCell};
    return cell->init() ? cell : nullptr;
}

eng::Ref<GameOverCell> GameOverCell::getGameOverCellFromUIFile() {
    auto library = eng::NodeLoaderLibrary::createWithDefaults();
    library->registerLoader("GameOverCell", eng::make<GameOverCellLoader>());
    return eng::cast<GameOverCell>(readCell(library, kSceneFile));
}

void GameOverCell::setCellContent(Game* game, int position, eng::TableView* table) {
    if (!game) return;
    takeGame(game, position, table);
    // The scene file holds the text's key.
    if (m_roundLabel) m_roundLabel->setString(LocalizationManager::getInstance()->getLocalizedString("game_over"));
    if (game->isSinglePlayerGame()) {
        if (m_friendNameLabel) m_friendNameLabel->setString("Single Player");
        return;
    }
    setOpponentName();
    checkRecievedPoke();
    showOpponentCountry();
}
