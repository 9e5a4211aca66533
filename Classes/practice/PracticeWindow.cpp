/*
 * Lets the player choose a practice puzzle, takes the start cost and opens the round or its
 * tutorial. A choice is either one of nine puzzle kinds or one of four categories, from which a
 * kind is drawn. Both paths note the cost as pending, wait for the effects and meet in
 * showPracticeCategory, where the coins are really set aside. Coins spent offline are settled with
 * the server before startRound. A non-zero m_selectedSubCategory blocks a second choice, and
 * m_coinsTaken blocks leaving by the back and help buttons.
 */
#include "practice/PracticeWindow.h"

#include <fmt/format.h>

#include "engine/actions/Spawn.h"
#include "engine/core/Random.h"
#include "engine/net/HttpResponse.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/MenuItemSprite.h"
#include "kit/AlertMessagePopup.h"
#include "kit/BlockingLayer.h"
#include "kit/FitText.h"
#include "kit/SceneFile.h"
#include "kit/SceneMember.h"
#include "kit/WindowManager.h"
#include "model/GameManager.h"
#include "model/GameState.h"
#include "net/Server.h"
#include "net/ServerReply.h"
#include "round/puzzles/PuzzleTable.h"
#include "support/LocalizationManager.h"
#include "support/SoundManager.h"
#include "support/Utility.h"

using eng::Ref;

namespace {
SoundManager& sounds() { return *SoundManager::sharedSoundManager(); }
GameState* state() { return GameManager::sharedManager()->getGameState(); }
std::string localized(const char* key) { return LocalizationManager::getInstance()->getLocalizedString(key); }
constexpr const char* kPendingCoinsKey = "prac-coins";  // coins spent offline, still to be taken by the server
constexpr BlockerOwner kBlockerOwner{0, "practice start"};
// The server's error code that coinDeductRequestCompleted answers with a resync instead of the
// general alert.
constexpr int kCoinsOutOfStep = 301;
// Shows the alert on the running scene, above its other content. Without a scene or an alert it
// does nothing, so callers can pass the result of create unchecked.
void showAlert(eng::Ref<AlertMessagePopup> alert) {
    if (eng::Scene* scene = eng::Director::shared().getRunningScene(); scene && alert) scene->addChild(alert, 100);
}
unsigned randomDraw() { return eng::random().next(); }
}  // namespace

// Besides the window, the reader hands back the animation manager. Making the window its delegate
// is what brings completedAnimationSequenceNamed after the choice timeline; without it a category
// choice would never go on to its round.
Ref<PracticeWindow> PracticeWindow::getPracticeWindowFromUIFile() {
    eng::AnimationManager* timelines = nullptr;
    auto window = eng::cast<PracticeWindow>(kit_scene::readFile(Utility::getUIFileName("practice-screen"),
                                                                {{"PracticeWindow", eng::make<PracticeWindowLoader>()}},
                                                                nullptr, &timelines));
    if (!window) return nullptr;
    window->m_timelines = timelines;
    if (timelines) timelines->setDelegate(window.get());
    return window;
}

Ref<PracticeWindow> PracticeWindow::create() {
    Ref<PracticeWindow> window{new PracticeWindow};
    return window->init() ? window : nullptr;
}

bool PracticeWindow::init() {
    if (!CoinBar::init()) return false;
    m_windowKind = kCategoryChoice;
    setKeypadEnabled(true);
    return true;
}

// Scheduled work is cancelled before the base class leaves, and the animation manager is let go
// last.
void PracticeWindow::onExit() {
    // A start still waiting is dropped with the screen: its coins were never taken.
    unschedule(&PracticeWindow::showPracticeCategory);
    CoinBar::onExit();
    m_timelines = nullptr;
}

bool PracticeWindow::assignMember(eng::Object* target, std::string_view name, eng::Node* node) {
    if (target != this) return false;
    const auto bind = [&]<class T>(eng::Ref<T>& slot) { return kit_scene::bindMember(slot, node); };
    if (assignCoinBarMember(name, node)) return true;
    if (name == "m_scrollView") return bind(m_scrollView);
    if (name == "m_selectedCatLabel") return bind(m_selectedCatLabel);
    if (name == "m_categoryMenu") return bind(m_categoryMenu);
    if (name == "m_subCatImage") return bind(m_subCatImage);
    return false;
}

eng::Handler<void(eng::Object*)> PracticeWindow::resolveMenuSelector(eng::Object* target, std::string_view name) {
    if (target != this) return {};
    if (name == "menuCallback") return {this, &PracticeWindow::menuCallback};
    if (name == "getTokenCallback") return {static_cast<CoinBar*>(this), &CoinBar::getTokenCallback};
    if (name == "categorySelected") return {this, &PracticeWindow::categorySelected};
    return {};
}

// Finishes the scene once the window itself has loaded: button looks, puzzle button handlers,
// scroll position and texts.
void PracticeWindow::onNodeLoaded(eng::Node* node, eng::NodeLoader*) {
    if (node != this) return;
    kit_text::localiseLabels(this);
    if (m_categoryMenu)
        for (const auto& child : m_categoryMenu->getChildren())
            if (auto* item = dynamic_cast<eng::MenuItemSprite*>(child.get())) {
                if (item->getSelectedImage()) item->getSelectedImage()->setScale(1.1f);
                if (auto* disabled = dynamic_cast<eng::Sprite*>(item->getDisabledImage())) disabled->setOpacity(230);
            }
    if (m_scrollView && m_scrollView->getContainer()) {
        // Tags 1 to 9 are the puzzle kinds, and categoryAction uses the tag as the kind. Other
        // controls in the container get no handler.
        for (const auto& child : m_scrollView->getContainer()->getChildren())
            if (auto* button = dynamic_cast<eng::Control*>(child.get());
                button && button->getTag() >= 1 && button->getTag() <= 9)
                button->addTargetWithActionForControlEvents({this, &PracticeWindow::categoryAction},
                                                            eng::ControlEvent::TouchUpInside);
        const float view = m_scrollView->getViewSize().height;
        // The y axis points up, so offset 0 would show the bottom of the list. A view 300 high
        // over content 900 high gives -600, which starts at the top.
        m_scrollView->setContentOffset({0, view - m_scrollView->getContentSize().height});
    }
    if (m_selectedCatLabel)
        m_selectedCatLabel->setString(LocalizationManager::getInstance()->getLocalizedString("select_category"));
    if (m_nextCoinLabel)
        m_nextCoinLabel->setString(LocalizationManager::getInstance()->getLocalizedString("next_coin_in"));
    kit_text::placeAfter(m_nextCoinLabel.get(), m_timeLabel.get());
    setTouchEnabled(true);
    sounds().playDelayedSound(this, "sfx_select_category_slides_in", 0.3f);
    setCoinMenu();
}

// Checks that the balance covers the start cost and notes the cost as pending without touching the
// balance. With 10 coins and a cost of 3, m_pendingCoins grows by 3 and m_shownCoins becomes 10;
// with 2 coins the store opens and nothing is noted. Callers must stop on false before they record
// a choice.
bool PracticeWindow::chargeChoice() {
    const unsigned coins = balance();
    const int cost = startCost();
    if (coins < static_cast<unsigned>(cost)) {
        showInAppWindow(true);
        return false;
    }
    m_pendingCoins += cost;
    m_shownCoins = static_cast<int>(coins);
    return true;
}

// A tap on one puzzle kind. Taps after a choice are ignored, because each one would add another
// cost to the pending coins.
void PracticeWindow::categoryAction(eng::Object* sender, eng::ControlEvent) {
    const auto* button = dynamic_cast<eng::Node*>(sender);
    if (!button || m_selectedSubCategory != 0 || button->getTag() < 1 || button->getTag() > 9) return;
    if (!chargeChoice()) return;
    m_selectedSubCategory = button->getTag();
    const int cost = startCost();
    sounds().playCoinDeductSound(cost);
    // The pending cost is subtracted by hand because the balance has not changed yet. With 12
    // coins, a cost of 2 and a maximum of 10, the result 10 is not below 10 and no animation
    // plays; with 11 coins it does.
    if (state() && static_cast<int>(balance()) - m_pendingCoins < state()->getMaxCoins()) playCoinAnimation(cost);
    sounds().playGameSelectSound(Utility::getCategoryTypeForSubType(m_selectedSubCategory));
    // The half second leaves time for the sounds and coins to be noticed. The payment waits with
    // it, so leaving before then costs nothing.
    scheduleOnce(&PracticeWindow::showPracticeCategory, 0.5f);
}

// A tap on a category or on help. Help stays open to the player until the coins are taken; a
// category is accepted once, for tags 1 to 4.
void PracticeWindow::categorySelected(eng::Object* sender) {
    auto* item = dynamic_cast<eng::MenuItem*>(sender);
    if (!item) return;
    if (item->getTag() == kHelpTag) {
        if (m_coinsTaken) return;
        return WindowManager::sharedWindowManager()->showHelpWindow(kTransitionMoveInFromBottom, kPracticeTag, nullptr);
    }
    if (m_selectedSubCategory != 0 || item->getTag() < 1 || item->getTag() > 4) return;
    if (!chargeChoice()) return;
    if (auto* menu = dynamic_cast<eng::Menu*>(item->getParent())) menu->setEnabled(false);
    // The category must be stored before the draw, which reads it from the field.
    m_selectedCategory = static_cast<short>(item->getTag());
    selectRandomSubCatForSelectedCat();
    const int cost = startCost();
    float offset = 0, delay = 0;
    const eng::Size size = item->getContentSize();
    for (int i = 0; i < cost; ++i) {
        Ref<eng::Sprite> coin = eng::Sprite::create(kCoinPicture);
        if (!coin) break;
        coin->setOpacity(0);
        coin->setScale(0.25f);
        // Coins start at an even share of the button and move on by half a picture each, rounded
        // down. For a button 200 wide, a cost of 3 and a picture 40 wide, they sit at 50, 70 and
        // 90, with delays of 0, 0.125 and 0.25.
        coin->setPosition({size.width / static_cast<float>(cost + 1) + offset, size.height / 2});
        item->addChild(coin);
        for (auto& action : getCoinAnimationSequence(delay))
            coin->runAction(action);
        offset = static_cast<float>(static_cast<int>(offset + coin->getContentSize().width / 2));
        delay += 0.125f;
    }
    sounds().playCoinDeductSound(cost);
    if (state() && static_cast<int>(balance()) - m_pendingCoins < state()->getMaxCoins()) playCoinAnimation(cost);
    sounds().playDelayedSound(this, "sfx_powerup_picture_flies_in", 1.1f);
    updateCoinUI(nullptr);
    // When the scene has no such timeline, its end is reported by hand; otherwise no completion
    // would come and the round would not be scheduled.
    if (m_timelines && m_timelines->hasSequence(kChoiceTimeline))
        m_timelines->runAnimations(kChoiceTimeline);
    else
        completedAnimationSequenceNamed(kChoiceTimeline);
}

// The end of the choice timeline continues a category choice just as categoryAction does for a
// direct one. Other timelines, and a choice without a kind, are ignored.
void PracticeWindow::completedAnimationSequenceNamed(std::string_view name) {
    if (name != kChoiceTimeline || m_selectedSubCategory == 0) return;
    sounds().playGameSelectSound(Utility::getCategoryTypeForSubType(m_selectedSubCategory));
    scheduleOnce(&PracticeWindow::showPracticeCategory, 0.5f);
}

// The random number is a parameter, so the same category and number can be drawn again on purpose.
int PracticeWindow::subCategoryForCategory(int category, unsigned random) { return drawPuzzle(category, random); }

// A draw of 0 means no kind and leaves the selection alone. Otherwise the picture follows the
// kind, 7 loading "zx-subcat-7.png"; if the texture cannot be loaded, the old picture stays.
void PracticeWindow::selectRandomSubCatForSelectedCat() {
    if (const int kind = subCategoryForCategory(m_selectedCategory, randomDraw())) m_selectedSubCategory = kind;
    if (!m_subCatImage || m_selectedSubCategory == 0) return;
    if (Ref<eng::Texture> texture =
            eng::TextureCache::shared().addImage(fmt::format("zx-subcat-{}.png", m_selectedSubCategory)))
        m_subCatImage->setTexture(texture, false);
}

// The point where both kinds of choice are paid. The m_coinsTaken test keeps a repeated call from
// taking the cost twice.
void PracticeWindow::showPracticeCategory(float) {
    if (m_coinsTaken || m_selectedSubCategory == 0 || !state()) return;
    // The pending coins become the balance's only here; a refusal leaves the choice unpaid and the screen as it is.
    if (!state()->setAsideCoins(startCost())) return;
    // Set before the request goes out, so that goBack is already blocked while the server's answer
    // is awaited.
    m_coinsTaken = true;
    m_pendingCoins = 0;
    const int owed = eng::UserDefault::shared().getIntegerForKey(kPendingCoinsKey);
    // With no offline coins owed, the round starts without asking the server.
    if (owed < 1) return startRound();
    BlockingLayer::addBlockingLayerWithText(localized("please_wait"), kBlockerOwner);
    Server::sharedServer()->deductCoins(owed, {this, &PracticeWindow::coinDeductRequestCompleted});
}

// The server's answer about the offline coins. Success stores its coin figures, clears the debt
// and starts the round; any failure keeps the debt for a later attempt. The blocker comes down
// first, whatever the answer.
void PracticeWindow::coinDeductRequestCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    BlockingLayer::removeBlockingLayer(kBlockerOwner);
    const ServerReply reply{response};
    if (reply.ok() && !reply.json().empty()) {
        if (state()) state()->takeCoinReply(reply.dictionary().get());
        eng::UserDefault::shared().setIntegerForKey(kPendingCoinsKey, 0);
        // Written out at once: if the program ended with the old figure still stored, the same
        // coins would be deducted again.
        eng::UserDefault::shared().flush();
        // The debt is settled even when the screen has been left meanwhile, but a round is opened
        // only from a running screen.
        if (isRunning()) startRound();
        return;
    }
    // The round did not start: the player may leave again.
    m_coinsTaken = false;
    if (!isRunning()) return;
    // Three kinds of failure: code 301 marks the state for a resync and offers the way to the main
    // menu, another non-zero code ends without an alert, and a failure without a code is reported
    // as an unreachable server.
    if (reply.hasErrors() && reply.errorCode() == kCoinsOutOfStep) {
        if (state()) state()->setReSyncRequired(true);
        Ref<AlertMessagePopup> alert = AlertMessagePopup::create(localized("oops"), localized("server_sync_issue"),
                                                                 this, &PracticeWindow::showMainMenu);
        if (alert) alert->setButtonText("Resync");
        return showAlert(alert);
    }
    if (reply.hasErrors() && reply.errorCode() != 0) return;
    showAlert(AlertMessagePopup::create(localized("oops"), localized("server_unreachable_try_again_later"),
                                        "zx-popup.png", true));
}

void PracticeWindow::showMainMenu(eng::Object*) {
    WindowManager::sharedWindowManager()->showMainMenu(kTransitionSlideFromLeft, false, "");
}

// The stored flag for the kind, "d-show-4" for kind 4, decides between the round itself and its
// tutorial.
void PracticeWindow::startRound() {
    WindowManager* windows = WindowManager::sharedWindowManager();
    if (eng::UserDefault::shared().getBoolForKey("d-show-" + std::to_string(m_selectedSubCategory))) {
        windows->showRoundOfSubCategory(m_selectedSubCategory, nullptr, nullptr, kTransitionOverlay);
        // The round opens as an overlay, so this screen stays beneath it for two seconds before it
        // is removed. The tutorial path schedules no such removal.
        scheduleOnce(&PracticeWindow::removeWithDelay, 2.0f);
        return;
    }
    windows->showTutorial(m_selectedSubCategory, nullptr, nullptr, kPracticeTag, kTransitionSlideFromRight, true);
}

void PracticeWindow::removeWithDelay(float) { removeFromParentAndCleanup(true); }

void PracticeWindow::menuCallback(eng::Object* sender) {
    const auto* item = dynamic_cast<eng::Node*>(sender);
    if (item && item->getTag() == kBackTag) goBack();
}

void PracticeWindow::goBack() {
    // Once the coins are taken the round is on its way; leaving now would throw it away.
    if (m_coinsTaken) return;
    sounds().playBackButtonSound();
    WindowManager::sharedWindowManager()->showPracticeScoreWindow(GameManager::sharedManager()->getCurrentGame(),
                                                                  kTransitionSlideFromLeft, false, false);
}
