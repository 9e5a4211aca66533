/*
 * Supplies the rows of the their-turn list and opens the match behind a touched one. A touch goes
 * through the base class to loadGame(), which shows the score screen directly for a fetched match
 * or asks for the full match first; gameFetched() then finishes the job. m_currentGame links the
 * two steps.
 */
#include "hub/TheirTurnTableView.h"
#include "hub/GameListRules.h"
#include "hub/TheirTurnCell.h"

eng::Ref<TheirTurnTableView> TheirTurnTableView::create(const eng::Rect& rect, eng::Array* games, bool,
                                                        TableViewParentDelegate*) {
    // No list shows its show-more row, and the owner sets itself as delegate once the list is built.
    eng::Ref<TheirTurnTableView> list{new TheirTurnTableView};
    return list->initWithGames(rect, games) ? list : nullptr;
}

eng::Ref<eng::TableViewCell> TheirTurnTableView::tableCellAtIndex(eng::TableView* table, int index) {
    dropRowsOutOfSight(table);
    auto cell = TheirTurnCell::getTheirTurnCellFromUIFile();
    if (!cell) return nullptr;
    // The row count goes into the position as well as the index, so that a lone row can be told
    // from a top or bottom one.
    cell->setCellContent(m_games->at<Game>(static_cast<size_t>(index)),
                         GameListRules::cellPosition(index, static_cast<int>(m_games->count())), table);
    return cell;
}

void TheirTurnTableView::tableCellTouched(eng::TableView* table, eng::TableViewCell* cell) {
    if (auto* row = dynamic_cast<TheirTurnCell*>(cell); row && row->getNudgePressed()) {
        row->setNudgePressed(false);  // the touch was the nudge press
        return;
    }
    GameListTable::tableCellTouched(table, cell);
}

void TheirTurnTableView::loadGame(Game* game) {
    if (!game) return;
    // Must be set before the fetch starts, because gameFetched() copies values from it.
    m_currentGame = game;
    if (!game->getIsFetched())
        fetchGame(game);
    else
        showScoreWindow(game);
    logCellClicked("TheirTurnCell");
}

void TheirTurnTableView::gameFetched(eng::Ref<Game> game) {
    if (m_currentGame) {
        // The message count and nudge time are carried over from the copy the list held, before
        // that copy is replaced; otherwise the row would show the values of the fetched one.
        game->setMessageCount(m_currentGame->getMessageCount());
        game->setNudgeTime(m_currentGame->getNudgeTime());
    }
    replaceStaleCopy(game, false);
    showScoreWindow(game);
}
