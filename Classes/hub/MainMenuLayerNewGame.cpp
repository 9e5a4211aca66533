// The start panel: unfolding its four choices, and the limits, coin checks and popups on the way to a new match.
#include "account/InAppWindowPopup.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Ease.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "hub/MainMenuLayer.h"
#include "kit/BinaryOptionPopup.h"
#include "kit/MatchStarter.h"
#include "kit/WindowManager.h"
#include "model/GameManager.h"
#include "model/GameState.h"
#include "support/SoundManager.h"
#include "support/Utility.h"

namespace {
// Also the stagger between the choices. Four buttons start at 0, 0.09, 0.18 and 0.27 seconds, so
// the last one is fully open after about 0.93 seconds.
constexpr float kFoldSeconds = 0.09f;
constexpr float kUnfoldSeconds = 0.66f;
constexpr float kChoiceScale = 0.8f;
constexpr int kPopupZ = 100;
constexpr int kStoreZ = 10;

SoundManager& sounds() { return *SoundManager::sharedSoundManager(); }

void logNotEnoughCoins() { Utility::logFlurryEvent("FLURRY_EVENT_NOT_ENOUGH_COINS"); }

// Waits, then grows the node to the given scale with an elastic overshoot. Null is accepted, which
// lets showStartAnimation pass the result of a cast straight in.
void unfold(eng::Node* node, float delay, float scale) {
    if (!node) return;
    node->runAction(eng::Sequence::create(eng::DelayTime::create(delay),
                                          eng::Ease::elasticOut(eng::ScaleTo::create(kUnfoldSeconds, scale))));
}

// Places a button's cost coin and price by their child tags, and does nothing if the button or
// either child is missing. For a button 100 high the coin goes to height 90 and the price to 100,
// half the coin's displayed width to the right.
void placeCostBadge(eng::Node* button, int coinTag, int labelTag) {
    eng::Node* coin = button ? button->getChildByTag(coinTag) : nullptr;
    eng::Node* cost = button ? button->getChildByTag(labelTag) : nullptr;
    if (!coin || !cost) return;
    coin->setPosition({0, button->getContentSize().height * kChoiceScale + 10});
    cost->setPosition(
        {coin->getPositionX() + coin->getContentSize().width * 0.5f * coin->getScale(), coin->getPositionY() + 10});
}
}  // namespace

bool MainMenuLayer::isMaxActiveGamesExceed() const { return MatchStarter::activeGamesLimitReached(); }

// The start item is handled before the limit on active games, so the panel unfolds even for a
// player who has reached it. The choices behind it are checked first and show the limit alert
// instead of starting anything.
void MainMenuLayer::newGameCallback(eng::Object* sender) {
    auto* item = dynamic_cast<eng::Node*>(sender);
    if (!item) return;
    const int tag = item->getTag();
    if (tag == kTagStartItem) {
        showStartAnimation();
        return sounds().playNewGameButtonPressed("start_game");
    }
    if (isMaxActiveGamesExceed()) return MatchStarter::showActiveGamesLimitAlert();
    switch (tag) {
        case kTagFriendButton:
            startWithFriend();
            return sounds().playNewGameButtonPressed("facebook");
        case kTagRandomButton:
            startWithRandomPlayer();
            return sounds().playNewGameButtonPressed("random");
        case kTagNameButton:
            startWithName();
            return sounds().playNewGameButtonPressed("username");
        case kTagComputerButton:
            startAgainstComputer(true);
            return sounds().playNewGameButtonPressed("Sinle Player");
        default:
            return;
    }
}

void MainMenuLayer::showStartAnimation() {
    // The enabled state of the start label doubles as the mark that the panel is still folded. It
    // is switched off below, so a second press neither replays the animation nor the sound.
    if (!m_startLabel || !m_startButton || !m_startLabel->isEnabled()) return;
    sounds().playButtonsAppearSound();
    m_startLabel->setEnabled(false);
    m_startButton->setEnabled(false);
    m_startLabel->runAction(eng::FadeOut::create(kFoldSeconds));
    m_startButton->runAction(eng::ScaleTo::create(kFoldSeconds, 0.6f));
    float delay = 0;
    for (eng::MenuItemImage* button :
         {m_friendButton.get(), m_randomButton.get(), m_nameButton.get(), m_computerButton.get()}) {
        // A missing button takes no slot in the stagger, so the others follow without a pause.
        if (!button) continue;
        unfold(button, delay, kChoiceScale);
        // A node attached as the button's user object opens together with it, but to full size.
        unfold(dynamic_cast<eng::Node*>(button->getUserObject()), delay, 1.0f);
        delay += kFoldSeconds;
    }
    placeCostBadge(m_randomButton, kTagRandomCostCoin, kTagRandomCostLabel);
    placeCostBadge(m_nameButton, kTagNameCostCoin, kTagNameCostLabel);
}

// The false passed to judgeRandom says the player has not yet agreed to a charge, so the verdict
// may be to ask first. acceptMoreRandomGames then repeats the check with true.
void MainMenuLayer::startWithRandomPlayer() {
    sounds().playRandomButtonSound();
    switch (MatchStarter::judgeRandom(MatchStarter::purse(), false)) {
        case MatchStarter::Verdict::AskAboutCharge:
            return showRandomLimitPopup(false);
        case MatchStarter::Verdict::CoinStore:
            showInAppWindow();
            return logNotEnoughCoins();
        case MatchStarter::Verdict::Start:
            return MatchStarter::requestRandomOpponent(this);
    }
}

// Applies the same limits and costs as a random match; only the last step differs, opening the
// search instead of requesting an opponent.
void MainMenuLayer::startWithName() {
    switch (MatchStarter::judgeRandom(MatchStarter::purse(), false)) {
        case MatchStarter::Verdict::AskAboutCharge:
            return showRandomLimitPopup(true);
        case MatchStarter::Verdict::CoinStore:
            showInAppWindow();
            return logNotEnoughCoins();
        case MatchStarter::Verdict::Start:
            return showFindPlayerPopUp();
    }
}

// The single-player limit holds for both callers, while the coin check applies only when asked
// for. With a start cost of 2, a player with 1 coin is sent to the store and one with 2 goes on.
// If no game comes back, no window opens.
void MainMenuLayer::startAgainstComputer(bool checkCoins) {
    if (MatchStarter::singlePlayerLimitReached()) return MatchStarter::showSinglePlayerLimitAlert();
    const MatchStarter::Purse purse = MatchStarter::purse();
    if (checkCoins && purse.coins < purse.startCost) {
        showInAppWindow();
        return logNotEnoughCoins();
    }
    if (eng::Ref<Game> game = MatchStarter::startAgainstComputer())
        WindowManager::sharedWindowManager()->showPracticeScoreWindow(game, kTransitionSlideFromRight, false, false);
}

// Asks whether the player accepts the charge. forName selects which accept handler continues, the
// search or the random match; a refusal is handled the same way for both.
void MainMenuLayer::showRandomLimitPopup(bool forName) {
    auto play = forName ? ZXPopup::Callback{this, &MainMenuLayer::acceptMoreSeachPlayerGames}
                        : ZXPopup::Callback{this, &MainMenuLayer::acceptMoreRandomGames};
    eng::Ref<BinaryOptionPopup> popup =
        MatchStarter::createChargeQuestion({this, &MainMenuLayer::rejectMoreRandomGames}, std::move(play));
    // The question is added to the menu's parent, not to the running scene, so without a parent it
    // is not shown and not tracked.
    if (!popup || !getParent()) return;
    getParent()->addChild(popup, kPopupZ);
    m_activePopup = popup.get();
}

// The tracked popup is locked into a strong reference before the tracking is cleared, so it stays
// alive until this method ends, even if closing removes it from its parent. A tracked popup of
// another kind is only forgotten, not closed.
void MainMenuLayer::closeRandomLimitPopup(eng::Object*) {
    eng::Ref<eng::Node> node = m_activePopup.lock();
    m_activePopup.reset();
    auto* popup = dynamic_cast<BinaryOptionPopup*>(node.get());
    if (!popup) return;
    // Both answers are disabled before closing, so a second tap on a popup on its way out can't
    // start another match.
    for (int index : {BinaryOptionPopup::kConfirmation, BinaryOptionPopup::kCancellation})
        if (eng::MenuItemImage* button = popup->getButton(index)) button->setEnabled(false);
    popup->closePopup(nullptr);
}

void MainMenuLayer::rejectMoreRandomGames(eng::Object* sender) { closeRandomLimitPopup(sender); }

void MainMenuLayer::acceptMoreRandomGames(eng::Object* sender) {
    // Must come before the store is opened. showInAppWindow puts the store into m_activePopup, and
    // closing the question afterwards would clear that tracking instead.
    closeRandomLimitPopup(sender);
    // The purse is read again with the charge accepted. Only a verdict for the store stops the
    // match now.
    if (MatchStarter::judgeRandom(MatchStarter::purse(), true) == MatchStarter::Verdict::CoinStore) {
        showInAppWindow();
        return logNotEnoughCoins();
    }
    MatchStarter::requestRandomOpponent(this);
}

// Counterpart of acceptMoreRandomGames for the search: the same order and the same second coin
// check, ending in the find popup.
void MainMenuLayer::acceptMoreSeachPlayerGames(eng::Object* sender) {
    closeRandomLimitPopup(sender);
    if (MatchStarter::judgeRandom(MatchStarter::purse(), true) == MatchStarter::Verdict::CoinStore) {
        showInAppWindow();
        return logNotEnoughCoins();
    }
    showFindPlayerPopUp();
}

// Opens the store for a player who is short of coins. It is tracked like the menu's other popups,
// so the back key is ignored until popupClosed clears it.
void MainMenuLayer::showInAppWindow() {
    eng::Scene* scene = eng::Director::shared().getRunningScene();
    eng::Ref<InAppWindowPopup> store = scene ? InAppWindowPopup::create(true) : nullptr;
    if (!store) return;
    scene->addChild(store, kStoreZ);
    store->setCloseButton(this, &MainMenuLayer::popupClosed);
    m_activePopup = store.get();
    auto where = eng::Dictionary::create();
    where->setText("Main Menu", "FLURRY_EVENT_IN_APP_CURRENT_WINDOW");
    Utility::logFlurryEvent("FLURRY_EVENT_IN_APP_POPUP_SHOWN", where);
}

// Clears the tracking only if the closed popup is the tracked one. A late close from an older
// popup therefore does not make the menu forget a newer one, and null changes nothing.
void MainMenuLayer::popupClosed(eng::Object* popup) {
    if (popup && m_activePopup.get() == popup) m_activePopup.reset();
}
