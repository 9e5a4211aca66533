/*
 * Carries out the two choices of the category screen: starting a round and resigning the match.
 * startRound sets the round's coins aside, logs the start, then opens the round at once or first
 * puts the how-to window over the screen. Resigning goes through a confirmation popup to a server
 * request, whose reply either marks the match finished or raises an alert. One blocker owner ties
 * the loading layer of a resignation to its removal, and m_activePopup holds the open popup so
 * that either answer can close it.
 */
#include <string>

#include "engine/net/HttpResponse.h"
#include "engine/scene/Director.h"
#include "engine/storage/UserDefault.h"
#include "kit/AlertMessagePopup.h"
#include "kit/BinaryOptionPopup.h"
#include "kit/BlockingLayer.h"
#include "kit/WindowManager.h"
#include "model/GameManager.h"
#include "model/GameState.h"
#include "net/GameParser.h"
#include "net/Server.h"
#include "round/CategorySelectionLayer.h"
#include "round/TutorialWindow.h"
#include "round/puzzles/PuzzleTable.h"
#include "support/LocalizationManager.h"
#include "support/Utility.h"

using eng::Ref;

namespace {
constexpr BlockerOwner kStartBlocker{0, "category selection start"};
constexpr int kPopupZ = 100;
constexpr int kOnTopZ = 99;
constexpr int kAdsOff = 9;
const eng::Size kResignSize{567, 393};

GameState* state() { return GameManager::sharedManager()->getGameState(); }
std::string loc(std::string_view key) { return LocalizationManager::getInstance()->getLocalizedString(key); }
// With no scene running the node is not added at all, and nothing is reported to the caller.
void addToRunningScene(eng::Node* node, int z) {
    if (eng::Node* scene = eng::Director::shared().getRunningScene()) scene->addChild(node, z);
}
}  // namespace

// The checks come first and each leaves in its own way: an unknown subcategory goes to the main
// menu, a finished match gets its reserved coins back, and a cost that cannot be set aside stops
// here before m_roundStarted is set.
void CategorySelectionLayer::startRound() {
    if (!subCategoryFacts(m_subCategory))
        return WindowManager::sharedWindowManager()->showMainMenu(kTransitionSlideFromLeft, false, "");
    if (isMatchOver()) {
        // The match ended while the choice was on screen (a resign): no round, and the coins set aside come back.
        addCoins(m_coinsReserved, true);
        // Zeroed once returned, so a second call cannot pay the same reserve back twice.
        m_coinsReserved = 0;
        m_choiceMade = false;
        updateCoinBar();
        return;
    }
    const int cost = state()->getCoinRequiredToStartAGame();
    GameManager::sharedManager()->setCurrentGame(m_game);
    if (!state()->setAsideCoins(cost)) return;
    m_roundStarted = true;
    // Remembers the cost while the how-to window may still stand between the payment and the
    // round; openRound clears it.
    m_coinsTaken = cost;
    Ref<eng::Array> questions = eng::Array::create();
    logPowerUpEvents();
    // The key is built per subcategory: for subcategory 7 it is "d-show-7". A true value skips the
    // how-to window.
    if (eng::UserDefault::shared().getBoolForKey("d-show-" + std::to_string(m_subCategory)))
        return openRound(questions);
    GameManager::sharedManager()->showAds(kAdsOff);
    showTutorial(questions);
}

// The record of taken coins is cleared before the round is shown, since from here on they are
// spent on it.
void CategorySelectionLayer::openRound(eng::Array* questions) {
    m_coinsTaken = 0;
    showRound(questions);
}

void CategorySelectionLayer::showTutorial(eng::Array* questions) {
    Ref<eng::Node> window = createHowToWindow(questions);
    // Without its how-to window the round opens at once, rather than leaving the coins taken for nothing.
    if (!window) return openRound(questions);
    if (m_topMenu) m_topMenu->setVisible(false);
    if (m_catName) m_catName->setString("TUTORIAL");
    addChild(window.get(), kOnTopZ);
    m_howToWindow = window.get();
}

// Logs two events for a start, round begin and coins spent, and a third only when the game was not
// started by a push notification. The third differs for local and other matches, and without a
// match it is left out.
void CategorySelectionLayer::logPowerUpEvents() const {
    Ref<eng::Dictionary> round = eng::Dictionary::create();
    round->setText("None", "FLURRY_EVENT_ROUND_BEGIN_PARAMETER_POWER_UP_1");
    round->setText("None", "FLURRY_EVENT_ROUND_BEGIN_PARAMETER_POWER_UP_2");
    round->setText("None", "FLURRY_EVENT_ROUND_BEGIN_PARAMETER_POWER_UP_3");
    if (const SubCategoryFacts* facts = subCategoryFacts(m_subCategory))
        round->setText(facts->name, "FLURRY_EVENT_ROUND_BEGIN_PARAMETER_CATEGORY");
    Utility::logFlurryEvent("FLURRY_EVENT_ROUND_BEGIN", round.get());
    Ref<eng::Dictionary> spent = eng::Dictionary::create();
    spent->setText("Category selection", "FLURRY_EVENT_CURRENCY_SPENT_PARAMETER_FEATURE");
    spent->setText(std::to_string(state()->getCoinRequiredToStartAGame()),
                   "FLURRY_EVENT_CURRENCY_SPENT_PARAMETER_AMOUNT");
    Utility::logFlurryEvent("FLURRY_EVENT_CURRENCY_SPENT", spent.get());
    if (Utility::isGameStartedByPushNotification() || !m_game) return;
    Utility::logFlurryEvent(m_game->getIsLocal() ? "FLURRY_EVENT_GAME_START_WITHOUT_NOTIFICATION"
                                                 : "FLURRY_EVENT_GAME_PLAY_WITHOUT_NOTIFICATION");
}

void CategorySelectionLayer::bottomMenuSelected(eng::Object* sender) {
    // Refreshed before the sender is checked, so a call with an unknown tag updates the amount
    // too.
    m_coinsShown = static_cast<int>(state()->getCoins());
    auto* node = dynamic_cast<eng::Node*>(sender);
    if (!node) return;
    if (node->getTag() == kPlayTag) return playBtnPressed();
    if (node->getTag() != kResignTag) return;
    Ref<BinaryOptionPopup> popup = BinaryOptionPopup::createWithHeading(loc("resign_question_mark"), kResignSize, this,
                                                                        &CategorySelectionLayer::resign, this,
                                                                        &CategorySelectionLayer::closeResignPopup);
    if (!popup) return;
    addToRunningScene(popup.get(), kPopupZ);
    m_activePopup = popup.get();
}

void CategorySelectionLayer::closeResignPopup(eng::Object*) {
    if (ZXPopup* popup = m_activePopup.get()) popup->closePopup(nullptr);
    m_activePopup = nullptr;
}

void CategorySelectionLayer::resign(eng::Object*) {
    Utility::GLog("Resign Popup :: Yes Button pressed!!");
    // The blocker goes up before the popup closes, so the menu below is not left open to another
    // tap in between. Without a match it comes down at once, since no reply will arrive to remove
    // it.
    BlockingLayer::addBlockingLayerWithText(loc("loading"), kStartBlocker);
    closeResignPopup();
    if (!m_game) return (void)BlockingLayer::removeBlockingLayer(kStartBlocker);
    // The reply holds the screen until it arrives.
    Ref<CategorySelectionLayer> self{this};
    Server::sharedServer()->resignGame(m_game->getGameID()->value(),
                                       [self](eng::HttpClient* client, eng::HttpResponse* response) {
                                           self->resignRequestCompleted(client, response);
                                       });
}

void CategorySelectionLayer::resignRequestCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    // Removed first, so that none of the ways out below leaves it up.
    BlockingLayer::removeBlockingLayer(kStartBlocker);
    if (!response || !response->getHttpRequest() ||
        response->getHttpRequest()->getRequestType() != eng::HttpRequest::Type::Post)
        return;
    // Stays null on a failed request. A null reply, one with an "errors" entry and a missing match
    // all fall through to the alert.
    Ref<eng::Dictionary> reply;
    if (response->isSucceed()) {
        Utility::GLog("Post Request Completed!");
        reply = GameParser::getDictFromJSON(response->getResponseData());
    }
    if (reply && !reply->objectForKey("errors") && m_game) {
        // Resigned, and by this player: the score screen behind tells the resigner that he lost.
        m_game->setGameResigned();
        GameManager::sharedManager()->setGameFinished(m_game.get());
        return;
    }
    // A screen that has left the scene opens nothing.
    if (!isRunning()) return;
    Ref<AlertMessagePopup> alert =
        AlertMessagePopup::create(loc("oops"), loc("server_unreachable_try_again_later"), ZXPopup::kDefaultFrame, true);
    if (alert) addToRunningScene(alert.get(), kPopupZ);
}

void CategorySelectionLayer::showRound(eng::Array* questions) {
    WindowManager::sharedWindowManager()->showRoundOfSubCategory(m_subCategory, questions, m_opponentQuestions.get(),
                                                                 kTransitionOverlay);
}

Ref<eng::Node> CategorySelectionLayer::createHowToWindow(eng::Array* questions) {
    Ref<TutorialWindow> window = TutorialWindow::getTutorialWindowFromCCB(m_subCategory);
    if (window)
        window->setWindowData(m_subCategory, questions, m_opponentQuestions.get(),
                              TutorialWindow::kFromCategorySelection, true);
    return window;
}
