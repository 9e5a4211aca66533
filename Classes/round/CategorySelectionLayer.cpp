/*
 * Binds the category screen's scene nodes and button handlers, takes the match data, and reacts to
 * timeline ends, the coin countdown, back and the tutorial popups. The scene is read first;
 * setWindowForData then leaves m_subCategory at zero for a choice by hand or non-zero for an
 * automatic one. The end of the default timeline reads that value and either unlocks the buttons
 * or plays the automatic choice. Both ways lead to categorySelected and the choice timeline, whose
 * end calls playBtnPressed. While m_animating is set, back and play do nothing.
 */
#include "round/CategorySelectionLayer.h"

#include <string>

#include "engine/render/LabelTTF.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scenefile/NodeLoaderLibrary.h"
#include "engine/scenefile/SceneReader.h"
#include "engine/ui/MenuItemSprite.h"
#include "kit/CoinCountdown.h"
#include "kit/WindowManager.h"
#include "model/GameManager.h"
#include "model/GameState.h"
#include "model/GameTutorialManager.h"
#include "round/CategorySelectionLayerLoader.h"
#include "store/IconLoaderLoader.h"
#include "support/LocalizationManager.h"
#include "support/ScreenNumbers.h"
#include "support/SoundManager.h"
#include "support/Utility.h"

using eng::Ref;

namespace {
// Must stay above kDimZ, or the nodes raised for the tutorial would be darkened along with the
// rest.
constexpr int kOnTopZ = 99;
constexpr int kScoreWindowType = kScreenMainMenu;
constexpr int kDimZ = 95;
constexpr uint8_t kDimOpacity = 150;
constexpr uint8_t kDisabledOpacity = 230;
constexpr float kPressedScale = 1.1f;
constexpr float kSlideSoundDelay = 0.3f;  // seconds
constexpr int kAdsOff = 9;
constexpr int kHeldTurns = 3;  // up to this turn count the player chooses the category himself
constexpr int kAutoTurn = 4;   // the opener of the third round gets an automatic choice
constexpr size_t kPromptNameLimit = 15;
constexpr size_t kPromptNameCut = 14;
constexpr const char* kAutoPrompt = "Auto Category Selection";
constexpr const char* kSlideSound = "sfx_select_category_slides_in";

GameTutorialManager* tutorial() { return GameManager::sharedManager()->getTutorialMGR(); }
std::string loc(std::string_view key) { return LocalizationManager::getInstance()->getLocalizedString(key); }

/// A button's word in the player's language, outlined, at `height` (a fraction of the button's) and shrunk to fit.
void putWord(eng::Node* button, std::string_view key, float size, float height) {
    if (!button) return;
    auto label = eng::LabelTTF::create(loc(key), "Grobold.ttf", size);
    label->enableStroke(eng::Color3B{6, 36, 60}, 2);
    const eng::Size s = button->getContentSize();
    label->setPosition({s.width / 2, s.height * height});
    const float room = s.width - 24;
    if (label->getContentSize().width > room) label->setScale(room / label->getContentSize().width);
    button->addChild(label.get(), 5);
}

/// The first menu item with the tag among the node's descendants.
eng::Node* findButton(eng::Node* node, int tag) {
    for (const Ref<eng::Node>& child : node->getChildren()) {
        if (child->getTag() == tag && dynamic_cast<eng::MenuItem*>(child.get())) return child.get();
        if (eng::Node* found = findButton(child.get(), tag)) return found;
    }
    return nullptr;
}

// The opponent's nick for the prompt: first word and initial, then at most 15 characters.
std::string promptName(const std::string& nick) {
    std::string name = nick;
    const size_t space = name.find(' ');
    // "Maria Lopez" becomes "Maria L.". The test asks for at least two characters after the space,
    // so "Maria L" stays as it is, and a trailing space never yields a lone dot.
    if (space != std::string::npos && name.size() - space > 2)
        name = name.substr(0, space) + " " + name.substr(space + 1, 1) + ".";
    // Lengths count bytes, not letters. A name of 15 passes unchanged; one of 16 is cut to 14 plus
    // three dots.
    if (name.size() > kPromptNameLimit) name = name.substr(0, kPromptNameCut) + "...";
    return name;
}
}  // namespace

// Returns null when init fails; the half-built layer is then released with the local reference.
Ref<CategorySelectionLayer> CategorySelectionLayer::create() {
    Ref<CategorySelectionLayer> layer{new CategorySelectionLayer};
    return layer->init() ? layer : nullptr;
}

bool CategorySelectionLayer::init() {
    if (!MatchWindow::init()) return false;
    GameState* coins = GameManager::sharedManager()->getGameState();
    m_coinsShown = coins ? static_cast<int>(coins->getCoins()) : 0;
    setTag(kTag);
    return true;
}

// The animation manager is held as the layer's user object. The result is null when none is set,
// which is the case after onExit, so callers test it.
eng::AnimationManager* CategorySelectionLayer::timelines() const {
    return dynamic_cast<eng::AnimationManager*>(getUserObject());
}

// The flag goes up before the animation starts, so that a completion reported during the call is
// not overwritten. completedAnimationSequenceNamed takes it down again.
void CategorySelectionLayer::runTimeline(const char* name) {
    m_animating = true;
    if (eng::AnimationManager* animations = timelines()) animations->runAnimations(name);
}

// Offers the node to this class's own names first and then to the shared ones of MatchWindow.
// Nodes meant for another target are refused.
bool CategorySelectionLayer::assignMember(eng::Object* target, std::string_view name, eng::Node* node) {
    if (target != this) return false;
    // A node of the wrong type leaves the member null and reports failure, which is why the
    // members are tested before use elsewhere.
    auto bind = [node]<class T>(Ref<T>& member) {
        member = eng::cast<T>(node);
        return member != nullptr;
    };
    if (name == "m_categoryMenu") return bind(m_categoryMenu);
    if (name == "m_topMenu") return bind(m_topMenu);
    if (name == "m_catName") return bind(m_catName);
    if (name == "m_selectedCatLabel") return bind(m_selectedCatLabel);
    if (name == "m_categoryBg") return bind(m_categoryBg);
    if (name == "m_subCatImage") return bind(m_subCatImage);
    return assignSharedMember(name, node);
}

// The names must match those in the scene file. An unknown name or a foreign target gets an empty
// handler.
eng::Handler<void(eng::Object*)> CategorySelectionLayer::resolveMenuSelector(eng::Object* target,
                                                                             std::string_view name) {
    if (target != this) return {};
    if (name == "categorySelected") return {this, &CategorySelectionLayer::categorySelected};
    if (name == "bottomMenuSelected") return {this, &CategorySelectionLayer::bottomMenuSelected};
    if (name == "menuCallback") return {this, &CategorySelectionLayer::menuCallback};
    if (name == "getTokenCallback") return {this, &CategorySelectionLayer::getTokenCallback};
    return {};
}

// Finishes the scene once its members are bound: adds the words, locks the category buttons and,
// during the category tutorial step, darkens the screen.
void CategorySelectionLayer::onNodeLoaded(eng::Node*, eng::NodeLoader*) {
    // The buttons' pictures carry no words.
    static constexpr const char* kCategoryKeys[4] = {"memory", "logic", "math", "visual"};
    // Category tags run from 1 to 4 and index the keys less one, so tag 3 gets "math".
    for (int tag = 1; tag <= 4; ++tag)
        putWord(m_categoryMenu ? m_categoryMenu->getChildByTag(tag) : nullptr, kCategoryKeys[tag - 1], 34, 0.3f);
    putWord(findButton(this, kResignTag), "resign", 30, 0.56f);
    putWord(findButton(this, kGetCoinsTag), "get_coins", 40, 0.56f);  // the button is drawn at 0.7
    if (m_categoryMenu) {
        // Taps wait until the default timeline has ended. With an automatic choice the menu stays
        // locked, as the animation presses the button itself.
        m_categoryMenu->setEnabled(false);
        for (const Ref<eng::Node>& child : m_categoryMenu->getChildren()) {
            auto* button = dynamic_cast<eng::MenuItemSprite*>(child.get());
            if (!button) continue;
            if (eng::Node* pressed = button->getSelectedImage()) pressed->setScale(kPressedScale);
            if (auto* disabled = dynamic_cast<eng::Sprite*>(button->getDisabledImage()))
                disabled->setOpacity(kDisabledOpacity);
        }
    }
    if (m_notificationBubble) m_notificationBubble->setVisible(false);
    // The dim layer at 95 covers the screen while the category background and the lifted node move
    // to 99 and stay bright. Its tag lets categorySelected find and remove it.
    if (tutorial()->isTutorialValidForStep(kCategoryTutorialStep)) {
        Ref<eng::LayerColor> dim = eng::LayerColor::create({0, 0, 0, kDimOpacity});
        addChild(dim.get(), kDimZ, kDimTag);
        if (m_categoryBg && m_categoryBg->getParent())
            m_categoryBg->getParent()->reorderChild(m_categoryBg.get(), kOnTopZ);
        if (eng::Node* lifted = getChildByTag(kLiftedTag)) reorderChild(lifted, kOnTopZ);
    }
}

// Fills the screen for one match and settles who chooses. It has to run before the default
// timeline ends, because that is when m_subCategory is read. A null game counts as turn 0 and so
// as a choice by hand when no sub-category is given.
void CategorySelectionLayer::setWindowForData(Game* game, int subCategory, eng::Array* opponentQuestions, int fromTag) {
    m_fromTag = fromTag;
    setGame(game);
    m_opponentQuestions = opponentQuestions;
    setCoinMenu();
    setVsBar();
    if (m_initiaterAvatar) m_initiaterAvatar->setVisible(true);
    if (m_invitedAvatar) m_invitedAvatar->setVisible(true);
    setPlayersData();
    const int turns = game ? game->getTurnCount() : 0;
    if (subCategory != 0) {
        m_subCategory = subCategory;
        // An empty list stands in for a missing one; goBack treats both alike, as no opponent
        // questions.
        if (!m_opponentQuestions) m_opponentQuestions = eng::Array::create();
        std::string prompt = kAutoPrompt;
        // Up to turn 3 a given sub-category was picked by the opponent, so the prompt carries that
        // nick; later turns keep the automatic text.
        if (turns <= kHeldTurns) {
            Ref<eng::Dictionary> opponent = game ? game->getOpponentData() : nullptr;
            prompt =
                promptName(opponent ? opponent->text("invitedNick") : std::string{}) + " " + loc("select_category");
        }
        if (m_selectedCatLabel) m_selectedCatLabel->setString(prompt);
    } else if (turns == kAutoTurn && game) {
        m_subCategory = game->getAutoSelectedCategoryId(true);
        if (m_selectedCatLabel) m_selectedCatLabel->setString(kAutoPrompt);
    } else if (turns <= kHeldTurns) {
        if (m_selectedCatLabel) m_selectedCatLabel->setString(loc("select_category"));
    }
}

void CategorySelectionLayer::onEnterTransitionDidFinish() {
    MatchWindow::onEnterTransitionDidFinish();
    SoundManager::sharedSoundManager()->playDelayedSound(this, kSlideSound, kSlideSoundDelay);
    GameManager::sharedManager()->showAds(kAdsOff);
}

void CategorySelectionLayer::onExit() {
    GameManager::sharedManager()->showAds(kAdsOff);
    // The delegate is cleared first, while timelines() can still reach the manager. Without this a
    // timeline ending later could call a layer that has left the stage.
    if (eng::AnimationManager* animations = timelines()) animations->setDelegate(nullptr);
    setUserObject(nullptr);
    MatchWindow::onExit();
}

// Moves the screen on to its next stage when a timeline ends.
void CategorySelectionLayer::completedAnimationSequenceNamed(std::string_view name) {
    // Has to come before the branches: playBtnPressed, called at the end of the choice timeline,
    // returns at once while the flag is set.
    m_animating = false;
    if (name == kDefaultTimeline) {
        if (m_subCategory != 0) return showAutoSelectionAnimation();
        if (m_categoryMenu) m_categoryMenu->setEnabled(true);
        if (tutorial()->isTutorialValidForStep(kCategoryTutorialStep)) {
            Utility::logGameAnalyticsDesignEvent("130_TUT_MATCHSTART_SELECTCATEGORY_APPEARS");
            tutorial()->showTutorialStep(kCategoryTutorialStep, this);
        }
    } else if (name == kChoiceTimeline) {
        const eng::Size win = eng::Director::shared().getWinSize();
        // Twice the window's width and height lies outside the view, so the node is out of sight
        // without being removed and can still be found by its tag.
        if (eng::Node* lifted = getChildByTag(kLiftedTag)) lifted->setPosition({2 * win.width, 2 * win.height});
        if (m_categoryMenu) m_categoryMenu->setVisible(false);
        if (m_selectedCatLabel) m_selectedCatLabel->setVisible(false);
        playBtnPressed();
    } else if (name == kBackTimeline) {
        if (m_categoryMenu) m_categoryMenu->setEnabled(true);
    }
}

// Leaves for the screen the player came from, or steps back from a chosen category to the choice.
// Nothing happens during the menu tutorial step or while a timeline runs.
void CategorySelectionLayer::goBack() {
    if (tutorial()->isTutorialValidForStep(kMenuTutorialStep) || m_animating) return;
    // Under the how-to window the round has not begun: its coins go back. Once the puzzle is on its way, back waits.
    if (m_howToWindow) {
        // This also clears m_roundStarted, so the code below may leave the screen as if the round
        // had not been started.
        refundHowToWindow();
    } else if (m_roundStarted) {
        return;
    }
    WindowManager& windows = *WindowManager::sharedWindowManager();
    if (m_fromTag == kFromFriends) return Utility::showFBFriendWindow(false, false);
    if (m_fromTag != kFromScore) return windows.showMainMenu(kTransitionSlideFromLeft, false, "");
    if (m_subCategory != 0) {
        SoundManager::sharedSoundManager()->playDelayedSound(this, kSlideSound, kSlideSoundDelay);
        // Stepping back to the four buttons is for a category the player picked himself: no
        // opponent questions and turn 3 at most. At turn 4 the choice was automatic, so back goes
        // on to the score window.
        const bool ownChoice = (!m_opponentQuestions || m_opponentQuestions->count() == 0) && m_game &&
                               m_game->getTurnCount() <= kHeldTurns;
        if (ownChoice) return showPreviousCategory();
    } else {
        SoundManager::sharedSoundManager()->playBackButtonSound();
    }
    windows.showScoreWindow(m_game.get(), kScoreWindowType, kTransitionSlideFromLeft, false, false, false, false,
                            false);
}

// Undoes the start of a round that is still held by its how-to window. Clearing m_coinsTaken keeps
// a second call from returning the same coins twice.
void CategorySelectionLayer::refundHowToWindow() {
    if (eng::Node* window = m_howToWindow.get()) window->removeFromParentAndCleanup(true);
    m_howToWindow = nullptr;
    if (m_coinsTaken > 0) GameManager::sharedManager()->getGameState()->returnSetAside(m_coinsTaken);
    m_coinsTaken = 0;
    m_roundStarted = false;
    if (m_topMenu) m_topMenu->setVisible(true);
}

// Takes back a choice and its reserved coins, then replays the buttons' entrance. The menu stays
// locked until the back timeline ends. With m_subCategory at zero, the next back press leads to
// the score window.
void CategorySelectionLayer::showPreviousCategory() {
    m_subCategory = 0;
    m_choiceMade = false;
    // The reserved count is handed over before it is zeroed; swapped, no coins would be put back.
    // With a balance of 10 and 3 reserved the label goes from 7 back to 10.
    addCoins(m_coinsReserved, true);
    m_coinsReserved = 0;
    GameState* coins = GameManager::sharedManager()->getGameState();
    m_coinsShown = coins ? static_cast<int>(coins->getCoins()) : 0;
    if (m_coinLabel) m_coinLabel->setString(std::to_string(m_coinsShown));
    if (m_categoryMenu) m_categoryMenu->setVisible(true);
    if (m_selectedCatLabel) m_selectedCatLabel->setVisible(true);
    if (m_catName) m_catName->setString("Match");
    runTimeline(kBackTimeline);
}

// Refreshes the countdown and notices new coins by comparing with the previous reading.
void CategorySelectionLayer::tick(float) {
    const float before = m_secondsToNextCoin;
    m_secondsToNextCoin = coin_countdown::secondsToNextCoin();
    // At -1 there is nothing left to wait for, so both timers stop after this last pass, which
    // still updates the coin bar.
    if (m_secondsToNextCoin == -1) {
        if (m_timeLabel) m_timeLabel->setString("");
        if (m_nextCoinLabel) m_nextCoinLabel->setVisible(false);
        unschedule(&MatchWindow::tick);
        unschedule(&MatchWindow::alignCountdown);
    } else if (m_timeLabel) {
        m_timeLabel->setString(Utility::formatTimeInPositive(static_cast<int>(m_secondsToNextCoin)));
    }
    // A coin has come: the countdown started again, or the balance is full.
    if (m_secondsToNextCoin == -1 || m_secondsToNextCoin > before) updateCoinBar();
}

// Brings pictures and label in line with the balance less the reserved coins. With a balance of 8,
// 3 reserved and 4 pictures showing, one picture is added and the label reads 5.
void CategorySelectionLayer::updateCoinBar() {
    GameState* coins = GameManager::sharedManager()->getGameState();
    m_coinsShown = coins ? static_cast<int>(coins->getCoins()) : 0;
    addCoins(m_coinsShown - (m_coinsReserved + coinPictureCount()), true);
    if (m_coinLabel) m_coinLabel->setString(std::to_string(m_coinsShown - m_coinsReserved));
}

// Closes a tutorial popup, after the step that its tag stands for. Other tags just close.
void CategorySelectionLayer::popupBtnPressed(eng::Node* popup, eng::Object*) {
    if (!popup) return;
    // Keeps the popup alive to the last line, even if completing a tutorial step lets go of it.
    Ref<eng::Node> hold{popup};
    switch (popup->getTag()) {
        case 2:
            tutorial()->setTutorialStepCompleted(7, false);
            if (m_categoryBg && m_categoryBg->getParent() && m_categoryBg->getParent()->getParent())
                m_categoryBg->getParent()->getParent()->reorderChild(m_categoryBg->getParent(), kOnTopZ);
            // The end of this timeline calls playBtnPressed, which starts nothing unless a
            // category has been chosen.
            runTimeline(kChoiceTimeline);
            SoundManager::sharedSoundManager()->playDelayedSound(this, "sfx_powerup_picture_flies_in", 1.1f);
            break;
        case 3:
            if (eng::Node* lifted = getChildByTag(kLiftedTag)) reorderChild(lifted, kOnTopZ);
            tutorial()->setTutorialStepCompleted(9, false);
            break;
        case 4:
            if (eng::Node* lifted = getChildByTag(kLiftedTag)) reorderChild(lifted, kOnTopZ);
            tutorial()->setTutorialStepCompleted(11, false);
            break;
        default:
            break;
    }
    popup->removeFromParentAndCleanup(true);
}
