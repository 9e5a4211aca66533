/*
 * Keeps a row of coin sprites and a balance label in step with the coins held by the game state. A
 * coin notification or a countdown tick leads to tickCompleted, which compares the balance with
 * the sprites shown and the coins pending, then adds or removes the difference. The labels and the
 * first coin must be bound before setCoinMenu fills the row. The notification observer lives from
 * init to onExit, which also stops the countdown.
 */
#include "practice/CoinBar.h"

#include "account/InAppWindowPopup.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Notifications.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "kit/CoinCountdown.h"
#include "kit/SceneMember.h"
#include "model/GameManager.h"
#include "model/GameState.h"
#include "support/Utility.h"

using eng::Ref;

namespace {
constexpr const char* kCoinUpdate = "updateCoinUI";
// A coin 100 wide, shown at 0.95, moves the next one 0.379 * 100 * 0.95 = 36 to the right, so
// neighbours overlap.
constexpr float kCoinStep = 0.379f;  // of a coin's displayed width
constexpr float kCoinScale = 0.95f;
constexpr float kCoinDelay = 0.125f;  // seconds between one coin's flash and the next

GameState* state() { return GameManager::sharedManager()->getGameState(); }

/// The flash over a coin: fades in after `delay`, swells and goes.
void flash(eng::Node* parent, eng::Vec2 at, float delay) {
    Ref<eng::Sprite> shine = eng::Sprite::create(CoinBar::kShinePicture);
    if (!shine || !parent) return;
    shine->setPosition(at);
    // Starts transparent, or the shine would be visible throughout its delay.
    shine->setOpacity(0);
    parent->addChild(shine);
    shine->runAction(eng::Sequence::create(eng::DelayTime::create(delay), eng::FadeIn::create(0.03f),
                                           eng::ScaleTo::create(0.333f, 1.2f), eng::RemoveSelf::create()));
}
}  // namespace

unsigned CoinBar::balance() { return state() ? state()->getCoins() : 0; }
int CoinBar::startCost() { return state() ? state()->getCoinRequiredToStartAGame() : 0; }

bool CoinBar::init() {
    if (!eng::Layer::init()) return false;
    m_shownCoins = static_cast<int>(balance());
    // The lambda holds a plain this pointer, so the observer has to be removed before the bar is
    // gone; onExit does that.
    eng::NotificationCenter::shared().addObserver(this, kCoinUpdate, [this](eng::Object* o) { updateCoinUI(o); });
    return true;
}

void CoinBar::onExit() {
    eng::NotificationCenter::shared().removeObserver(this, kCoinUpdate);
    unschedule(&CoinBar::tick);
    unschedule(&CoinBar::alignCountdown);
    eng::Layer::onExit();
}

void CoinBar::setCoinMenu() {
    // Coins join the same parent without a z of their own, so the label is raised to stay in front
    // of them.
    if (m_coinLabel && m_coinLabel->getParent()) m_coinLabel->getParent()->reorderChild(m_coinLabel, 10);
    const int coins = static_cast<int>(balance());
    // The whole balance is added, not a difference, so this expects an empty row. The first fill
    // plays no flashes.
    addCoins(coins, false);
    if (m_coinLabel) m_coinLabel->setString(std::to_string(coins));
    startCountdown();
}

void CoinBar::startCountdown() {
    m_secondsToNextCoin = coin_countdown::secondsToNextCoin();
    // -1 means that no coin is being waited for, so the caption is hidden and no timer is started.
    if (m_secondsToNextCoin == -1) {
        if (m_nextCoinLabel) m_nextCoinLabel->setVisible(false);
        return;
    }
    if (m_nextCoinLabel) m_nextCoinLabel->setVisible(true);
    coin_countdown::start(*this, &CoinBar::tick, &CoinBar::alignCountdown);
}

void CoinBar::alignCountdown(float) { coin_countdown::align(*this, &CoinBar::tick, m_secondsToNextCoin); }

// The argument is ignored, so callers may pass null. tickCompleted is virtual, so a screen's own
// override runs here too.
void CoinBar::updateCoinUI(eng::Object*) {
    startCountdown();
    tickCompleted();
}

void CoinBar::tick(float) {
    // The old value is kept to spot a restart: going from 3 to 2 is plain waiting, while going
    // from 1 to 600 means a coin has arrived.
    const float before = m_secondsToNextCoin;
    m_secondsToNextCoin = coin_countdown::secondsToNextCoin();
    if (m_secondsToNextCoin == -1) {
        if (m_timeLabel) m_timeLabel->setString("");
        if (m_nextCoinLabel) m_nextCoinLabel->setVisible(false);
        unschedule(&CoinBar::tick);
        unschedule(&CoinBar::alignCountdown);
    } else if (m_timeLabel) {
        m_timeLabel->setString(Utility::formatTimeInPositive(static_cast<int>(m_secondsToNextCoin)));
    }
    // A coin has come: the countdown started again, or the balance is full.
    if (m_secondsToNextCoin == -1 || m_secondsToNextCoin > before) tickCompleted();
}

void CoinBar::tickCompleted() {
    const int coins = static_cast<int>(balance());
    m_shownCoins = coins;
    // With a balance of 10, 2 pending and 9 sprites, the difference is 10 - (2 + 9) = -1: one
    // sprite goes, 8 remain, and the label also reads 10 - 2 = 8. Before the first fill the whole
    // balance counts as new.
    const int difference = m_hasCoinSprites ? coins - (m_pendingCoins + coinsOnScreen()) : coins;
    if (difference < 0)
        deductCoins(-difference);
    else
        addCoins(difference, true);
    showBalanceLabel();
}

void CoinBar::showBalanceLabel() {
    if (m_coinLabel) m_coinLabel->setString(std::to_string(m_shownCoins - m_pendingCoins));
}

void CoinBar::addCoins(int n, bool animate) {
    // Set even if nothing can be drawn below, so from now on tickCompleted works with differences.
    m_hasCoinSprites = true;
    eng::Node* parent = m_coinLabel ? m_coinLabel->getParent() : nullptr;
    Ref<eng::Sprite> model = eng::Sprite::create(kCoinPicture);
    if (!parent || !model) return;
    // An empty row begins at m_firstCoin, or at the parent's origin if that is unbound; otherwise
    // new coins continue to the right of the last one.
    eng::Vec2 at = m_firstCoin ? m_firstCoin->getPosition() : eng::Vec2{};
    if (!m_coinSprites.empty())
        at = m_coinSprites.back()->getPosition() +
             eng::Vec2{kCoinStep * model->getContentSize().width * model->getScaleX(), 0};
    float delay = 0;
    // The row's size is checked again for each coin: with 13 showing and n = 5, two are added and
    // the rest appear in the label alone.
    for (int i = 0; i < n && coinsOnScreen() < kMostCoins; ++i) {
        Ref<eng::Sprite> coin = eng::Sprite::create(kCoinPicture);
        coin->setPosition(at);
        coin->setScale(kCoinScale);
        parent->addChild(coin);
        at.x += kCoinStep * coin->getContentSize().width * kCoinScale;
        m_coinSprites.push_back(coin);
        if (animate) {
            flash(parent, coin->getPosition(), delay);
            delay += kCoinDelay;
        }
    }
}

void CoinBar::deductCoins(int n) {
    // Coins leave from the right end, which keeps the row free of gaps and lets addCoins continue
    // from the last sprite. Asking for more than there are empties the row.
    for (int i = 0; i < n && !m_coinSprites.empty(); ++i) {
        m_coinSprites.back()->removeFromParentAndCleanup(true);
        m_coinSprites.pop_back();
    }
}

void CoinBar::playCoinAnimation(int n) {
    float delay = 0;
    for (int i = 0; i < n && !m_coinSprites.empty(); ++i) {
        Ref<eng::Sprite> coin = m_coinSprites.back();
        // The coin leaves the list before its fade starts, so coinsOnScreen drops at once and a
        // coin update during the animation does not remove it a second time. Its parent keeps it
        // alive until RemoveSelf.
        m_coinSprites.pop_back();
        flash(coin->getParent(), coin->getPosition(), delay);
        coin->runAction(eng::Sequence::create(eng::DelayTime::create(delay), eng::FadeOut::create(0.35f),
                                              eng::RemoveSelf::create()));
        delay += kCoinDelay;
    }
    m_shownCoins = static_cast<int>(balance());
    showBalanceLabel();
}

std::vector<Ref<eng::FiniteTimeAction>> CoinBar::getCoinAnimationSequence(float delay) {
    constexpr float kSixth = 1.0f / 6;
    // Both sequences last delay + 0.5 seconds, as three sixths make a half: with a delay of 1 the
    // swelling and the fade end together at 1.5, when the node is removed.
    return {
        eng::Sequence::create(eng::DelayTime::create(delay), eng::ScaleTo::create(0.5f, 1.2f)),
        eng::Sequence::create(eng::DelayTime::create(delay), eng::FadeIn::create(kSixth),
                              eng::DelayTime::create(kSixth), eng::FadeOut::create(kSixth), eng::RemoveSelf::create())};
}

void CoinBar::showInAppWindow(bool notEnoughCoins) {
    eng::Scene* scene = eng::Director::shared().getRunningScene();
    Ref<InAppWindowPopup> store = scene ? InAppWindowPopup::create(notEnoughCoins) : nullptr;
    if (!store) return;
    scene->addChild(store, kStoreZ);
    store->setCloseButton(this, &CoinBar::closeActivePopup);
    // The popup belongs to the running scene; the bar holds a weak reference that does not keep it
    // alive.
    m_activePopup = store.get();
    const char* where = m_windowKind == kCategoryChoice  ? "Practice Category Selection"
                        : m_windowKind == kPowerUpChoice ? "Practice Power-up Selection"
                        : m_windowKind == kResult        ? "Practice Score Window"
                                                         : nullptr;
    // A screen of kind kOther still gets the store but logs no event.
    if (!where) return;
    auto parameters = eng::Dictionary::create();
    parameters->setText(where, "FLURRY_EVENT_IN_APP_CURRENT_WINDOW");
    Utility::logFlurryEvent("FLURRY_EVENT_IN_APP_POPUP_SHOWN", parameters);
}

void CoinBar::getTokenCallback(eng::Object*) { showInAppWindow(false); }

void CoinBar::closeActivePopup(eng::Object*) { m_activePopup = nullptr; }

// A false result lets the subclass go on to match the name against its own members.
bool CoinBar::assignCoinBarMember(std::string_view name, eng::Node* node) {
    if (name == "m_timeLabel") return kit_scene::bindMember(m_timeLabel, node);
    if (name == "m_coinLabel") return kit_scene::bindMember(m_coinLabel, node);
    if (name == "m_nextCoinLabel") return kit_scene::bindMember(m_nextCoinLabel, node);
    if (name == "m_firstCoin") return kit_scene::bindMember(m_firstCoin, node);
    return false;
}
