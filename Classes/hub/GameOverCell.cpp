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

void GameOverCell::onNodeLoaded(eng::Node* node, eng::NodeLoader* loader) {
    GameListCell::onNodeLoaded(node, loader);
    // The file gives the row's caption by its text key.
    if (node == this && m_roundLabel)
        m_roundLabel->setString(LocalizationManager::getInstance()->getLocalizedString(m_roundLabel->getString()));
}

void GameOverCell::setCellContent(Game* game, int position, eng::TableView* table) {
    if (!game) return;
    takeGame(game, position, table);
    // The scene file holds the text's key.
    if (m_roundLabel) m_roundLabel->setString(LocalizationManager::getInstance()->getLocalizedString("game_over"));
    if (game->isSinglePlayerGame()) {
        if (m_friendNameLabel) m_friendNameLabel->setString("Single Player");
        return setIconLoader(Picture::Initiater);
    }
    setOpponentName();
    setIconLoader(Picture::Opponent);
    checkRecievedPoke();
    showOpponentCountry();
}
