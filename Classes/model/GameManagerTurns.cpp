// Turn bookkeeping around an upload, and what the app's leaving and coming back do to a running round.

#include <memory>

#include "engine/core/Notifications.h"
#include "engine/scene/Director.h"
#include "model/GameManager.h"
#include "model/GameState.h"
#include "model/MainMenuRefresh.h"
#include "model/ModelLinks.h"
#include "model/RunningRound.h"
#include "model/User.h"
#include "support/Utility.h"

namespace {
// Gives null when there is no director or no running scene, so callers can hand the result
// straight to dynamic_cast and need just one null test.
eng::Node* runningChild(int tag) {
    if (!eng::Director::exists()) return nullptr;
    const eng::Scene* scene = eng::Director::shared().getRunningScene();
    return scene ? scene->getChildByTag(tag) : nullptr;
}

/// Position of the match with the same id; -1 when absent.
int positionOf(const eng::Array& list, Game& game) {
    // A match without an id yet equals nothing in the list, so callers treat it as new and append
    // it.
    if (!game.hasGameID()) return -1;
    const std::string& id = game.getGameID()->value();
    for (size_t i = 0; i < list.count(); ++i)
        if (auto* other = list.at<Game>(i); other && other->hasGameID() && other->getGameID()->value() == id)
            return static_cast<int>(i);
    return -1;
}
}  // namespace

// Only builds the match. Neither m_currentGame nor m_currentGames changes here; setGamePlayed
// later appends a match that its list does not hold.
eng::Ref<Game> GameManager::startGame(const eng::Dictionary* opponent, bool isRandom,
                                      eng::Ref<eng::String> gameCentreId, int extraCoins, bool isBot) {
    return Game::createNewGame(opponent, isRandom, std::move(gameCentreId), extraCoins, isBot);
}

// Without a current match the pair is dropped silently.
void GameManager::questionEnded(eng::Ref<eng::Dictionary> question, eng::Ref<eng::Dictionary> answer) {
    if (m_currentGame) m_currentGame->addRoundData(std::move(question), std::move(answer));
}

void GameManager::roundEnded(int score, int subCategory, const eng::Array* powerUps, const eng::Array* gifts,
                             Reply reply) {
    // The reply is still called, with two nulls, so a caller waiting for the upload's outcome is
    // not left hanging.
    if (!m_currentGame) return reply(nullptr, nullptr);
    m_currentGame->updateServer(score, subCategory, powerUps, gifts, std::move(reply));
}

void GameManager::singlePlayerRoundEnded(int score, int subCategory, const eng::Array* powerUps,
                                         const eng::Array* gifts, Reply reply) {
    if (!m_currentGame) return reply(nullptr, nullptr);
    m_currentGame->updateSinglePlayerGame(score, subCategory, powerUps, gifts, std::move(reply));
}

/// Clears the match's local save, found by the match itself, its client game id or its id, and rewrites the file.
static void dropUploadedSave(GameManager& manager, eng::Dictionary& saves, Game& game) {
    // Game::convertToDict sets this flag. A match without it skips both the search and the
    // rewriting of the file.
    if (!game.getIsLocallySaved()) return;
    game.setIsLocallySaved(false);
    // Keys are collected first and removed afterwards, because removing entries inside the range
    // loop would change the container being walked.
    std::vector<std::string> keys;
    for (const auto& [id, value] : saves) {
        const auto* entry = eng::cast<eng::Dictionary>(value.get());
        const Game* saved = entry ? entry->get<Game>("gameData") : nullptr;
        // A first turn's save is kept under its local id, while the match already carries the server's.
        const bool sameMatch = saved && game.getClientGameId() && saved->getClientGameId() &&
                               saved->getClientGameId()->value() == game.getClientGameId()->value();
        if (saved == &game || sameMatch || (game.hasGameID() && game.getGameID()->value() == id)) keys.push_back(id);
    }
    for (const auto& id : keys)
        saves.removeObjectForKey(id);
    if (!manager.saveDataLocally())
        Utility::GLog("Game end called but game is still in local data. Local data update failed due to some reason");
}

// Books one finished turn: score, counters, notification, local save, then the match's place in
// the lists. The turn count is raised first, so the tests further down see the new value.
void GameManager::setGamePlayed(Game* game, int roundScore) {
    if (!game) return;
    // Keeps the match alive while it is out of m_currentGames, which may have held the last other
    // reference.
    const eng::Ref<Game> hold(game);
    // Has to come before the round is advanced, since the score is stored at the place given by
    // the current round.
    game->setCurrentRoundScore(roundScore);
    game->setCurrentRound(game->getCurrentRound() + 1);
    game->setTurnCount(game->getTurnCount() + 1);

    auto notice = eng::Dictionary::create();
    notice->setObject(hold, "notif-game");
    notice->setText("2", "notif-type");
    // Posted before isLocal is cleared and the save dropped, so an observer running during the
    // post still sees the match's former local state.
    eng::NotificationCenter::shared().postNotification(kLocalDataModified, notice);

    game->setIsLocal(false);
    dropUploadedSave(*this, *m_localSaves, *game);

    const int index = positionOf(*m_currentGames, *game);
    if (index < 0) return m_currentGames->addObject(hold);
    // The listed object may be another one with the same id; taking it out and inserting hold puts
    // this match in its place.
    m_currentGames->removeObjectAtIndex(static_cast<size_t>(index));
    if (game->getTurnCount() > 4) links().rateThisApp();
    // A match ends with its sixth turn: a count of 5 becomes 6 above and falls through to history,
    // while 1 to 5 go back to the same index, which keeps the list's order.
    if (game->getTurnCount() < 6) {
        game->setTurnUser(m_user ? eng::Ref<eng::String>(m_user->getUserID()) : nullptr);
        m_currentGames->insertObject(hold, static_cast<size_t>(index));
        return;
    }
    game->setGameStatus(kGameStatusCompleted);
    addGameIntoHistory(game);
    postTapJoyGameEndPlacement();
    if (m_gameState) m_gameState->removeCurrentRandomGamesBeingPlayed(game->getGameID());
}

void GameManager::setSinglePlayerGamePlayeed(Game* game, int roundScore) {
    if (!game) return;
    const eng::Ref<Game> hold(game);
    game->setCurrentRoundScore(roundScore);
    game->setCurrentRound(game->getCurrentRound() + 1);
    // Practice counts its turns 0, 1, 3, 5.
    const int count = game->getTurnCount();
    // By example: 0 gives 1, 1 and 2 give 3, 3 and 4 give 5, and from 5 on the count stays.
    game->setTurnCount(count <= 0 ? 1 : count <= 2 ? 3 : count <= 4 ? 5 : count);
    game->setIsLocal(false);
    dropUploadedSave(*this, *m_localSaves, *game);

    const int index = positionOf(*m_singleActive, *game);
    if (index < 0) return m_singleActive->addObject(hold);
    m_singleActive->removeObjectAtIndex(static_cast<size_t>(index));
    // A count of 5 means the last practice round is done, so the match is left out of the active
    // list.
    if (game->getTurnCount() <= 4) m_singleActive->insertObject(hold, static_cast<size_t>(index));
}

void GameManager::pauseGameIfAvailable() {
    auto* round = dynamic_cast<RunningRound*>(runningChild(RunningRound::kTag));
    // Once the server has the round's result, a save would bring the finished round back.
    if (round && !round->isUploadAccepted()) round->saveGameLocally();
}

// True means a pause popup is already up or pausing was just asked for; false means there is no
// round to pause.
bool GameManager::resumeGameIfAvailable() {
    eng::Node* node = runningChild(RunningRound::kTag);
    auto* round = dynamic_cast<RunningRound*>(node);
    if (!round) return false;
    // Tested first so that a second pause is not started on top of an open popup.
    if (node->getChildByTag(RunningRound::kPausePopupTag)) return true;
    if (round->isRoundOver()) return false;
    round->pauseBtnPressed();
    return true;
}

void GameManager::checkRefresh() {
    // With the coin store showing, nothing is done at all; not even the re-sync is marked as due.
    if (links().isCoinStoreShowing()) return;
    if (m_gameState) m_gameState->setReSyncRequired(true);
    auto* menu = dynamic_cast<MainMenuRefresh*>(runningChild(MainMenuRefresh::kTag));
    // With no menu in the running scene the refresh can't happen now, so the request is passed to
    // links() instead.
    if (!menu) return links().setMainMenuServerFetch();
    menu->refreshAndReloadWindow();
    if (menu->isPageLikePending()) menu->checkFacebookLike();
}
