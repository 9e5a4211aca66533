/*
 * Fills one row of the finished list from a match. The row is read from its scene file, then
 * setCellContent hands the match to the base class and chooses between the single-player and the
 * opponent display.
 */
#include "hub/GameOverCell.h"
#include "engine/scenefile/NodeLoaderLibrary.h"

namespace {
class GameOverCellLoader : public eng::ClassLoader<GameOverCell, eng::NodeLoader> {};
}  // namespace

eng::Ref<GameOverCell> GameOverCell::create() {
    eng::Ref<GameOverCell> cell{new GameOverCell};
    return cell->init() ? cell : nullptr;
}

eng::Ref<GameOverCell> GameOverCell::getGameOverCellFromUIFile() {
    auto library = eng::NodeLoaderLibrary::createWithDefaults();
    // The loader has to be registered before the file is read, since the reader creates nodes by
    // their class name.
    library->registerLoader("GameOverCell", eng::make<GameOverCellLoader>());
    return eng::cast<GameOverCell>(readCell(library, kSceneFile));
}

void GameOverCell::setIconLoader(bool initiater) {
    if (!m_game) return;
    // If the player started the match and the flag is off, the invited side is shown; a player who
    // was invited sees the initiater.
    if (initiater || !m_game->amIInitiater())
        return showPicture(m_game->getInitiaterFBID(), m_game->getUserInitiaterFbPic(), m_game->getInitiaterAvatarId());
    showPicture(m_game->getInvitedFBID(), m_game->getUserInvitedFbPic(), m_game->getInvitedAvatarId());
}

void GameOverCell::setCellContent(Game* game, int position, eng::TableView* table) {
    if (!game) return;
    // setIconLoader returns at once while m_game is null, so the match is taken over before any
    // picture is chosen.
    takeGame(game, position, table);
    if (game->isSinglePlayerGame()) {
        if (m_friendNameLabel) m_friendNameLabel->setString("Single Player");
        // Returns early because a single-player match has no opponent to name, poke or place in a
        // country.
        return setIconLoader(true);
    }
    setOpponentName();
    setIconLoader(false);
    checkRecievedPoke();
    showOpponentCountry();
}
