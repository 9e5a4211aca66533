// The main menu's coin bar (up to fifteen coin sprites, the balance and the countdown to the next coin) and the gift
// badges on the gifts and mail buttons.
#include "engine/render/LabelTTF.h"
#include "hub/MainMenuLayer.h"
#include "hub/MainMenuLayout.h"
#include "kit/CoinCountdown.h"
#include "model/GameManager.h"
#include "model/GameState.h"
#include "model/User.h"
#include "support/Utility.h"

using eng::Ref;
using namespace main_menu_layout;

namespace {
// Neighbouring coins overlap by about 62 percent. A sprite 100 wide at scale 0.95 shows 95 wide,
// so the next one starts about 36 further right.
constexpr float kCoinStep = 0.379f;  // of a coin sprite's displayed width
constexpr float kCoinScale = 0.95f;

// A missing game state counts as no coins, so the bar shows 0 and no sprites.
int balance() {
    GameState* state = GameManager::sharedManager()->getGameState();
    return state ? static_cast<int>(state->getCoins()) : 0;
}
float nextCoinSeconds() { return coin_countdown::secondsToNextCoin(); }
}  // namespace

// Fills the coin bar for the first time. The coin label must already exist and have a parent,
// because addCoinSprites puts the sprites into that parent and adds none without it.
void MainMenuLayer::setUpCoinBar() {
    m_coinBarShadow = picture("zx-mainmenu-coinbar-bg-shadow.png");
    placeBottomLeft(m_coinBarShadow, {0, 0});
    // Hidden at first; scrollViewDidScroll shows it once the list has moved away from its top.
    m_coinBarShadow->setVisible(false);
    addChild(m_coinBarShadow, 2);
    addCoinSprites(balance());
    if (m_coinLabel) m_coinLabel->setString(std::to_string(balance()));
    m_nextCoinSeconds = nextCoinSeconds();
    // -1 is the sign for no countdown running. It is compared exactly, so the value must be passed
    // on without rounding or arithmetic.
    if (m_nextCoinSeconds == -1) {
        if (m_nextCoinLabel) m_nextCoinLabel->setVisible(false);
    } else {
        startCountdown();
    }
}

void MainMenuLayer::startCountdown() {
    coin_countdown::start(*this, &MainMenuLayer::tick, &MainMenuLayer::alignCountdown);
}

// Uses m_nextCoinSeconds as it was last read, so that field has to be refreshed before
// startCountdown is called, as setUpCoinBar and updateCoinUI do.
void MainMenuLayer::alignCountdown(float) { coin_countdown::align(*this, &MainMenuLayer::tick, m_nextCoinSeconds); }

// Appends up to n coins to the right of the last one. An empty row starts at the placeholder
// m_firstCoin, or at the origin without it. Zero or a negative n adds nothing, and the row stops
// at kMaxCoinSprites however large the balance is.
void MainMenuLayer::addCoinSprites(int n) {
    eng::Node* parent = m_coinLabel ? m_coinLabel->getParent() : nullptr;
    if (!parent) return;
    eng::Vec2 at = m_firstCoin ? m_firstCoin->getPosition() : eng::Vec2{};
    if (!m_coinSprites.empty()) {
        const eng::Sprite* last = m_coinSprites.back().get();
        at = last->getPosition() + eng::Vec2{kCoinStep * last->getContentSize().width * last->getScale(), 0};
    }
    for (int added = 0; added < n && static_cast<int>(m_coinSprites.size()) < kMaxCoinSprites; ++added) {
        Ref<eng::Sprite> coin = picture("zx-mainmenu-coinbar-coins-f.png");
        coin->setScale(kCoinScale);
        coin->setPosition(at);
        parent->addChild(coin);
        m_coinSprites.push_back(coin);
        at.x += kCoinStep * coin->getContentSize().width * kCoinScale;
    }
}

// Takes coins off the right end, so the remaining ones keep their places and a later
// addCoinSprites continues from the new last coin. Asking for more than are shown just empties the
// row.
void MainMenuLayer::removeCoinSprites(int n) {
    for (int removed = 0; removed < n && !m_coinSprites.empty(); ++removed) {
        m_coinSprites.back()->removeFromParentAndCleanup(true);
        m_coinSprites.pop_back();
    }
}

// Refreshes the countdown text and picks up coins earned meanwhile. When the countdown is over it
// clears its text and unschedules both itself and the alignment step.
void MainMenuLayer::tick(float) {
    m_nextCoinSeconds = nextCoinSeconds();
    if (m_nextCoinSeconds == -1) {
        if (m_timeLabel) m_timeLabel->setString("");
        if (m_nextCoinLabel) m_nextCoinLabel->setVisible(false);
        unschedule(&MainMenuLayer::tick);
        unschedule(&MainMenuLayer::alignCountdown);
    } else if (m_timeLabel) {
        m_timeLabel->setString(Utility::formatTimeInPositive(static_cast<int>(m_nextCoinSeconds)));
    }
    // Stays positive when the balance is above the sprite limit: 20 coins with 15 sprites give 5,
    // and addCoinSprites then adds none. A negative value is ignored here; removing sprites is
    // left to updateCoinBar.
    const int missing = balance() - static_cast<int>(m_coinSprites.size());
    if (missing > 0) addCoinSprites(missing);
    if (m_coinLabel) m_coinLabel->setString(std::to_string(balance()));
}

// Brings the row in line with the balance in either direction: 3 coins with 5 sprites shown
// removes 2, and 5 coins with 3 shown adds 2.
void MainMenuLayer::updateCoinBar() {
    const int coins = balance();
    const int shown = static_cast<int>(m_coinSprites.size());
    if (coins < shown)
        removeCoinSprites(shown - coins);
    else
        addCoinSprites(coins - shown);
    if (m_coinLabel) m_coinLabel->setString(std::to_string(coins));
}

// Reads the countdown afresh before starting it, because alignCountdown relies on the stored
// seconds. Without a countdown only the label is hidden here; a tick still scheduled stops itself
// on its next run.
void MainMenuLayer::updateCoinUI() {
    m_nextCoinSeconds = nextCoinSeconds();
    const bool counting = m_nextCoinSeconds != -1;
    if (counting) startCountdown();
    if (m_nextCoinLabel) m_nextCoinLabel->setVisible(counting);
    updateCoinBar();
}

void MainMenuLayer::setBadge(eng::MenuItem* button, int count) {
    if (!button) return;
    // A badge is replaced, never stacked on an older one.
    button->removeChildByTag(kTagBadge);
    button->removeChildByTag(kTagBadgeCount);
    if (count <= 0) return;
    Ref<eng::Sprite> badge = picture("zx-mainmenu-notification.png");
    // Three digits need more room: 99 keeps the normal size, 100 gets the larger badge.
    if (count > 99) badge->setScale(1.3f);
    const eng::Size buttonSize = button->getContentSize();
    const eng::Size size = badge->getContentSize();
    // Hangs the badge over the upper right corner. On a button 100 wide, a badge 40 wide is
    // centred at 90.
    badge->setPosition({buttonSize.width - size.width / 4, buttonSize.height - size.height / 4});
    button->addChild(badge, 0, kTagBadge);
    auto number = eng::LabelTTF::create(std::to_string(count), "Calibri.ttf", 20);
    number->setPosition(badge->getPosition() + eng::Vec2{-0.002f * kW, 0.003f * kH});
    button->addChild(number, 0, kTagBadgeCount);
}

// Without a user both counts are 0, which makes setBadge remove the badges.
void MainMenuLayer::updateGiftNotificationLabel() {
    User* user = GameManager::sharedManager()->getUser();
    setBadge(m_giftsButton, user ? user->getPendingGiftsCount() : 0);
    setBadge(m_mailButton, user ? user->getRequestedGiftsCount() : 0);
}

void MainMenuLayer::scrollViewDidScroll(eng::ScrollView* view) {
    if (view != m_scrollView.get()) return;
    updateListSight();
    if (!m_coinBarShadow) return;
    // The offset at which the list rests at its top, as set by scrollToTop. With a view of 600 and
    // content of 1000 it is -400, so the shadow appears once the offset passes -380, more than 20
    // away from the top.
    const float top = view->getViewSize().height - view->getContentSize().height;
    m_coinBarShadow->setVisible(view->getContentOffset().y > top + 20);
}
