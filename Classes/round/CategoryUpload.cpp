// The end of a round: its upload, the replies, the retry alert, resignation and the hand-over to the score screen.

#include <string>

#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Director.h"
#include "engine/storage/UserDefault.h"
#include "kit/AlertMessagePopup.h"
#include "kit/BlockingLayer.h"
#include "kit/WindowManager.h"
#include "model/Game.h"
#include "model/GameManager.h"
#include "model/GameState.h"
#include "model/ModelLinks.h"
#include "model/User.h"
#include "net/LeaderBoardManager.h"
#include "net/Server.h"
#include "net/ServerReply.h"
#include "round/Category.h"
#include "round/HUDLayer.h"
#include "support/LocalizationManager.h"
#include "support/ScreenNumbers.h"
#include "support/Utility.h"

namespace {
std::string text(std::string_view key) { return LocalizationManager::getInstance()->getLocalizedString(key); }
// Adds the blocker under Category::kBlockerOwner; the reply handlers remove it by that same owner,
// so the two have to match.
void loading() {
    BlockingLayer::addBlockingLayerWithText(text("loading"), eng::Director::shared().getRunningScene(),
                                            Category::kBlockerOwner);
}
WindowManager& windows() { return *WindowManager::sharedWindowManager(); }
void mainMenu() { windows().showMainMenu(kTransitionSlideFromLeft, false, ""); }
}  // namespace

// Lists each use as its own entry, slot by slot, and an unused slot as a single "0". With uses of
// 0, 2 and 1 the list is "0", the freeze number twice, then the hint number once; with none used
// it is three zeros.
eng::Ref<eng::Array> Category::usedPowerUpList() const {
    static constexpr int kinds[3] = {kPowerUpFreeze, kPowerUpFreeze, kPowerUpHint};
    auto list = eng::Array::create();
    for (int slot = 0; slot < 3; ++slot) {
        if (m_usedPowerUps[slot] == 0) list->addObject(eng::String::create("0"));
        for (int i = 0; i < m_usedPowerUps[slot]; ++i)
            list->addObject(eng::String::create(std::to_string(kinds[slot])));
    }
    return list;
}

// Fixes the round's result and sends it. The clock stops and the score is copied before anything
// is uploaded, and uploadNow comes last because it reads that copy.
void Category::gameOver(bool showLoading) {
    // One upload per round, however many ways ask for it.
    if (m_isRoundOver) return;
    m_isRoundOver = true;
    m_pauseCount = kMaxPauses;
    m_hud->pauseClock();
    if (showLoading) loading();
    // Upload, booking and leaderboard comparison all use this copy, so a later change of m_score
    // cannot make them disagree.
    m_sentScore = m_score;
    auto& defaults = eng::UserDefault::shared();
    defaults.setBoolForKey(HUDLayer::kHintTutorialKey, false);
    defaults.setBoolForKey(HUDLayer::kFreezeTutorialKey, false);
    defaults.flush();
    auto round = eng::Dictionary::create();
    round->setText(Utility::getCategoryNameForType(m_subCategoryType), "FLURRY_EVENT_ROUND_ENDED_PARAMETER_CATEGORY");
    round->setText(std::to_string(m_sentScore), "FLURRY_EVENT_ROUND_ENDED_PARAMETER_SCORE");
    round->setText(std::to_string(m_answeredCount), "FLURRY_EVENT_ROUND_ENDED_PARAMETER_TOTAL_ANSWERED");
    round->setText(std::to_string(m_correctCount), "FLURRY_EVENT_ROUND_ENDED_PARAMETER_CORRECT_ANSWERED");
    Utility::logFlurryEvent("FLURRY_EVENT_ROUND_ENDED", round.get());
    uploadNow();
}

// Practice and match rounds differ in the call and in its reply handler, and only a match works
// out coins to deduct. A match round without a current game sends nothing: it passes a null
// response on, which handleUploadReply turns into a return to the main menu.
void Category::uploadNow() {
    auto* manager = GameManager::sharedManager();
    const auto list = usedPowerUpList();
    if (isPracticeMode()) {
        manager->singlePlayerRoundEnded(m_sentScore, m_subCategoryType, list.get(), m_consumedGiftHints.get(),
                                        {this, &Category::onSinglePlayerRoundRequestCompleted});
        return;
    }
    calculateCoinsToDeduct();
    if (!manager->getCurrentGame()) return onGameRequestCompleted(nullptr, nullptr);
    manager->roundEnded(m_sentScore, m_subCategoryType, list.get(), m_consumedGiftHints.get(),
                        {this, &Category::onGameRequestCompleted});
}

// Null at either step counts as no, so callers can read the request after this check without
// testing it again.
bool Category::replyIsPost(const eng::HttpResponse* response) const {
    return response && response->getHttpRequest() &&
           response->getHttpRequest()->getRequestType() == eng::HttpRequest::Type::Post;
}

void Category::onGameRequestCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    handleUploadReply(response, false);
}

void Category::onSinglePlayerRoundRequestCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    handleUploadReply(response, true);
}

// An accepted upload books the score and asks for the leaderboard; codes 32, 201 and 301 have
// their own ways on; a failed transfer or another code offers a retry. A reply that is ok but has
// an empty dictionary is not taken as accepted: without errors its code is 0, and it ends in the
// retry alert.
void Category::handleUploadReply(eng::HttpResponse* response, bool practice) {
    if (!response) return mainMenu();
    if (!replyIsPost(response)) return;
    if (!response->isSucceed()) {
        BlockingLayer::removeBlockingLayer(kBlockerOwner);
        return showRetryAlertWithRequest(response->getHttpRequest());
    }
    const ServerReply reply{response};
    auto* manager = GameManager::sharedManager();
    Game* game = manager->getCurrentGame();
    if (reply.ok() && reply.dictionary() && reply.dictionary()->count() > 0) {
        if (GameState* state = manager->getGameState()) state->takeCoinReply(reply.dictionary());
        if (auto gifts = reply.array("receiverUpdatedGiftList"); gifts && manager->getUser())
            manager->getUser()->overrideReceivedHintGiftWithNewList(gifts);
        if (game) {
            // The server's id first: the turn's nudge time is kept under the id the match will be known by.
            if (reply.has("gameId")) game->setGameID(eng::String::create(reply.text("gameId")));
            // The score booked is the score that was sent.
            practice ? manager->setSinglePlayerGamePlayeed(game, m_sentScore)
                     : manager->setGamePlayed(game, m_sentScore);
        }
        m_uploadAccepted = true;
        // Set before the fetch, and before the direct call below, because leaderboardDownloaded
        // ignores an answer while this is false.
        m_awaitingLeaderboard = true;
        // The blocker stays until the board arrives ("LD-fetched", with no object when its request failed).
        if (LeaderBoardManager* boards = LeaderBoardManager::shared()) {
            boards->fetchLeaderBoardByLeaderboardId(static_cast<kCategoryType>(m_categoryType),
                                                    manager->getGameState()->getLeaderboradType());
            return;
        }
        return leaderboardDownloaded(nullptr);
    }
    BlockingLayer::removeBlockingLayer(kBlockerOwner);
    const int code = reply.hasErrors() ? reply.errorCode() : 0;
    if (code == 32) {
        eng::log("round upload: a player is unknown to the server");
        return mainMenu();
    }
    // The local save is dropped and the match is read afresh from the server under a new blocker,
    // since the previous one has just been removed. In practice, or without a current game, this
    // code falls through to the retry alert.
    if (code == 201 && !practice && game) {
        dropSave();
        loading();
        Server::sharedServer()->getGame(game->getGameID() ? game->getGameID()->value() : "",
                                        {this, &Category::onUpdateGameRequestCompleted});
        return;
    }
    if (code == 301) {
        if (GameState* state = manager->getGameState()) state->takeCoinReply(reply.dictionary());
        return mainMenu();
    }
    showRetryAlertWithRequest(response->getHttpRequest());
}

void Category::dropSave() {
    if (Game* game = GameManager::sharedManager()->getCurrentGame())
        GameManager::sharedManager()->removeLocallySavedData(game->getGameID());
}

// Only an ok reply is parsed into a game. A null game, whether from a refused reply or from data
// that gave none, leads to the alert, whose button opens the main menu.
void Category::onUpdateGameRequestCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    BlockingLayer::removeBlockingLayer(kBlockerOwner);
    if (!replyIsPost(response)) return;
    const ServerReply reply{response};
    eng::Ref<Game> game = reply.ok() ? Game::create(response->getResponseData()) : nullptr;
    if (game) {
        GameManager::sharedManager()->setGameData(game.get());
        windows().showScoreWindow(game.get(), kScreenMainMenu, kTransitionSlideFromRight, false, false, false, false,
                                  true);
        return;
    }
    // The round is over either way: after the alert the player goes on from the main menu.
    auto alert = AlertMessagePopup::create(text("oops"), text("server_unreachable_try_again_later"),
                                           AlertMessagePopup::Callback([](eng::Object*) { mainMenu(); }));
    if (eng::Scene* scene = eng::Director::shared().getRunningScene()) scene->addChild(alert.get(), 100);
}

// Shared by uploads and resignations, with one count for both. Starting from 0, the first three
// calls raise it to 3 and let the button resend; the fourth finds 3, and its button saves the
// round and leaves for the main menu. The request is kept in m_pendingRequest because the retry
// comes after the reply has been handled.
void Category::showRetryAlertWithRequest(eng::HttpRequest* request) {
    m_pendingRequest = eng::Ref<eng::HttpRequest>(request);
    auto alert = AlertMessagePopup::create(text("low_connectivity"), text("server_unreachable_try_again"), nullptr);
    alert->setButtonText(text("retry"));
    if (m_retryCount <= 2) {
        ++m_retryCount;
        alert->setTarget(this, &Category::retryRequest);
    } else {
        alert->setTarget(this, &Category::quitApplication);
        m_activePopup = alert.get();
    }
    if (eng::Scene* scene = eng::Director::shared().getRunningScene()) scene->addChild(alert.get(), 100);
}

void Category::retryRequest(eng::Object*) {
    if (!m_pendingRequest) return;
    loading();
    // The same request goes out again, so a repeated upload carries the score and power-ups of the
    // first attempt. Moving it out leaves the member for a further failure to fill.
    auto request = std::move(m_pendingRequest);
    eng::HttpClient::shared().send(request.get());
}

// Ends the round, not the program: the round is saved locally and the main menu opens. Clearing
// m_activePopup first makes a second call do nothing.
void Category::quitApplication(eng::Object* sender) {
    if (!m_activePopup.get()) return;
    m_activePopup = nullptr;
    saveGameLocally();
    mainMenu();
}

void Category::resign(eng::Object*) {
    // Confirmed: the clock stays stopped while the resignation goes up.
    m_resignConfirmed = true;
    closeBinaryPopup(nullptr);
    m_hud->pauseClock();
    loading();
    // A resigned match counts as a game ended, with the ad network's placements at the fifth and tenth.
    GameManager::sharedManager()->postTapJoyGameEndPlacement();
    Game* game = GameManager::sharedManager()->getCurrentGame();
    const std::string id = game && game->getGameID() ? game->getGameID()->value() : "";
    if (isPracticeMode())
        Server::sharedServer()->resignSinglePlayerGame(id, {this, &Category::singlePlayerResignRequestCompleted});
    else
        Server::sharedServer()->resignGame(id, {this, &Category::resignRequestCompleted});
}

void Category::resignRequestCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    BlockingLayer::removeBlockingLayer(kBlockerOwner);
    if (!replyIsPost(response)) return;
    const ServerReply reply{response};
    if (!reply.ok()) return showRetryAlertWithRequest(response->getHttpRequest());
    auto* manager = GameManager::sharedManager();
    Game* game = manager->getCurrentGame();
    if (!game) return mainMenu();
    // dropSave finds the save through the current game, so it runs before the manager is told that
    // the match is finished.
    dropSave();
    game->setGameResigned();
    manager->setGameFinished(game);
    windows().showScoreWindow(game, kTag, kTransitionSlideFromLeft, false, false, false, true, false);
}

// Unlike a match, practice goes to the main menu and not to a score screen, and it gets there even
// when no current game is left to mark.
void Category::singlePlayerResignRequestCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    BlockingLayer::removeBlockingLayer(kBlockerOwner);
    if (!replyIsPost(response)) return;
    const ServerReply reply{response};
    if (!reply.ok()) return showRetryAlertWithRequest(response->getHttpRequest());
    auto* manager = GameManager::sharedManager();
    if (Game* game = manager->getCurrentGame()) {
        dropSave();
        game->setGameResigned();
        manager->setGameFinished(game);
    }
    // The main menu reads its lists from the server again when it appears.
    manager->links().setMainMenuServerFetch();
    mainMenu();
}

// The path read is "ld-data", the current leaderboard type, "ranksList", first entry, "score". A
// missing step leaves the difference at 0, so a null object goes straight to the score screen.
void Category::leaderboardDownloaded(eng::Object* object) {
    // Only the answer this round's own upload asked for.
    if (!m_awaitingLeaderboard) return;
    m_awaitingLeaderboard = false;
    BlockingLayer::removeBlockingLayer(kBlockerOwner);
    auto* data = dynamic_cast<eng::Dictionary*>(object);
    eng::Dictionary* boards = data ? data->dictForKey("ld-data") : nullptr;
    eng::Dictionary* board =
        boards ? boards->dictForKey(GameManager::sharedManager()->getGameState()->getLeaderboradType()) : nullptr;
    eng::Array* ranks = board ? board->arrayForKey("ranksList") : nullptr;
    auto* first = ranks ? ranks->at<eng::Dictionary>(0) : nullptr;
    const int behind = first ? first->intValue("score") - m_sentScore : 0;
    // Only a gap of 1 to 50 points earns the message. With 120 on top, a sent 95 is 25 behind and
    // shows it; a sent 120 gives 0 and a sent 60 gives 60, and both go straight on.
    if (behind < 1 || behind > 50) return leaderboardScorePopupResponse(nullptr);
    const std::string message =
        text("you_are_just_score") + " " + std::to_string(behind) + " " + text("behind_top_leaderboard_buy_power_up");
    auto alert = AlertMessagePopup::create(text("great_try"), message,
                                           AlertMessagePopup::Callback(this, &Category::leaderboardScorePopupResponse));
    alert->setButtonText("Ok");
    if (eng::Scene* scene = eng::Director::shared().getRunningScene()) scene->addChild(alert.get(), 100);
}

// Reached from the alert's button or directly from leaderboardDownloaded, so both ways end in the
// score screen for the mode played.
void Category::leaderboardScorePopupResponse(eng::Object*) {
    Game* game = GameManager::sharedManager()->getCurrentGame();
    if (isPracticeMode())
        windows().showPracticeScoreWindow(game, kTransitionSlideFromLeft, true, m_endedByPauses);
    else
        windows().showScoreWindow(game, kTag, kTransitionSlideFromLeft, true, m_endedByPauses, false, true, false);
}
