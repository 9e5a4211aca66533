// Play, Finish, Back and the round cells: the road from this screen to the next round or the main menu.
#include "account/InAppWindowPopup.h"
#include "bridges/AdsHandler.h"
#include "bridges/FacebookManager.h"
#include "engine/net/HttpResponse.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "kit/AlertMessagePopup.h"
#include "kit/BlockingLayer.h"
#include "kit/MatchStarter.h"
#include "kit/WindowManager.h"
#include "model/GameManager.h"
#include "model/GameState.h"
#include "net/Server.h"
#include "net/ServerReply.h"
#include "round/puzzles/PuzzleTable.h"
#include "score/ScoreLayer.h"
#include "support/LocalizationManager.h"
#include "support/Settings.h"
#include "support/SoundManager.h"
#include "support/Utility.h"

namespace {

std::string localized(std::string_view key) { return LocalizationManager::getInstance()->getLocalizedString(key); }

// Reads a number stored as text: "17" gives 17, while a null list, a null entry or text without a
// leading number gives 0.
int intAt(const eng::Array* list, int index) {
    const auto* text = list ? list->at<eng::String>(static_cast<size_t>(index)) : nullptr;
    return text ? std::atoi(text->value().c_str()) : 0;
}

}  // namespace

void ScoreLayer::showAlert(std::string_view key, eng::Node* parent, bool reloadOnClose) {
    // Without a parent the alert goes on the running scene, and with no scene either it is
    // dropped.
    if (!parent) parent = eng::Director::shared().getRunningScene();
    if (!parent) return;
    // With reloadOnClose the popup gets reloadGame as its callback, which fetches the match again;
    // otherwise it only informs.
    auto alert = reloadOnClose
                     ? AlertMessagePopup::create(localized("oops"), localized(key), this, &ScoreLayer::reloadGame,
                                                 ZXPopup::kDefaultFrame, true)
                     : AlertMessagePopup::create(localized("oops"), localized(key), ZXPopup::kDefaultFrame, true);
    if (alert) parent->addChild(alert, kPopupZ);
}

void ScoreLayer::bottomMenuSelected(eng::Object* sender) {
    auto* node = dynamic_cast<eng::Node*>(sender);
    if (inputGated() || !node || !m_game) return;
    switch (node->getTag()) {
        case kPlayTag:
            SoundManager::sharedSoundManager()->playPlayButtonSound();
            // Tested before the tutorial step and the poke, so a refused press uses up neither.
            if (GameManager::sharedManager()->isLocalSavedGameLimitExceed())
                return showAlert("pause_games_complete_them", nullptr);
            completePlayArrowStep();
            // Has to be set before showReceivedPoke, because a move made inside that call clears
            // it through moveToNextWindow. Finding it cleared afterwards means the move has
            // already happened, and a second one is skipped.
            m_moveOnAfterPoke = true;
            // Showing a poke waits for another press; a poke that could not be shown may already have moved on.
            if (showReceivedPoke() || !m_moveOnAfterPoke) return;
            return moveToNextWindow();
        case kFinishTag:
            SoundManager::sharedSoundManager()->playPlayButtonSound();
            return WindowManager::sharedWindowManager()->showMainMenu(kTransitionSlideFromLeft, false, "");
        case kResignTag:
            return confirmResign();
        case kReplayTag:
            return replay();
        case kShareTag:
            return shareButtonPressed();
        case kPokeTag:
            SoundManager::sharedSoundManager()->playNewGameButtonPressed("poke");
            WindowManager::sharedWindowManager()->showPokeShop(m_game.get(), kCategorySelectionFromTag, m_windowType,
                                                               kTransitionSlideFromRight, m_viewOnly);
            return Utility::logFlurryEvent("FLURRY_EVENT_POKE_BUTTON_CLICKED");
        default:
            return;
    }
}

// Checks the coins first, then starts a match with turn count 0 at once. A match already under way
// is looked up on the server, since it may have been completed or resigned in the meantime;
// onGameStatus decides what follows.
void ScoreLayer::moveToNextWindow() {
    // One move per press: whoever called, the flag is spent here.
    m_moveOnAfterPoke = false;
    if (!m_game) return;
    if (!enoughCoinsToStart()) return showInAppWindow();
    if (m_game->getTurnCount() == 0) return playGame();
    BlockingLayer::addBlockingLayerWithText(localized("get_game"), nullptr, kGameStatusBlocker);
    Server::sharedServer()->getGameStatusWithGameId(m_game->getGameID()->value(), {this, &ScoreLayer::onGameStatus});
}

void ScoreLayer::onGameStatus(eng::HttpClient*, eng::HttpResponse* response) {
    // Lifted before the checks below, so a reply that arrives after the screen was left still
    // removes its blocker.
    BlockingLayer::removeBlockingLayer(kGameStatusBlocker);
    if (!isRunning()) return;
    if (!response) {
        WindowManager::sharedWindowManager()->showMainMenu(kTransitionSlideFromLeft, false, "");
        return;
    }
    const ServerReply reply{response};
    if (!reply.received() || !reply.json().isObject()) return showAlert("server_unreachable_try_again_later", this);
    const std::string status = reply.text("gameData");
    if (status == "00-INPROGRESS") return playGame();
    // A match that has ended is not played on: closing the alert reloads it, and the score screen
    // is shown anew with the fresh data.
    if (status == "01-COMPLETED") return showAlert("game_completed", nullptr, true);
    if (status == "02-RESIGNED") return showAlert("other_player_resigned_game", nullptr, true);
}

void ScoreLayer::reloadGame(eng::Object*) {
    if (!m_game) return;
    BlockingLayer::addBlockingLayerWithText(localized("load_game"), nullptr, kGameDataBlocker);
    Server::sharedServer()->getGame(m_game->getGameID()->value(), {this, &ScoreLayer::onGameData});
}

void ScoreLayer::onGameData(eng::HttpClient*, eng::HttpResponse* response) {
    BlockingLayer::removeBlockingLayer(kGameDataBlocker);
    eng::Ref<Game> fresh;
    // Data is parsed only from a successful reply with code 200; the result must also carry a game
    // ID to count as a match.
    if (response && response->isSucceed() && response->getResponseCode() == 200)
        fresh = Game::create(response->getResponseData());
    // An error reply makes no match: it is a failure, never a screen for nothing.
    if (!fresh || !fresh->hasGameID()) {
        if (isRunning()) showAlert("server_unreachable_try_again_later", nullptr);
        return;
    }
    // Stored before the running check, so the fresh match is kept even when the player has left;
    // only the window change depends on this screen.
    GameManager::sharedManager()->setGameData(fresh.get());
    if (!isRunning()) return;
    WindowManager::sharedWindowManager()->showScoreWindow(fresh.get(), kWindowOther, kTransitionSlideFromRight, false,
                                                          false, false, false, false);
}

void ScoreLayer::playGame() {
    if (!m_game) return;
    if (m_game->getIsRandom())
        if (GameState* state = GameManager::sharedManager()->getGameState())
            state->addCurrentRandomGamesBeingPlayed(m_game->getGameID());
    // An odd turn count means the opponent has played a round that awaits an answer. At turn 3 the
    // opponent's round is opened, while at turn 2 the player goes on to choose a category.
    if (m_game->getTurnCount() % 2 == 1) return showGamePlayedByOp();
    SoundManager::sharedSoundManager()->playScreenSwipeSound();
    WindowManager::sharedWindowManager()->showCategorySelectionWindow(m_game.get(), kCategorySelectionFromTag, 0,
                                                                      nullptr, kTransitionSlideFromRight);
}

void ScoreLayer::showGamePlayedByOp() {
    if (!enoughCoinsToStart()) {
        showInAppWindow();
        return Utility::logFlurryEvent("FLURRY_EVENT_NOT_ENOUGH_COINS");
    }
    const int turn = m_game->getTurnCount();
    const eng::Array* rounds = m_game->getRoundData();
    // Turns 1, 3 and 5 map to rounds 0, 1 and 2; other turns give -1 and end the call below. For
    // these three turns the index equals turn / 2 in integer division, which is how the category
    // is picked further down: turn 3 reads entry 1 in both lists.
    const int index = turn == 1 ? 0 : turn == 3 ? 1 : turn == 5 ? 2 : -1;
    const auto* round = rounds && index >= 0 ? rounds->at<eng::Dictionary>(static_cast<size_t>(index)) : nullptr;
    if (!round) return;
    const eng::String* opponent = m_game->getOpponentId();
    const std::string opponentId = opponent ? opponent->value() : "";
    const eng::Dictionary* other = m_game->getOtherData();
    // The per-player data is keyed by player ID, so this takes the opponent's categories;
    // cellTouched takes the player's own from the same dictionary.
    const eng::Dictionary* theirs = other ? other->dictForKey(opponentId) : nullptr;
    const int subCategory = intAt(theirs ? theirs->arrayForKey("catPlayed") : nullptr, turn / 2);
    eng::Ref<eng::Array> questions{round->arrayForKey(opponentId)};
    // A round without questions from the opponent passes an empty list, not null.
    if (!questions) questions = eng::Array::create();
    WindowManager::sharedWindowManager()->showCategorySelectionWindow(
        m_game.get(), kCategorySelectionFromTag, subCategory, questions.get(), kTransitionSlideFromRight);
}

void ScoreLayer::goBack() {
    if (inputGated() || isTutorialStepDue(12)) return;
    SoundManager::sharedSoundManager()->playBackButtonSound();
    WindowManager::sharedWindowManager()->showMainMenu(kTransitionSlideFromLeft, false, "");
}

void ScoreLayer::cellTouched(eng::Object* sender) {
    auto* node = dynamic_cast<eng::Node*>(sender);
    if (inputGated() || !node || !m_game) return;
    SoundManager::sharedSoundManager()->playRoundSelectSound();
    SoundManager::sharedSoundManager()->playNewGameButtonPressed("review");
    // Cell tags count from 1 and rounds from 0: tag 3 opens round 2, and tag 0 becomes -1 and is
    // refused. The upper bound is checked too, so a cell for a round not yet in the data does
    // nothing.
    const int round = node->getTag() - 1;
    const eng::Array* rounds = m_game->getRoundData();
    if (round < 0 || !rounds || static_cast<int>(rounds->count()) <= round) return;
    const eng::Dictionary* other = m_game->getOtherData();
    // Selects the player's own ID according to which side started the match.
    const eng::String* me = m_game->amIInitiater() ? m_game->getInitiaterID() : m_game->getInvitedID();
    const eng::Dictionary* mine = other && me ? other->dictForKey(me->value()) : nullptr;
    const int subCategory = intAt(mine ? mine->arrayForKey("catPlayed") : nullptr, round);
    // A missing category arrives here as 0 from intAt; the review opens only for a subcategory
    // whose facts are found.
    if (!subCategoryFacts(subCategory)) return;
    WindowManager::sharedWindowManager()->showReviewOfSubCategory(subCategory, m_game.get(), static_cast<short>(round),
                                                                  m_windowType, false, kTransitionSlideFromRight);
}

// Starts a rematch along one of two roads. If either side lacks a social-network ID, it begins
// directly with the match's own random and bot settings. Otherwise the friends list is requested,
// and fbFriendsListSuccess carries on from there.
void ScoreLayer::replay() {
    SoundManager::sharedSoundManager()->playPlayButtonSound();
    if (GameManager::sharedManager()->isLocalSavedGameLimitExceed())
        return showAlert("pause_games_complete_them", nullptr);
    if (!enoughCoinsToStart()) {
        showInAppWindow();
        return Utility::logFlurryEvent("FLURRY_EVENT_NOT_ENOUGH_COINS");
    }
    const auto present = [](const eng::String* id) { return id && !id->value().empty(); };
    if (!present(m_game->getInitiaterFBID()) || !present(m_game->getInvitedFBID()))
        return startRematch(m_game->getIsRandom(), m_game->getBotId() != nullptr);
    // Two social-network friends: the server counts their matches, once the opponent is found among the friends.
    m_friendsPurpose = kFriendsForRematch;
    BlockingLayer::addBlockingLayerWithText(localized("starting_game"), nullptr, kFriendsBlocker);
    FacebookManager* social = FacebookManager::sharedFacebookManager();
    // Registered before the request so that the answer comes back to this layer.
    social->setDelegate(this);
    social->setFBNewGame(true);
    social->requestAppFriends(false);
}

void ScoreLayer::startRematch(bool random, bool bot) {
    if (!m_game) return;
    const eng::Ref<eng::Dictionary> opponent = m_game->getOpponentDataNewGame();
    const std::string placement = Settings::shared().text("newGamePlacementId");
    // An empty setting is passed as no placement at all, not as an empty name.
    AdsHandler::postTapjoyCompletionPlacement(placement.empty() ? std::nullopt : std::optional(placement));
    MatchStarter::startWithPlayer(opponent, random, 0, bot);
}

void ScoreLayer::fbFriendsListSuccess(eng::Array* friends) {
    BlockingLayer::removeBlockingLayer(kFriendsBlocker);
    // The friends list is ignored unless a rematch asked for it and the screen is still running.
    if (m_friendsPurpose != kFriendsForRematch || !m_game || !isRunning()) return;
    // Spent here, so a second list cannot start another rematch.
    m_friendsPurpose = 0;
    // The opponent is the other side: the invited player if this player began the match, the
    // initiator if not.
    const eng::String* theirs = m_game->amIInitiater() ? m_game->getInvitedFBID() : m_game->getInitiaterFBID();
    const std::string opponent = theirs ? theirs->value() : "";
    bool found = false;
    if (friends)
        for (const eng::Ref<eng::Object>& entry : *friends)
            if (const auto* pal = dynamic_cast<const eng::Dictionary*>(entry.get());
                pal && pal->text("uid") == opponent)
                found = true;
    // An opponent who is not among the friends is not subject to the per-friend count, so the
    // rematch starts without asking the server.
    if (!found) return startRematch(m_game->getIsRandom(), false);
    BlockingLayer::addBlockingLayerWithText(localized("starting_game"), nullptr, kFriendLimitBlocker);
    Server::sharedServer()->checkFBGamePlay(opponent, {this, &ScoreLayer::friendFbLimitRequestCompleted});
}

void ScoreLayer::friendFbLimitRequestCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    BlockingLayer::removeBlockingLayer(kFriendLimitBlocker);
    if (!isRunning()) return;
    const ServerReply reply{response};
    if (!reply.ok()) return showAlert("server_unreachable_try_again_later", nullptr);
    // A true "success" permits the match. Any other value leads to the alert, whose text is
    // assembled around the maximum: with a limit of 5 the number 5 stands between the two
    // localized parts, and without a game state it is 0.
    if (reply.json()["success"].asBool()) return startRematch(false, false);
    const GameState* state = GameManager::sharedManager()->getGameState();
    const std::string text = localized("only") + " " + std::to_string(state ? state->getMaxFbGamesCount() : 0) + " " +
                             localized("games_allowed_per_friend_finish_previous");
    eng::Scene* scene = eng::Director::shared().getRunningScene();
    if (auto alert = AlertMessagePopup::create(localized("oops"), text, ZXPopup::kDefaultFrame, true); alert && scene)
        scene->addChild(alert, kPopupZ);
}

void ScoreLayer::fbFriendsListFailed() {
    BlockingLayer::removeBlockingLayer(kFriendsBlocker);
    FacebookManager::sharedFacebookManager()->setDelegate(nullptr);
    // Reads and clears the purpose in one step, so a repeated failure callback shows no second
    // alert.
    if (std::exchange(m_friendsPurpose, 0) == kFriendsForRematch && isRunning())
        showAlert("server_unreachable_try_again_later", nullptr);
}

void ScoreLayer::fbFriendRequestFailed() {
    BlockingLayer::removeBlockingLayer(kFriendsBlocker);
    if (std::exchange(m_friendsPurpose, 0) == kFriendsForRematch && isRunning())
        showAlert("server_unreachable_try_again_later", nullptr);
}

void ScoreLayer::showInAppWindow() {
    eng::Scene* scene = eng::Director::shared().getRunningScene();
    // Without a running scene no popup is created, and the null check below covers both that case
    // and a failed creation.
    eng::Ref<InAppWindowPopup> store = scene ? InAppWindowPopup::create(true) : nullptr;
    if (!store) return;
    scene->addChild(store, kStoreZ);
    store->setCloseButton(this, &ScoreLayer::popupClosed);
    m_activePopup = store.get();
    auto where = eng::Dictionary::create();
    where->setText("Match Window", "FLURRY_EVENT_IN_APP_CURRENT_WINDOW");
    Utility::logFlurryEvent("FLURRY_EVENT_IN_APP_POPUP_SHOWN", where);
}

void ScoreLayer::popupClosed(eng::Object* popup) {
    // Only the popup on record is forgotten; the late closing of an older one leaves a newer entry
    // in place.
    if (popup && m_activePopup.get() == popup) m_activePopup.reset();
}
