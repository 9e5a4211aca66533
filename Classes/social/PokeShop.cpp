/*
 * Runs the shop's screen: it builds the rows from the store, keeps the coin bar in step with the
 * balance and shares each touch between the vertical view and the rows. Binding the layout's nodes
 * comes first, then onNodeLoaded prepares touches and the coin bar, and setWindowForData supplies
 * the match and fills the rows. From onEnter to onExit the shop listens for send requests, balance
 * changes and the closing of the confirmation. The rows' tables and the active popup are held
 * weakly where they are only remembered, so each use checks that they still exist.
 */
#include "social/PokeShop.h"

#include <algorithm>
#include <cmath>

#include "account/InAppWindowPopup.h"
#include "bridges/FacebookManager.h"
#include "engine/core/Notifications.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "kit/CoinCountdown.h"
#include "kit/EmptyListNote.h"
#include "kit/FitText.h"
#include "kit/WindowManager.h"
#include "model/GameManager.h"
#include "model/GameState.h"
#include "social/GiftScreens.h"
#include "social/PokeBigTableView.h"
#include "social/PokeSmallTableView.h"
#include "store/StoreManager.h"
#include "store/VCategory.h"
#include "store/VStore.h"
#include "support/SoundManager.h"
#include "support/Utility.h"

using gift_screens::bindMember;

namespace {
class PokeShopLoader : public eng::ClassLoader<PokeShop, eng::LayerLoader> {};
constexpr float kCoinStep = 0.379f;  // of a coin picture's width, between two coins of the stack
constexpr float kCoinScale = 0.95f;
constexpr float kDragThreshold = 10;  // points
constexpr int kPopupZ = 10;

GameState* state() { return GameManager::sharedManager()->getGameState(); }
}  // namespace

eng::Ref<PokeShop> PokeShop::create() {
    eng::Ref<PokeShop> shop{new PokeShop};
    if (!shop->init()) return nullptr;
    shop->setKeypadEnabled(true);
    return shop;
}

eng::Ref<PokeShop> PokeShop::getPokeShopFromUIFile() {
    return eng::cast<PokeShop>(
        gift_screens::readFile(Utility::getUIFileName("pokeshop"), {{"PokeShop", eng::make<PokeShopLoader>()}}));
}

bool PokeShop::assignMember(eng::Object* target, std::string_view name, eng::Node* node) {
    if (target != this) return false;
    return bindMember(name, "m_scrollView", node, m_scrollView) || bindMember(name, "m_coinLabel", node, m_coinLabel) ||
           bindMember(name, "m_timeLabel", node, m_timeLabel) ||
           bindMember(name, "m_nextCoinLabel", node, m_nextCoinLabel) ||
           bindMember(name, "m_firstCoin", node, m_firstCoin) || bindMember(name, "title", node, title);
}

eng::Handler<void(eng::Object*)> PokeShop::resolveMenuSelector(eng::Object* target, std::string_view name) {
    if (target != this) return {};
    if (name == "menuCallback") return {this, &PokeShop::menuCallback};
    if (name == "getTokenCallback") return {this, &PokeShop::getTokenCallback};
    return {};
}

void PokeShop::onNodeLoaded(eng::Node* node, eng::NodeLoader*) {
    if (node != this) return;
    setTouchPriority(eng::Menu::kDefaultTouchPriority);  // the cells' send buttons, added later, come first
    setTouchEnabled(true);
    setSwallowsTouches(true);
    // The coin bar needs only the bound nodes and the game state, not the match, so it can be
    // filled before setWindowForData is called.
    setCoinMenu();
    if (title) title->setString("Burns");
    if (m_nextCoinLabel) m_nextCoinLabel->setString(gift_screens::localized("next_coin_in"));
    kit_text::placeAfter(m_nextCoinLabel.get(), m_timeLabel.get());
}

void PokeShop::setWindowForData(Game* game, int openerTag, int scoreWindowType, bool viewOnly) {
    setGame(game);
    m_openerTag = openerTag;
    m_scoreWindowType = scoreWindowType;
    m_viewOnly = viewOnly;
    setPokeContent();
}

// Starts from nothing each time, so it can be called again: the old row layer is found by its tag
// and removed with the rows in it. finishSend relies on this after a poke went.
void PokeShop::setPokeContent() {
    m_rows.clear();
    if (!m_scrollView) return;
    m_scrollView->removeChildByTag(kRowLayerTag);
    auto holder = eng::Layer::create();
    m_scrollView->addChild(holder, 0, kRowLayerTag);
    eng::Array* categories = nullptr;
    if (VStore* store = StoreManager::sharedManager()->getStore(StoreManager::pokeStoreId()))
        categories = store->getSortedCategories();
    const float screen = eng::Director::shared().getWinSize().width;
    // The layout marks each row's place with a child tagged 1 to 3. A missing marker gives the
    // origin.
    const auto place = [this](int k) {
        eng::Node* marker = m_scrollView->getContainer() ? m_scrollView->getContainer()->getChildByTag(k) : nullptr;
        return marker ? marker->getPosition() : eng::Vec2{};
    };
    // A fourth category and those after it are not shown; without a store the loop doesn't run and
    // the empty note appears.
    for (size_t i = 0; categories && i < categories->count() && i < 3; ++i) {
        auto* category = categories->at<VCategory>(i);
        eng::Ref<eng::Array> items = category ? category->getSortedItems() : nullptr;
        const int n = items ? static_cast<int>(items->count()) : 0;
        eng::Ref<eng::Layer> row;
        // Only a first category that has items gets the big table. Its width is 280 an item up to
        // the screen's: on a screen 640 wide, two items give 560 and three give 640 instead of
        // 840, the rest being reached by scrolling. Small rows count 160 an item in the same way.
        if (i == 0 && n > 0)
            row = PokeBigTableView::create({0, place(1).y, std::floor(std::min(n * 280.0f, screen)), 266}, items, this);
        else
            row = PokeSmallTableView::create(
                {0, place(static_cast<int>(i) + 1).y, std::floor(std::min(n * 160.0f, screen)), 220}, items, this);
        // A row that couldn't be made is left out without moving the others, since their places
        // follow the category's index.
        if (!row) continue;
        m_rows.push_back(row);
        holder->addChild(row);
    }
    // The row placeholders are laid out on a content of at least the view's height.
    const eng::Size view = m_scrollView->getViewSize(), content = m_scrollView->getContentSize();
    if (content.height < view.height || content.width < view.width)
        m_scrollView->setContentSize({std::max(content.width, view.width), std::max(content.height, view.height)});
    // The part of the content that doesn't fit in the view. With a content 900 high and a view of
    // 700 it is 200, and the offset of -200 puts the content's top edge at 900 - 200 = 700, the
    // top of the view, so the shop opens at its first row.
    const float hidden = m_scrollView->getContainer() ? m_scrollView->getContainer()->getContentSize().height -
                                                            m_scrollView->getViewSize().height
                                                      : 0;
    m_scrollView->setContentOffset({0, -hidden}, false);
    // The shop passes touches on by hand; a view that also took them itself would handle them
    // twice.
    m_scrollView->setTouchEnabled(false);
    // A store without pokes says so where the rows would be.
    const bool none = std::none_of(m_rows.begin(), m_rows.end(), [](const eng::Ref<eng::Layer>& row) {
        // A row's user object is its table, the same one touchBegan looks for. With no rows at all
        // none_of is true, so the note also shows then.
        return row && row->getUserObject() != nullptr;
    });
    if (eng::Node* parent = m_scrollView->getParent()) {
        const eng::Vec2 at = m_scrollView->getPosition();
        kit_list::showEmptyNote(parent, {at.x, at.y, view.width, view.height}, "no_poke_abailable", none);
    }
}

// The coin bar.

void PokeShop::setCoinMenu() {
    // The coin pictures are added later at the default order; the raised label stays in front of
    // those that share its parent.
    if (m_coinLabel) m_coinLabel->setZOrder(10);
    const unsigned coins = state() ? state()->getCoins() : 0;
    addCoins(static_cast<int>(coins));
    if (m_coinLabel) m_coinLabel->setString(std::to_string(coins));
    m_nextCoinSeconds = coin_countdown::secondsToNextCoin();
    // -1 means that no coin is being waited for, so there is nothing to count down.
    if (m_nextCoinSeconds == -1) {
        if (m_nextCoinLabel) m_nextCoinLabel->setVisible(false);
    } else {
        startCountdown();
    }
}

// Continues the stack from its last picture, or from m_firstCoin when it is empty. The stack stops
// at kMostCoins: with 12 pictures, a call for 5 adds 3. Zero and negative counts do nothing, which
// tick depends on.
void PokeShop::addCoins(int n) {
    if (!m_firstCoin || !m_firstCoin->getParent() || n <= 0) return;
    eng::Vec2 at = m_firstCoin->getPosition();
    if (!m_coinPictures.empty()) {
        const eng::Sprite& last = *m_coinPictures.back();
        at = {last.getPositionX() + kCoinStep * last.getContentSize().width, last.getPositionY()};
    }
    for (int i = 0; i < n && m_coinPictures.size() < kMostCoins; ++i) {
        auto coin = eng::Sprite::create("zx-mainmenu-coinbar-coins-f.png");
        if (!coin) return;
        coin->setPosition(at);
        coin->setScale(kCoinScale);
        m_firstCoin->getParent()->addChild(coin);
        m_coinPictures.push_back(coin);
        at.x += kCoinStep * coin->getContentSize().width * kCoinScale;
    }
}

// Takes pictures from the end, so addCoins can go on from the new last one; asking for more than
// there are empties the stack.
void PokeShop::deductCoins(int n) {
    for (int i = 0; i < n && !m_coinPictures.empty(); ++i) {
        m_coinPictures.back()->removeFromParentAndCleanup(true);
        m_coinPictures.pop_back();
    }
}

void PokeShop::showCoinTime() {
    if (m_timeLabel) m_timeLabel->setString(Utility::formatTimeInPositive(static_cast<int>(m_nextCoinSeconds)));
}

void PokeShop::startCountdown() { coin_countdown::start(*this, &PokeShop::tick, &PokeShop::alignCountdown); }

void PokeShop::alignCountdown(float) { coin_countdown::align(*this, &PokeShop::tick, m_nextCoinSeconds); }

void PokeShop::tick(float) {
    m_nextCoinSeconds = coin_countdown::secondsToNextCoin();
    if (m_nextCoinSeconds == -1) {
        if (m_timeLabel) m_timeLabel->setString("");
        if (m_nextCoinLabel) m_nextCoinLabel->setVisible(false);
        // Both are stopped, because alignCountdown is handed tick and could schedule it again.
        unschedule(&PokeShop::tick);
        unschedule(&PokeShop::alignCountdown);
    } else {
        showCoinTime();
    }
    const int coins = state() ? static_cast<int>(state()->getCoins()) : 0;
    // Here the stack can only grow: a negative difference is ignored by addCoins, and shrinking it
    // is left to updateCoinUI.
    addCoins(coins - static_cast<int>(m_coinPictures.size()));
    if (m_coinLabel) m_coinLabel->setString(std::to_string(coins));
}

// Also brings the countdown back after tick has stopped it, as when a full balance was spent from.
void PokeShop::updateCoinUI(eng::Object*) {
    m_nextCoinSeconds = coin_countdown::secondsToNextCoin();
    if (m_nextCoinSeconds != -1) {
        startCountdown();
        if (m_nextCoinLabel) m_nextCoinLabel->setVisible(true);
    } else if (m_nextCoinLabel) {
        m_nextCoinLabel->setVisible(false);
    }
    const int coins = state() ? static_cast<int>(state()->getCoins()) : 0;
    // The size is cast before subtracting, as an unsigned difference could not go below zero. With
    // 3 coins and 15 pictures d is -12 and 12 go; with 20 coins and 15 pictures d is 5, but the
    // limit in addCoins keeps the stack at 15 while the label says 20.
    const int d = coins - static_cast<int>(m_coinPictures.size());
    d < 0 ? deductCoins(-d) : addCoins(d);
    if (m_coinLabel) m_coinLabel->setString(std::to_string(coins));
}

// Buttons.

void PokeShop::menuCallback(eng::Object* sender) {
    const auto* item = dynamic_cast<eng::Node*>(sender);
    if (item && item->getTag() == kBackTag) goBack();
}

void PokeShop::goBack() {
    SoundManager::sharedSoundManager()->playBackButtonSound();
    // An opener other than the main menu leads back to the score window, with the match and window
    // type given to setWindowForData.
    if (m_openerTag == kFromMainMenu)
        WindowManager::sharedWindowManager()->showMainMenu(kTransitionSlideFromLeft, false, "");
    else
        WindowManager::sharedWindowManager()->showScoreWindow(m_game, m_scoreWindowType, kTransitionSlideFromLeft,
                                                              false, false, false, false, false);
}

void PokeShop::getTokenCallback(eng::Object*) {
    eng::Scene* scene = eng::Director::shared().getRunningScene();
    auto popup = InAppWindowPopup::create(false);
    if (!popup || !scene) return;
    popup->setCloseButton(this, &PokeShop::closeActivePopup);
    scene->contentScene()->addChild(popup, kPopupZ);
    m_activePopup = popup.get();
    auto parameters = eng::Dictionary::create();
    parameters->setText("Poke Shop", "FLURRY_EVENT_IN_APP_CURRENT_WINDOW");
    Utility::logFlurryEvent("FLURRY_EVENT_IN_APP_POPUP_SHOWN", parameters);
    Utility::logFlurryEvent("FLURRY_EVENT_GETCOINS_CLICKED");
}

// Only forgets the popup: the reference is weak, so this neither removes nor frees it.
void PokeShop::closeActivePopup(eng::Object*) { m_activePopup.reset(); }

// Touches: the vertical view and the rows' tables take them only through the shop.

bool PokeShop::touchBegan(eng::Touch* touch) {
    if (!isVisible()) return false;
    m_touchStart = touch->getLocation();
    m_activeTable.reset();
    m_lock = -1;
    // A touch outside the view is still claimed by the shop, but the other touch methods ignore it
    // through m_scrollTouched.
    m_scrollTouched = m_scrollView && m_scrollView->touchBegan(touch);
    if (m_scrollTouched)
        for (const auto& row : m_rows)
            if (auto* table = dynamic_cast<eng::TableView*>(row->getUserObject()); table && table->touchBegan(touch)) {
                // The first table that accepts the touch shares it with the vertical view until
                // the drag shows a direction.
                m_activeTable = table;
                break;
            }
    return true;
}

// Decides once per touch who scrolls. A move of (14, 3) locks to the row and (3, 14) to the view;
// sideways is tested first, so (12, 30) goes to the row too. Exactly 10 is not yet a drag. Without
// a table under the finger no lock is made and the view simply follows.
void PokeShop::touchMoved(eng::Touch* touch) {
    if (!m_scrollTouched) return;
    const eng::Vec2 d = touch->getLocation() - m_touchStart;
    eng::Ref<eng::TableView> table = m_activeTable.lock();
    if (m_lock == 0 || (std::abs(d.x) > kDragThreshold && table)) {
        // The view lets go of the touch once, at the moment the row takes over.
        if (m_lock != 0) m_scrollView->touchEnded(touch);
        m_lock = 0;
        if (table) table->touchMoved(touch);
    } else if (m_lock == 1 || (std::abs(d.y) > kDragThreshold && table)) {
        // Cancelled rather than ended, so that a vertical drag doesn't count as a tap on a cell.
        if (m_lock != 1 && table) table->touchCancelled(touch);
        m_lock = 1;
        m_scrollView->touchMoved(touch);
    } else {
        m_scrollView->touchMoved(touch);
    }
}

void PokeShop::touchEnded(eng::Touch* touch) {
    if (!m_scrollTouched) return;
    eng::Ref<eng::TableView> table = m_activeTable.lock();
    if (m_lock == 0 && table) {
        table->touchEnded(touch);
    } else if (m_lock == 1 && table) {
        m_scrollView->touchEnded(touch);
    } else {
        // No direction was locked, so this may be a tap: the table has to get the end as well to
        // notice it.
        m_scrollView->touchEnded(touch);
        if (table) table->touchEnded(touch);
    }
    m_activeTable.reset();
    m_lock = -1;
}

void PokeShop::touchCancelled(eng::Touch* touch) {
    if (!m_scrollTouched) return;
    eng::Ref<eng::TableView> table = m_activeTable.lock();
    if (m_lock == 0 && table) {
        table->touchCancelled(touch);
    } else {
        m_scrollView->touchCancelled(touch);
        // With the lock at 1 the table was already cancelled in touchMoved.
        if (m_lock != 1 && table) table->touchCancelled(touch);
    }
    m_activeTable.reset();
    m_lock = -1;
}

void PokeShop::onEnter() {
    UILayer::onEnter();
    auto& centre = eng::NotificationCenter::shared();
    // An object that isn't a VItem becomes null, which sendPoke ignores.
    centre.addObserver(this, "sendPokeNotif", [this](eng::Object* item) { sendPoke(dynamic_cast<VItem*>(item)); });
    centre.addObserver(this, "updateCoinUI", [this](eng::Object* object) { updateCoinUI(object); });
    centre.addObserver(this, "noti-burn-sent-popup-closed",
                       [this](eng::Object* data) { burnSentPopupExitObserver(data); });
}

// The observers capture this shop, so they must go before it does.
void PokeShop::onExit() {
    auto& centre = eng::NotificationCenter::shared();
    centre.removeObserver(this, "sendPokeNotif");
    centre.removeObserver(this, "updateCoinUI");
    centre.removeObserver(this, "noti-burn-sent-popup-closed");
    // Without a current item sendCurrentPokeWithMsg does nothing, so a message popup that outlives
    // the screen can't send.
    m_currentItem.reset();
    // Cleared only while it is still this shop, so a delegate set since by another screen stays in
    // place.
    if (FacebookManager::sharedFacebookManager()->getDelegate() == this)
        FacebookManager::sharedFacebookManager()->setDelegate(nullptr);
    UILayer::onExit();
}
