/*
 * Carries a choice from the button to the start of its round. An automatic choice is a chain of
 * delayed pulses ending in categorySelected, the same entry a tap uses; m_automatic then keeps the
 * given sub-category from being drawn anew. categorySelected checks the balance, reserves the
 * cost, sets the picture and runs the choice timeline, and the end of that timeline calls
 * playBtnPressed. m_choiceMade and m_roundStarted guard against a second choice and a second
 * start.
 */
#include <string>

#include "account/InAppWindowPopup.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Place.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "engine/storage/UserDefault.h"
#include "kit/AlertMessagePopup.h"
#include "kit/BinaryOptionPopup.h"
#include "kit/BlockingLayer.h"
#include "kit/WindowManager.h"
#include "model/GameManager.h"
#include "model/GameState.h"
#include "model/GameTutorialManager.h"
#include "net/GameParser.h"
#include "net/Server.h"
#include "round/CategorySelectionLayer.h"
#include "round/GameTutorial.h"
#include "round/puzzles/PuzzleTable.h"
#include "support/LocalizationManager.h"
#include "support/SoundManager.h"
#include "support/Utility.h"

using eng::Ref;

namespace {
constexpr int kScreenZ = 10;
constexpr int kStatusCompleted = 2;
constexpr int kStatusResigned = 3;
// A pulse grows and shrinks for one beat each, so kLapStep has to be two beats for one pulse to
// begin as the previous one ends.
constexpr float kBeat = 0.08f;  // seconds of one pulse of the automatic choice
constexpr float kLapStep = 0.16f;
constexpr float kPulseScale = 1.1f;
constexpr float kSettle = 0.8f;
constexpr float kFlySoundDelay = 1.1f;
constexpr const char* kGlowPicture = "zx-category-button_glow.png";
constexpr const char* kTallySound = "sfx_score_tally_1";

GameState* state() { return GameManager::sharedManager()->getGameState(); }
GameTutorialManager* tutorial() { return GameManager::sharedManager()->getTutorialMGR(); }
SoundManager* sound() { return SoundManager::sharedSoundManager(); }

// Logs an event once per installation: the stored "Yes" blocks repeats, and players who have
// already played the tutorial are left out. The mark is flushed before the event is logged.
void writeMarker(const char* name) {
    auto& defaults = eng::UserDefault::shared();
    if (defaults.getStringForKey(name) == "Yes" || GameManager::sharedManager()->isTutorialAlreadyPlayed()) return;
    defaults.setStringForKey(name, "Yes");
    defaults.flush();
    Utility::logGameAnalyticsDesignEvent(name);
}

}  // namespace

int CategorySelectionLayer::drawSubCategory(int category, unsigned random) {
    const int drawn = drawPuzzle(category, random);
    // When the draw gives no puzzle, the category's own number is used, so the result is zero only
    // for a zero category.
    return drawn != 0 ? drawn : category;
}

int CategorySelectionLayer::categoryOfSubCategory(int subCategory) { return categoryOfPuzzle(subCategory); }

// Without a game the match does not count as over, and choosing stays possible.
bool CategorySelectionLayer::isMatchOver() const {
    return m_game && (m_game->getGameStatus() == kStatusCompleted || m_game->getGameStatus() == kStatusResigned);
}

// Runs two full laps over the category buttons and a third that stops at the target. All pulses
// are queued here at once, each with a longer delay. With four buttons and the target third, the
// last pulse starts after ten steps, at 1.6 s, and the choice follows at 2.48 s, after 0.08 s of
// growing and 0.8 s of rest.
void CategorySelectionLayer::showAutoSelectionAnimation() {
    // Set before anything else, since categorySelected and the draw read it to leave m_subCategory
    // alone.
    m_automatic = true;
    if (!m_categoryMenu) return;
    const eng::Size win = eng::Director::shared().getWinSize();
    Ref<eng::Sprite> glow = eng::Sprite::create(kGlowPicture);
    if (glow) {
        // The glow waits outside the view until the first pulse places it.
        glow->setPosition({2 * win.width, 2 * win.height});
        addChild(glow.get(), 0, kGlowTag);
    }
    const int target = categoryOfSubCategory(m_subCategory);
    float t = 0;
    auto pulse = [&](eng::Node* button, bool last) {
        // The glow is a child of the layer and not of the menu, so the button's position is
        // converted through world space.
        const eng::Vec2 at = convertToNodeSpace(button->convertToWorldSpaceAR({0, 0})) + eng::Vec2{-3, 6};
        // The last button stays enlarged and the glow stays on it until
        // autoSelectionAnimationFinished runs.
        if (last) {
            button->runAction(eng::Sequence::create(
                                  eng::DelayTime::create(t), eng::ScaleTo::create(kBeat, kPulseScale),
                                  eng::DelayTime::create(kSettle),
                                  eng::CallFunc::create(this, &CategorySelectionLayer::autoSelectionAnimationFinished))
                                  .get());
            if (glow) glow->runAction(eng::Sequence::create(eng::DelayTime::create(t), eng::Place::create(at)).get());
        } else {
            button->runAction(eng::Sequence::create(eng::DelayTime::create(t), eng::ScaleTo::create(kBeat, kPulseScale),
                                                    eng::ScaleTo::create(kBeat, 1))
                                  .get());
            if (glow)
                glow->runAction(eng::Sequence::create(eng::DelayTime::create(t), eng::Place::create(at),
                                                      eng::ScaleTo::create(kBeat, kPulseScale),
                                                      eng::ScaleTo::create(kBeat, 1))
                                    .get());
        }
        sound()->playDelayedSound(this, kTallySound, t);
        t += kLapStep;
    };
    std::vector<Ref<eng::Node>> buttons;
    // Tags above 10, such as the help button's 14, take no part in the laps.
    for (const Ref<eng::Node>& child : m_categoryMenu->getChildren())
        if (child->getTag() <= 10) buttons.push_back(child);
    // The target is looked for before any pulse is queued, so a missing button leaves no animation
    // half running.
    bool found = false;
    for (const Ref<eng::Node>& button : buttons)
        found = found || button->getTag() == target;
    if (!found) {
        // No button for this sub-category: the round cannot be chosen; the player may still go back.
        if (glow) glow->removeFromParentAndCleanup(true);
        return;
    }
    for (int lap = 0; lap < 2; ++lap)
        for (const Ref<eng::Node>& button : buttons)
            pulse(button.get(), false);
    for (const Ref<eng::Node>& button : buttons) {
        const bool last = button->getTag() == target;
        pulse(button.get(), last);
        if (last) break;
    }
}

// Acts as a tap on the target button. The glow is removed afterwards even if the choice was
// refused, for example for lack of coins.
void CategorySelectionLayer::autoSelectionAnimationFinished(eng::Node* button) {
    categorySelected(button);
    if (eng::Node* glow = getChildByTag(kGlowTag)) glow->removeFromParentAndCleanup(true);
}

// Handles taps on the category menu, the help button included, and the end of the automatic
// choice. The checks run before any state changes, so a refused choice reserves nothing.
void CategorySelectionLayer::categorySelected(eng::Object* sender) {
    auto* button = dynamic_cast<eng::Node*>(sender);
    if (!button) return;
    if (button->getTag() == kHelpTag) {
        // The help window gets the state of this screen under kTag; absent objects are left out
        // and numbers travel as text.
        Ref<eng::Dictionary> data = eng::Dictionary::create();
        if (m_game) data->setObject(m_game, "currGame");
        if (m_opponentQuestions) data->setObject(m_opponentQuestions, "opQuestions");
        data->setText(std::to_string(m_fromTag), "parentTag");
        data->setText(std::to_string(m_subCategory), "selectedCat");
        GameManager::sharedManager()->setTempData(data, kTag);
        WindowManager::sharedWindowManager()->showHelpWindow(kTransitionMoveInFromBottom, kTag, nullptr);
        return;
    }
    // One choice a visit, and none on a match that is over.
    if (m_choiceMade || isMatchOver()) return;
    m_coinsShown = static_cast<int>(state()->getCoins());
    const int cost = state()->getCoinRequiredToStartAGame();
    // A balance equal to the cost is enough.
    if (m_coinsShown < cost) {
        showInAppWindow();
        Utility::logFlurryEvent("FLURRY_EVENT_NOT_ENOUGH_COINS");
        return;
    }
    const int category = button->getTag();
    // Keeps the table lookups below within 0 to 3, and must precede m_choiceMade, or a stray tag
    // would use up the visit's choice.
    if (category < 1 || category > 4) return;
    m_choiceMade = true;
    if (m_categoryMenu) m_categoryMenu->setEnabled(false);
    // For a tap this is the category, which selectRandomSubCatForSelectedCat replaces with a drawn
    // sub-category, so the two must keep this order.
    if (!m_automatic) m_subCategory = category;
    static const char* const kNames[] = {"MEMORY", "LOGIC", "MATH", "PUZZLE"};
    static const char* const kMarkers[] = {
        "135_TUT_MATCHSTART_SELECTCATEGORY_MEMORY_ONCLICKv", "133_TUT_MATCHSTART_SELECTCATEGORY_LOGIC_ONCLICK",
        "132_TUT_MATCHSTART_SELECTCATEGORY_MATHS_ONCLICK", "134_TUT_MATCHSTART_SELECTCATEGORY_VISUAL_ONCLICK"};
    if (m_catName) m_catName->setString(kNames[category - 1]);
    writeMarker(kMarkers[category - 1]);
    sound()->playGameSelectSound(category);
    selectRandomSubCatForSelectedCat();
    writeMarker("140_TUT_CATEGORY_INFO_BOX_APPEARS");
    // The coins are reserved here, not yet taken; the label shows the difference. With a balance
    // of 10 and a cost of 3 it reads 7, and showPreviousCategory can put the 3 back.
    m_coinsReserved += cost;
    flyCoins(button, cost);
    if (m_coinLabel) m_coinLabel->setString(std::to_string(m_coinsShown - m_coinsReserved));
    sound()->playCoinDeductSound(cost);
    if (m_coinsShown - m_coinsReserved < state()->getMaxCoins()) playCoinAnimation(cost);
    // The dim layer belongs to the tutorial step and goes with it; the arrow is hidden only if the
    // current tutorial window is a GameTutorial.
    if (tutorial()->isTutorialValidForStep(kCategoryTutorialStep)) {
        if (eng::Node* dim = getChildByTag(kDimTag)) dim->removeFromParentAndCleanup(true);
        tutorial()->setTutorialStepCompleted(11, false);
        if (auto* overlay = dynamic_cast<GameTutorial*>(tutorial()->getCurrentWindow())) overlay->hideArrow();
    }
    runTimeline(kChoiceTimeline);
    sound()->playDelayedSound(this, "sfx_powerup_picture_flies_in", kFlySoundDelay);
}

// Draws a sub-category for a tapped category and shows its picture. An automatic choice skips the
// draw and updates only the picture.
void CategorySelectionLayer::selectRandomSubCatForSelectedCat() {
    if (!m_automatic) m_subCategory = drawSubCategory(m_subCategory, eng::random().next());
    if (m_subCatImage) {
        // The sprite is made just to borrow its texture and rectangle; sub-category 12 loads
        // "zx-subcat-12.png". If it cannot be made, the previous picture stays.
        Ref<eng::Sprite> picture = eng::Sprite::create("zx-subcat-" + std::to_string(m_subCategory) + ".png");
        if (picture) {
            m_subCatImage->setTexture(picture->getTexture());
            m_subCatImage->setTextureRect(picture->getTextureRect());
        }
    }
}

// Lets one coin per unit of cost appear on the button, grow and fade, each later than the one
// before. A missing picture ends the effect but not the choice.
void CategorySelectionLayer::flyCoins(eng::Node* button, int count) {
    const eng::Size box = button->getContentSize();
    float p = 0;
    float delay = 0;
    for (int i = 0; i < count; ++i) {
        Ref<eng::Sprite> coin = eng::Sprite::create(kCoinPicture);
        if (!coin) return;
        coin->setOpacity(0);
        coin->setScale(0.25f);
        coin->setPosition({box.width / static_cast<float>(count + 1) + p, box.height / 2});
        button->addChild(coin.get());
        // Scaling and fading run side by side and both last half a second after the delay: a sixth
        // each to fade in, hold and fade out. The callback comes last, once the coin is invisible.
        coin->runAction(
            eng::Spawn::create(
                eng::Sequence::create(eng::DelayTime::create(delay), eng::ScaleTo::create(0.5f, 1.2f)),
                eng::Sequence::create(eng::DelayTime::create(delay), eng::FadeIn::create(1.0f / 6),
                                      eng::DelayTime::create(1.0f / 6), eng::FadeOut::create(1.0f / 6),
                                      eng::CallFunc::create(this, &CategorySelectionLayer::coinFadeAnimFinished)))
                .get());
        // Shifts the next coin right by half a coin, cut to a whole number. For coins 41 wide the
        // offsets are 0, 20 and 40.
        p = static_cast<float>(static_cast<int>(p + coin->getContentSize().width / 2));
        delay += kCoinDelay;
    }
}

// Offers the store when the balance is below the cost. The popup goes on the running scene, not on
// this layer, and closing it is left to MatchWindow. If it cannot be created, nothing is shown or
// logged.
void CategorySelectionLayer::showInAppWindow() {
    Ref<InAppWindowPopup> store = InAppWindowPopup::create(true);
    if (!store) return;
    if (eng::Node* scene = eng::Director::shared().getRunningScene()) scene->addChild(store.get(), kScreenZ);
    store->setCloseButton(this, &MatchWindow::closeActivePopup);
    m_activePopup = store.get();
    Ref<eng::Dictionary> where = eng::Dictionary::create();
    where->setText("Category Selection Window", "FLURRY_EVENT_IN_APP_CURRENT_WINDOW");
    Utility::logFlurryEvent("FLURRY_EVENT_IN_APP_POPUP_SHOWN", where.get());
}

// Called at the end of the choice timeline, which has already cleared m_animating.
void CategorySelectionLayer::playBtnPressed() {
    // Play starts only the round that a choice has set aside coins for, and only once; during the flight of the
    // picture the end of the animation starts it.
    if (!m_choiceMade || m_roundStarted || m_animating) return;
    // During the menu tutorial, play waits until that step is the current one. Returning here
    // keeps the choice and its reserved coins, so a later press can still start the round.
    if (tutorial()->isTutorialValidForStep(kMenuTutorialStep)) {
        if (tutorial()->getCurrentStep() != kMenuTutorialStep) return;
        tutorial()->setTutorialStepCompleted(kMenuTutorialStep, true);
    }
    sound()->playPlayButtonSound();
    startRound();
}
