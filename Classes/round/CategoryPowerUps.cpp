// The freeze and hint power-ups: their buttons, prices, the freeze itself and the in-round tutorial prompts.

#include <string>

#include "account/InAppWindowPopup.h"
#include "bridges/FacebookManager.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/LabelTTF.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/UserDefault.h"
#include "model/Game.h"
#include "model/GameManager.h"
#include "model/GameState.h"
#include "model/GameTutorialManager.h"
#include "round/Category.h"
#include "round/FreezeTimeBackLayer.h"
#include "round/FreezeTimeFrontLayer.h"
#include "round/HUDLayer.h"
#include "round/puzzles/PuzzleTable.h"
#include "social/GiftRequestPopup.h"
#include "support/SoundManager.h"
#include "support/Utility.h"

namespace {
// Builds the freeze and hint buttons, decides how each use is paid for and runs the freeze with
// its overlays. A tap ends in powerUpSelected, which tries a free use from a video, then a gift
// hint, then the free first hint, then coins; too few coins lead to the store and from there to
// the pause menu. The state shared by these steps is m_usedPowerUps: slot 0 is the first freeze,
// slot 1 the second, slot 2 the number of hints. Prices are only tallied during the round, so each
// coin check adds what earlier uses already owe.
constexpr int kBubbleTag = 25;
// Both tags are used twice: on the sprite attached to the button and on the label inside that
// sprite. setBubbleCount relies on this when it looks up the same tag at two levels.
constexpr int kCostTag = 26;
constexpr int kPowerUpTutorialStep = 13;  // the first match's in-round power-up prompts
constexpr float kButtonGap = 40;          // points between the power-up buttons, room for a count and a price
GameState& state() { return *GameManager::sharedManager()->getGameState(); }
}  // namespace

// The freeze total matches its two slots in m_usedPowerUps. Any other kind gets the hint limit.
int Category::getPowerUpTotalCount(kPowerUp kind) const {
    return kind == kPowerUpFreeze ? 2 : state().getMaxHintPerRound();
}

// Null until showPowerUps has built the menu, so callers check the result.
eng::MenuItem* Category::powerUpButton(int tag) const {
    return m_powerUpMenu ? m_powerUpMenu->getChildByTag<eng::MenuItem>(tag) : nullptr;
}

// Makes the real buttons as well as the tutorial's copy; only the callback differs. The bubble
// starts at the full total, and a restored round corrects it later with setBubbleCount.
eng::Ref<eng::MenuItemImage> Category::createMenuItem(const std::string& base, int tag, int cost,
                                                      eng::MenuItem::Callback callback) {
    auto item = eng::MenuItemImage::create(base + ".png", base + ".png", base + "-d.png", std::move(callback));
    item->setTag(tag);
    item->setScale(0.65f);
    // Anchored at the bottom centre, so the stretching in showPowerUpAnimation grows upwards and
    // the tutorial arrow can find the top edge from the height.
    item->setAnchorPoint({0.5f, 0});
    const eng::Size s = item->getContentSize();
    auto bubble = eng::Sprite::create("zx-notification-bubble.png");
    bubble->setPosition({s.width, s.height});
    // A child inherits the button's scale, so the bubble appears at 0.65 x 1.5 = 0.975 of its
    // image size.
    bubble->setScale(1.5f);
    bubble->setAnchorPoint({0.5f, 0.5f});  // centred on the corner, clear of the next button's price
    const kPowerUp kind = tag == kHintButtonTag ? kPowerUpHint : kPowerUpFreeze;
    auto label = eng::LabelTTF::create(std::to_string(getPowerUpTotalCount(kind)), "HelveticaNeue-Bold.ttf", 28);
    const eng::Size bs = bubble->getContentSize();
    label->setPosition({bs.width / 2, bs.height / 2 + 1});
    bubble->addChild(label.get(), 0, kBubbleTag);
    item->addChild(bubble.get(), 10, kBubbleTag);
    addCostOnPowerUp(item.get(), cost);
    return item;
}

void Category::showPowerUps() {
    m_powerUpMenu = eng::Menu::create();
    // The hint shows a price only if the next one costs coins: no gift hints are left and the
    // first hint is not free.
    const bool noGifts = m_giftHints->count() == 0;
    const struct {
        int slot;
        const char* base;
        kPowerUp kind;
        int cost;
    } buttons[] = {{kFreezeButtonTag, "zx-powerup-time", kPowerUpFreeze, state().getFreeze1Cost()},
                   {kHintButtonTag, "zx-powerup-hint", kPowerUpHint,
                    noGifts && !state().getFirstHintFree() ? state().getHintCost() : 0}};
    float x = 0;
    for (const auto& b : buttons) {
        auto item = createMenuItem(b.base, b.slot, b.cost, eng::MenuItem::Callback(this, &Category::powerUpSelected));
        item->setPosition({x, 0});
        // The factor 0.65 must match the scale set in createMenuItem. With images 200 points wide
        // one step is 130 + 40 = 170, so the buttons stand at 0 and 170 and x ends at 340.
        x += item->getContentSize().width * 0.65f + kButtonGap;
        m_powerUpMenu->addChild(item.get());
    }
    const eng::Size w = eng::Director::shared().getWinSize();
    // The loop leaves one gap too many in x, which is taken off before halving: 340 gives (340 -
    // 40) / 2 = 150.
    m_powerUpMenu->setPosition({w.width / 2 - (x - kButtonGap) / 2 + 40, 10});
    addChild(m_powerUpMenu.get(), 100);
}

// Does nothing for a cost of 0 or less, or if a price is already shown. To change a price, call
// removePowerUpCost first.
void Category::addCostOnPowerUp(eng::Node* item, int cost) {
    if (cost <= 0 || item->getChildByTag(kCostTag)) return;
    auto coin = eng::Sprite::create("zx-mainmenu-coinbar-coins-b.png");
    coin->setRotation(-20);
    coin->setAnchorPoint({0, 0});
    coin->setPosition({0, item->getContentSize().height});
    auto label = eng::LabelBMFont::create(std::to_string(cost), "zx-mainmenu-coin-font.fnt");
    label->setPosition({coin->getContentSize().width, coin->getContentSize().height / 2});
    // Cancels the coin's tilt of -20, which the label inherits as its child, so the number stands
    // upright.
    label->setRotation(20);
    coin->addChild(label.get(), 0, kCostTag);
    item->addChild(coin.get(), 10, kCostTag);
}

void Category::removePowerUpCost(eng::Node* item) { item->removeChildByTag(kCostTag); }
void Category::removeBubble(eng::Node* item) { item->removeChildByTag(kBubbleTag); }

void Category::setBubbleCount(eng::Node* item, int count) {
    if (eng::Node* bubble = item->getChildByTag(kBubbleTag))
        if (auto* label = bubble->getChildByTag<eng::LabelTTF>(kBubbleTag)) label->setString(std::to_string(count));
}

// Works out afresh what the round owes so far, without the power-up about to be bought. With a
// first freeze at 10, hints at 5 and the first hint free, one freeze and two bought hints give 10
// + 0 + 5 = 15.
void Category::calculateCoinsToDeduct() {
    GameState& s = state();
    unsigned sum = 0;
    if (m_usedPowerUps[0]) sum += static_cast<unsigned>(s.getFreeze1Cost());
    if (m_usedPowerUps[1]) sum += static_cast<unsigned>(s.getFreeze2Cost());
    for (int i = 0; i < m_usedPowerUps[2]; ++i)
        if (!(i == 0 && s.getFirstHintFree())) sum += static_cast<unsigned>(s.getHintCost());
    Game* game = GameManager::sharedManager()->getCurrentGame();
    // A random game outside practice also owes its extra coins once the number of running random
    // games has reached the limit; being exactly at the limit counts.
    if (game && !isPracticeMode() && game->getIsRandom() &&
        s.getCurrentRandomGamesBeingPlayedCount() >= s.getMaxAutoAccept())
        sum += static_cast<unsigned>(game->getExtraCoins());
    m_coinsToDeduct = sum;
}

// False while the game layer runs its action for the next question. Without a game layer nothing
// is in the way.
bool Category::canShowHint() const { return !m_gameLayer || !m_gameLayer->getActionByTag(kNextQuestionActionTag); }

// The order of the cases sets what is spent first. Free uses from a video return early and touch
// neither the used counts nor the coin tally.
void Category::powerUpSelected(eng::Object* sender) {
    auto* item = dynamic_cast<eng::MenuItem*>(sender);
    if (!item || m_isRoundOver || m_timeIsUp) return;
    const int slot = item->getTag();
    const kPowerUp kind = slot == kHintButtonTag ? kPowerUpHint : kPowerUpFreeze;
    // A hint the puzzle cannot act on now would be paid for nothing.
    if (kind == kPowerUpHint && !canShowHint()) return;
    if (kind == kPowerUpFreeze && m_freeFreezeAvailable) return freezeTime(item);
    if (kind == kPowerUpHint && m_freeHintAvailable) {
        // The video's one extra hint: once spent it is no longer available, in this round or in its save.
        m_freeHintAvailable = false;
        item->setEnabled(false);
        return showHintPowerUp();
    }
    // Must run before the coin check below, which reads m_coinsToDeduct.
    calculateCoinsToDeduct();
    GameState& s = state();
    int price = 0;
    // For a hint the button's tag doubles as the index into m_usedPowerUps, so kHintButtonTag has
    // to stay equal to the slot the other methods read as the hint count.
    int countSlot = slot;
    bool coinCheck = true;
    // Gift hints go before the free first hint and skip the coin check, so they work even when the
    // round already owes more than the player has.
    if (kind == kPowerUpHint && m_giftHints->count() > 0) {
        // Added to the consumed list before it leaves the other one, so a list holds it
        // throughout. The consumed list goes into the save.
        m_consumedGiftHints->addObject(m_giftHints->objectAtIndex(m_giftHints->count() - 1));
        m_giftHints->removeObjectAtIndex(m_giftHints->count() - 1);
        coinCheck = false;
        if (m_giftHints->count() == 0 && !s.getFirstHintFree()) addCostOnPowerUp(item, s.getHintCost());
    } else if (kind == kPowerUpHint) {
        price = s.getHintCost();
        // Equal numbers mean that the hints used so far were all gifts, so the free one is still
        // due. After 2 gifts and 2 hints used the next is free; at 3 used against 2 gifts it costs
        // coins.
        if (s.getFirstHintFree() && m_usedPowerUps[2] == m_consumedGiftHints->count()) {
            price = 0;
            addCostOnPowerUp(item, s.getHintCost());
        }
    } else if (m_usedPowerUps[0] == 0) {
        price = s.getFreeze1Cost();
        countSlot = 0;
    } else {
        price = s.getFreeze2Cost();
        countSlot = 1;
    }
    // Coins are not taken here, so earlier uses have to be added. With 30 coins, 20 owed and a
    // price of 15, 35 exceeds 30 and the store opens; the return comes before the use is counted.
    if (coinCheck && s.getCoins() < static_cast<unsigned>(price) + m_coinsToDeduct) return showInAppWindow(item);
    m_roundCoinUsed += price;
    ++m_usedPowerUps[countSlot];
    item->setEnabled(false);
    const SubCategoryFacts* facts = subCategoryFacts(m_subCategoryType);
    const bool ownSound = facts && facts->ownPowerUpSound;
    const int id = SoundManager::sharedSoundManager()->playPowerUpUsedSound(
        kind, ownSound ? m_categoryType : (m_categoryType == 4 ? 4 : 3), ownSound ? m_subCategoryType : 0);
    // An id of -1 leaves the stored sound id as it was.
    if (id != -1) m_freezeSoundId = id;
    if (kind == kPowerUpFreeze) {
        // Removed first, or addCostOnPowerUp would keep the first freeze's price in place of the
        // second's.
        removePowerUpCost(item);
        if (countSlot == 1) {
            updateVideoButton();
            removeBubble(item);
        } else {
            addCostOnPowerUp(item, s.getFreeze2Cost());
            setBubbleCount(item, 1);
        }
        return freezeTime(item);
    }
    if (m_usedPowerUps[2] >= s.getMaxHintPerRound()) {
        updateVideoButton();
        removeBubble(item);
        removePowerUpCost(item);
    } else {
        setBubbleCount(item, s.getMaxHintPerRound() - m_usedPowerUps[2]);
    }
    setPowerUps(false);
    showHintPowerUp();
}

// Covers the hint button alone. Once the hints are used up and no free one from a video is left,
// the button keeps its state, so enabling cannot bring a spent hint back.
void Category::setPowerUps(bool enabled) {
    if (eng::MenuItem* hint = powerUpButton(kHintButtonTag))
        if (m_usedPowerUps[2] < state().getMaxHintPerRound() || m_freeHintAvailable) hint->setEnabled(enabled);
}

void Category::hightlightHint(float) {
    if (!m_isRoundOver) showPowerUpAnimation(kPowerUpHint);
}

// Draws attention to a button only while it can be used: hints below their limit, a freeze not yet
// used, and the button enabled.
void Category::showPowerUpAnimation(kPowerUp kind) {
    // The in-round tutorial copies a button where it stands, so the buttons keep still while it is due.
    GameTutorialManager* tutorial = GameManager::sharedManager()->getTutorialMGR();
    if (tutorial && tutorial->isTutorialValidForStep(kPowerUpTutorialStep)) return;
    if (kind == kPowerUpHint && m_usedPowerUps[2] >= state().getMaxHintPerRound()) return;
    if (kind == kPowerUpFreeze && m_usedPowerUps[0] > 0) return;
    eng::MenuItem* button = powerUpButton(kind == kPowerUpHint ? kHintButtonTag : kFreezeButtonTag);
    if (!button || !button->isEnabled()) return;
    // Two hops, squashing and stretching from the bottom; every move and scaling comes back to where it began.
    auto hops = eng::Sequence::create(eng::MoveBy::create(0.12f, {0, 66}), eng::MoveBy::create(0.06f, {0, 4}),
                                      eng::MoveBy::create(0.06f, {0, -18}), eng::MoveBy::create(0.12f, {0, -52}),
                                      eng::DelayTime::create(0.18f), eng::MoveBy::create(0.12f, {0, 52}),
                                      eng::MoveBy::create(0.06f, {0, 12}), eng::MoveBy::create(0.06f, {0, -12}),
                                      eng::MoveBy::create(0.12f, {0, -52}));
    // Each pair of factors multiplies to about 1, as 1.15 x 0.86956525 does, and each hop's moves
    // add up to 0: 66 + 4 - 18 - 52. A changed step needs its counterpart changed too, or the
    // button ends up displaced or resized.
    auto squash =
        eng::Sequence::create(eng::ScaleBy::create(0.13f, 1, 1.15f), eng::ScaleBy::create(0.24f, 1, 0.86956525f),
                              eng::ScaleBy::create(0.09f, 1, 0.700035f), eng::ScaleBy::create(0.09f, 1, 1.4285f),
                              eng::ScaleBy::create(0.12f, 1, 1.1f), eng::ScaleBy::create(0.24f, 1, 0.9090909f),
                              eng::ScaleBy::create(0.09f, 1, 0.7501876f), eng::ScaleBy::create(0.09f, 1, 1.333f),
                              eng::ScaleBy::create(0.09f, 1, 0.952381f), eng::ScaleBy::create(0.09f, 1, 1.05f));
    button->runAction(eng::Spawn::create(hops, squash).get());
}

// A menu item as sender also disables that button and starts the HUD's freeze. Any other sender
// brings up the overlays and the running state without telling the HUD to freeze.
void Category::freezeTime(eng::Object* sender) {
    if (auto* item = dynamic_cast<eng::MenuItem*>(sender)) {
        item->setEnabled(false);
        m_hud->setFreezeTime();
    }
    // Stops a second pair of overlays from being stacked on the first. freezeTimeFinished resets
    // both pointers, so the next freeze makes new ones.
    if (!m_freezeBackLayer) {
        // The back overlay lies on the HUD, under the puzzle; the front one keeps to the edges above it.
        if (auto back = FreezeTimeBackLayer::fromFile()) {
            m_hud->addChild(back.get(), 1);
            m_freezeBackLayer = back;
        }
        if (auto front = FreezeTimeFrontLayer::fromFile()) {
            addChild(front.get(), 10);
            m_freezeFrontLayer = front;
        }
    }
    m_isFreezeRunning = true;
    if (eng::MenuItem* video = m_videoMenu ? m_videoMenu->getChildByTag<eng::MenuItem>(kPowerUpFreeze) : nullptr)
        video->setVisible(false);
    // Records that the video button is hidden for a freeze; freezeTimeFinished shows it again only
    // if this is set, then clears it.
    eng::UserDefault::shared().setBoolForKey(kFreezeVideoOffKey, true);
    eng::UserDefault::shared().flush();
}

void Category::freezeTimeFinished() {
    m_isFreezeRunning = false;
    if (m_freezeBackLayer && m_freezeBackLayer->getParent())
        m_freezeBackLayer->getParent()->removeChild(m_freezeBackLayer.get(), true);
    if (m_freezeFrontLayer && m_freezeFrontLayer->getParent())
        m_freezeFrontLayer->getParent()->removeChild(m_freezeFrontLayer.get(), true);
    m_freezeBackLayer = nullptr;
    m_freezeFrontLayer = nullptr;
    // The button comes back only while the second freeze is unused.
    if (m_usedPowerUps[1] == 0)
        if (eng::MenuItem* freeze = powerUpButton(kFreezeButtonTag)) freeze->setEnabled(true);
    SoundManager::sharedSoundManager()->stopBackgroundMusic();
    m_freezeSoundId = -1;
    eng::MenuItem* video = m_videoMenu ? m_videoMenu->getChildByTag<eng::MenuItem>(kPowerUpFreeze) : nullptr;
    auto& defaults = eng::UserDefault::shared();
    if (defaults.getBoolForKey(kFreezeVideoOffKey)) {
        if (video) video->setVisible(true);
        defaults.setBoolForKey(kFreezeVideoOffKey, false);
        defaults.flush();
        updateVideoButton();
    }
    if (video) video->setEnabled(true);
}

// Reached when coins are too short for a tap. The power-up is not bought afterwards; the player
// returns through the pause menu and has to tap again.
void Category::showInAppWindow(eng::Object*) {
    m_hud->pauseClock();
    if (m_pauseCount < kMaxPauses) {
        // The coin store counts as a pause; the round goes on from the pause menu once it closes.
        ++m_pauseCount;
        if (auto store = InAppWindowPopup::create(true)) {
            store->setCloseButton(this, &Category::closeActivePopup);
            if (eng::Scene* scene = eng::Director::shared().getRunningScene()) scene->addChild(store.get(), 10);
            m_activePopup = store.get();
        } else {
            // Without a store there is no close event to wait for, so the menu opens at once, with
            // the pause already counted.
            openPauseMenu();
        }
    } else {
        m_endedByPauses = true;
        gameOver(true);
    }
    auto parameters = eng::Dictionary::create();
    parameters->setText("In Game Power Up", "FLURRY_EVENT_IN_APP_CURRENT_WINDOW");
    Utility::logFlurryEvent("FLURRY_EVENT_IN_APP_POPUP_SHOWN", parameters.get());
}

// Clearing m_activePopup first makes a repeated close event do nothing.
void Category::closeActivePopup(eng::Object*) {
    if (!m_activePopup) return;
    m_activePopup = nullptr;
    // Still short after the store: friends may send coins.
    if (FacebookManager::sharedFacebookManager()->isLoggedIn() && state().getCoins() < m_coinsToDeduct + 10) {
        if (auto request = GiftRequestPopup::getGiftRequestPopupFromUIFile("Send")) {
            request->setCloseButton(eng::MenuItem::Callback(this, &Category::closeRequestCoinPopup));
            addChild(request.get(), 100, kCoinRequestTag);
            return;
        }
    }
    closeRequestCoinPopup(nullptr);
}

// Opens the menu without raising m_pauseCount, since showInAppWindow counted this pause. If the
// round has ended or a menu is already open, nothing happens.
void Category::closeRequestCoinPopup(eng::Object*) {
    if (m_isRoundOver || isPauseMenuOpen()) return;
    openPauseMenu();
}

// Prompts only while no hint has been used in this round; a restored count from a save also
// prevents it.
void Category::tutorialUseHint() {
    if (m_usedPowerUps[2] > 0) return;
    showTutorialPrompt(kPowerUpHint);
}

void Category::tutorialUseTimeFreeze() {
    // Slot 0 is enough to test, because the second freeze can only be bought after the first.
    if (m_usedPowerUps[0] > 0) return;
    showTutorialPrompt(kPowerUpFreeze);
}
