/*
 * Builds rows for finished matches and decides how a touched one opens. A match that needs
 * fetching passes through the base class and returns in gameFetched, while the others open
 * directly.
 */
#include "hub/GameOverTableView.h"
#include "hub/GameListRules.h"
#include "hub/GameOverCell.h"
#include "kit/WindowManager.h"

eng::Ref<GameOverTableView> GameOverTableView::create(const eng::Rect& rect, eng::Array* games, bool,
                                                      TableViewParentDelegate* delegate) {
    eng::Ref<GameOverTableView> list{new GameOverTableView};
    if (!list->initWithGames(rect, games)) return nullptr;
    list->setDelegate(delegate);
    return list;
}

eng::Ref<eng::TableViewCell> GameOverTableView::tableCellAtIndex(eng::TableView* table, int index) {
    // The spare cells are emptied first, so every row is read afresh from the scene file and
    // carries nothing over from another match.
    dropRowsOutOfSight(table);
    auto cell = GameOverCell::getGameOverCellFromUIFile();
    if (!cell) return nullptr;
    cell->setCellContent(m_games->at<Game>(static_cast<size_t>(index)),
                         GameListRules::cellPosition(index, static_cast<int>(m_games->count())), table);
    return cell;
}

void GameOverTableView::loadGame(Game* game) {
    if (!game) return;
    // Set before the branches, because a fetch started below relies on it when the reply replaces
    // the stale copy.
    m_currentGame = game;
    if (game->isSinglePlayerGame()) {
        if (isRunning())
            WindowManager::sharedWindowManager()->showPracticeScoreWindow(game, kTransitionSlideFromRight, false,
                                                                          false);
    } else if (!game->getIsFetched()) {
        fetchGame(game);
    } else {
        showScoreWindow(game);
    }
    logCellClicked("GameOverCell");
}

void GameOverTableView::gameFetched(eng::Ref<Game> game) {
    // The model gets the fresh copy first: showScoreWindow does nothing once the list is off
    // screen, and the fetched data would be lost with it.
    replaceStaleCopy(game, false);
    showScoreWindow(game);
}
