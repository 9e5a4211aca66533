/*
 * Runs the life of a match list: it sorts the matches, limits the rows to the visible band, and
 * takes a touched row to a screen. Touches and push notifications both end in the subclass's
 * loadGame, which may call fetchGame. The reply comes back through onHttpRequestCompleted and, if
 * it holds a match, goes on to the subclass's gameFetched. In between, m_currentGame names the
 * stale copy that replaceStaleCopy removes from the model.
 */
#include "hub/GameListTable.h"
#include <algorithm>
#include "engine/core/Log.h"
#include "engine/net/HttpResponse.h"
#include "engine/scene/Director.h"
#include "hub/GameListCell.h"
#include "hub/GameListRules.h"
#include "kit/AlertMessagePopup.h"
#include "kit/BlockingLayer.h"
#include "kit/FriendListTableView.h"
#include "kit/WindowManager.h"
#include "model/GameManager.h"
#include "net/Server.h"
#include "support/LocalizationManager.h"
#include "support/SoundManager.h"
#include "support/Utility.h"

namespace {
std::string localized(std::string_view key) { return LocalizationManager::getInstance()->getLocalizedString(key); }
}  // namespace

bool GameListTable::initWithGames(const eng::Rect& rect, eng::Array* games) {
    if (!eng::Layer::init()) return false;
    setContentSize(rect.size);
    setPosition(rect.origin);
    // The caller's array is shared, not copied, so the sort below reorders it for the caller too.
    m_games = games ? eng::Ref<eng::Array>(games) : eng::Array::create();
    // An empty list is still a valid layer, only without a table. That is why m_tableView is
    // tested for null elsewhere.
    if (m_games->empty()) return true;
    GameListRules::sortNewestFirst(*m_games);
    // The rows are built once the list is on screen, and only those in sight: a long list costs what a short one does.
    m_tableView = FriendListTableView::create(nullptr, rect.size);
    if (!m_tableView) return true;
    m_tableView->setVerticalFillOrder(eng::TableFillOrder::TopDown);
    m_tableView->setDelegate(this);
    // The zero-height band has to be set before reloadData, which would otherwise build rows for
    // the whole list. onEnter then sets the real band.
    m_tableView->setSightBand(std::pair{0.0f, 0.0f});
    m_tableView->setDataSource(this);
    m_tableView->reloadData();
    m_tableView->setPosition(0, 0);
    addChild(m_tableView);
    return true;
}

eng::TableView* GameListTable::getTableView() const { return m_tableView.get(); }

void GameListTable::onEnter() {
    eng::Layer::onEnter();
    updateSight();
}

void GameListTable::updateSight() {
    if (!m_tableView) return;
    eng::ScrollView* outer = nullptr;
    // The search starts at the parent and ends at the nearest scroll view, so the list's own table
    // is never taken for the enclosing one.
    for (eng::Node* node = getParent(); node && !outer; node = node->getParent())
        outer = dynamic_cast<eng::ScrollView*>(node);
    if (!outer) return m_tableView->setSightBand(std::nullopt);
    const eng::Size view = outer->getViewSize();
    // Both corners of the view go through world space into the table's space, so scrolling and
    // scaling in between are accounted for. The smaller y becomes the lower edge even if a
    // mirrored node swaps the two.
    const eng::Vec2 low = m_tableView->convertToNodeSpace(outer->convertToWorldSpace({0, 0}));
    const eng::Vec2 high = m_tableView->convertToNodeSpace(outer->convertToWorldSpace({view.width, view.height}));
    m_tableView->setSightBand(std::pair{std::min(low.y, high.y), std::max(low.y, high.y)});
}

void GameListTable::dropRowsOutOfSight(eng::TableView* table) {
    // Each call takes one spare cell out of the table's pool, and the result is dropped at once;
    // the loop ends when the pool has none left.
    while (table && table->dequeueCell()) {
    }
}

bool GameListTable::loadGameFromPushNotification(std::string_view gameId) {
    if (gameId.empty()) return false;
    for (const auto& item : *m_games) {
        auto* game = dynamic_cast<Game*>(item.get());
        // hasGameID is tested before the id is read, and local matches are passed over even if
        // their id is the same.
        if (!game || game->getIsLocal() || !game->hasGameID() || game->getGameID()->value() != gameId) continue;
        loadGame(game);
        return true;
    }
    return false;
}

eng::Size GameListTable::cellSizeForTable(eng::TableView*) {
    return {GameListRules::kRowWidth, GameListRules::kRowHeight};
}

int GameListTable::numberOfCellsInTableView(eng::TableView*) { return static_cast<int>(m_games->count()); }

void GameListTable::tableCellTouched(eng::TableView*, eng::TableViewCell* cell) {
    if (!cell) return;
    eng::log("{} cell touched", cell->getIdx());
    if (auto* game = m_games->at<Game>(static_cast<size_t>(cell->getIdx()))) loadGame(game);
}

void GameListTable::tableCellTouchBegan(eng::TableView*, eng::TableViewCell* cell) {
    if (auto* row = dynamic_cast<GameListCell*>(cell)) row->cellTouchBegin();
}

void GameListTable::tableCellTouchEnded(eng::TableView*, eng::TableViewCell* cell) {
    if (auto* row = dynamic_cast<GameListCell*>(cell)) row->cellTouchEnd();
}

// The match must have an id, since it is read without a check. Subclasses set m_currentGame before
// calling this, so that the reply knows which copy to replace.
void GameListTable::fetchGame(Game* game) {
    BlockingLayer::addBlockingLayerWithText(localized("loading"), nullptr, kFetchBlocker);
    // The reply holds the list, so a late one still brings the fresh copy into the model.
    eng::Ref<GameListTable> self{this};
    Server::sharedServer()->getGame(game->getGameID()->value(),
                                    [self](eng::HttpClient* client, eng::HttpResponse* response) {
                                        self->onHttpRequestCompleted(client, response);
                                    });
}

void GameListTable::onHttpRequestCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    // Lowered before anything is examined, so none of the early returns below can leave the screen
    // blocked.
    BlockingLayer::removeBlockingLayer(kFetchBlocker);
    if (!response || !response->getHttpRequest() ||
        response->getHttpRequest()->getRequestType() != eng::HttpRequest::Type::Post)
        return;
    eng::Ref<Game> game;
    // Both a completed transfer and status 200 are needed; otherwise game stays null and takes the
    // failure path below.
    if (response->isSucceed() && response->getResponseCode() == 200) {
        eng::log("Post Request Completed!");
        game = Game::create(response->getResponseData());
    }
    // An error reply makes no match: it is a failure, never a screen for nothing.
    if (!game || !game->hasGameID()) {
        // A list that has left the screen fails silently, so no alert appears over another screen.
        if (isRunning()) showUnreachableAlert();
        return;
    }
    gameFetched(std::move(game));
}

void GameListTable::replaceStaleCopy(Game* fresh, bool bothLists) {
    GameManager& manager = *GameManager::sharedManager();
    // The old copy goes before the fresh one is added, so the two are not in the model together.
    // Without a current match the fresh one is simply added.
    if (m_currentGame) manager.removeOldData(m_currentGame, bothLists);
    m_currentGame.reset();
    manager.setGameData(fresh);
}

void GameListTable::showScoreWindow(Game* game, bool publishWin) {
    // A late reply may find the list off screen or without an owner. The model has been updated by
    // then, and only the screen change is dropped.
    if (!m_delegate || !isRunning()) return;
    WindowManager::sharedWindowManager()->showScoreWindow(game, kMainMenuWindow, kTransitionSlideFromRight, false,
                                                          false, publishWin, false, false);
    m_delegate.call(&TableViewParentDelegate::cellTouchHandled);
}

void GameListTable::logCellClicked(std::string_view cellType) const {
    auto parameters = eng::Dictionary::create();
    parameters->setText(std::string(cellType), "FLURRY_EVENT_CELL_CLICKED_PARAMETER_TYPE");
    Utility::logFlurryEvent("FLURRY_EVENT_CELL_CLICKED", parameters);
}

// The alert is added to the running scene rather than to the list, so it does not scroll with the
// rows. Without a running scene nothing is shown.
void GameListTable::showUnreachableAlert() {
    eng::Scene* scene = eng::Director::shared().getRunningScene();
    if (!scene) return;
    auto alert = AlertMessagePopup::create(localized("oops"), localized("server_unreachable_try_again_later"),
                                           ZXPopup::kDefaultFrame, true);
    if (alert) scene->addChild(alert, 100);
}
