/*
 * Carries a round from its empty screen to the end of its time, leaving the making and drawing of
 * questions to the hooks each puzzle overrides. setQuestions prepares the first question while the
 * clock stands still, and runRoundStartAnimation then covers the screen with an overlay. The end
 * of that overlay's timeline comes back through completedAnimationSequenceNamed, which starts the
 * clock; the time-up overlay returns the same way and leads to gameOver. Both paths also work when
 * their overlay cannot be built.
 */
#include "round/Category.h"

#include <algorithm>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Ease.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/UserDefault.h"
#include "kit/BinaryOptionPopup.h"
#include "kit/WindowManager.h"
#include "kit/ZXPopup.h"
#include "model/Game.h"
#include "model/GameManager.h"
#include "model/GameState.h"
#include "model/GameTutorialManager.h"
#include "model/User.h"
#include "round/GamePauseMenuPopup.h"
#include "round/HUDLayer.h"
#include "round/RoundEndLayer.h"
#include "round/RoundLoadingLayer.h"
#include "round/RoundSceneFile.h"
#include "support/ScreenNumbers.h"
#include "support/SoundManager.h"
#include "support/Utility.h"

namespace {
constexpr int kPracticeResultTag = kScreenPracticeResult;
constexpr int kCategorySelectionTag = kScreenCategorySelection;
}  // namespace

Category::Category()
    : m_questionData(eng::Dictionary::create()),
      m_answerData(eng::Dictionary::create()),
      m_opponentQuestions(eng::Array::create()) {
    // Takes the lowest random bit, so the value is 3 or 4: a draw of 6 gives 0 + 3 = 3, a draw of
    // 7 gives 1 + 3 = 4.
    m_threeStreakVoice = static_cast<short>((eng::random().next() & 1u) + 3);
}

Category::~Category() = default;

bool Category::init() {
    if (!UILayer::init()) return false;
    // A pure virtual hook, so it is called here and not in the constructor, where the puzzle's
    // override could not be reached yet.
    initQuestionScoreAndBonusPoints();
    setTag(kTag);
    if (User* user = GameManager::sharedManager()->getUser())
        m_giftHints = user->getAllHintGiftsOfStatus("01-ACCEPTED");
    // Covers both a missing user and a null answer, so the list is never null after init.
    if (!m_giftHints) m_giftHints = eng::Array::create();
    m_consumedGiftHints = eng::Array::create();

    const eng::Size w = eng::Director::shared().getWinSize();
    auto background = eng::Sprite::create("zx-ingame-bg-ip5.jpg");
    background->setPosition({w.width / 2, w.height / 2});
    addChild(background.get(), -3, kBackgroundTag);
    auto container = eng::Sprite::create("zx-powerup-container.png");
    container->setAnchorPoint({0.5f, 0});
    container->setPosition({w.width / 2, 0});
    container->setScale(0.85f);
    addChild(container.get(), 0);

    m_hud = HUDLayer::create();
    addChild(m_hud.get(), -2);
    m_hud->setCurrentGameScene(this);
    // Sets the full 60 seconds without running them; the clock starts in startGame.
    m_hud->setTime(kRoundTime);
    setKeypadEnabled(true);
    return true;
}

void Category::setQuestions(const eng::Array* questions, const eng::Array*) {
    // Null keeps the list already held. Otherwise a new array is filled, so later additions to the
    // caller's array do not show up here.
    if (questions) {
        m_opponentQuestions = eng::Array::create();
        for (size_t i = 0; i < questions->count(); ++i)
            m_opponentQuestions->addObject(questions->objectAtIndex(i));
    }
    // A prompt left over from a round that ended under it would hold this round's clock for good.
    auto& defaults = eng::UserDefault::shared();
    defaults.setBoolForKey(HUDLayer::kHintTutorialKey, false);
    defaults.setBoolForKey(HUDLayer::kFreezeTutorialKey, false);
    defaults.flush();
    showPowerUps();
    showVideoButtonForPowerUps();
    loadGameLayer();
    generateAndShowQuestion();
}

void Category::generateAndShowQuestion() {
    // Raised before the hooks run, so they see the new number; the first question is number 1.
    ++m_questionNo;
    generateQuestionData();
    showQuestion();
}

void Category::runRoundStartAnimation() {
    const eng::Size w = eng::Director::shared().getWinSize();
    // Starts one screen height above its place and drops to the origin within a second.
    setPosition({0, w.height});
    runAction(eng::Ease::create(eng::Easing::BounceOut, eng::MoveTo::create(1, {0, 0})).get());
    const int round = getCurrentRoundNo() + 1;
    SoundManager::sharedSoundManager()->playRoundVO(round);
    SoundManager::sharedSoundManager()->playDelayedSound(this, "sfx_round_fades_out", 2);
    auto overlay = round_scene::read<RoundLoadingLayer>("round-start-screen", "RoundLoadingLayer", this);
    if (!overlay) {
        // The player is never left before a round that cannot start: without its overlay it starts a little later.
        eng::log("Category: the round-start overlay cannot be read");
        // After 2.2 seconds startWithoutOverlay reports the timeline as ended, so the round starts
        // by the same steps as with an overlay.
        scheduleOnce(&Category::startWithoutOverlay, kRoundTimeline);
        return;
    }
    logTutorialMarker("160_TUT_1ST_ROUND_STARTS_UI_APPEARS");
    addChild(overlay.get(), 10, kRoundStartTag);
    overlay->setRoundData(round, m_categoryType);
}

void Category::startWithoutOverlay(float) { completedAnimationSequenceNamed(RoundLoadingLayer::kTimeline); }

void Category::logTutorialMarker(const char* name) {
    auto& defaults = eng::UserDefault::shared();
    // The stored "Yes" keeps a marker from being sent again, even after a restart, since it is
    // flushed before the event goes out.
    if (defaults.getStringForKey(name) == "Yes" || GameManager::sharedManager()->isTutorialAlreadyPlayed()) return;
    defaults.setStringForKey(name, "Yes");
    defaults.flush();
    Utility::logGameAnalyticsDesignEvent(name);
}

void Category::completedAnimationSequenceNamed(std::string_view name) {
    if (name == RoundLoadingLayer::kTimeline) {
        removeChildByTag(kRoundStartTag);
        // The screen the round was opened from stays underneath until now, when the start overlay
        // has finished; which one it is depends on the mode.
        if (eng::Scene* scene = eng::Director::shared().getRunningScene())
            scene->removeChildByTag(isPracticeMode() ? kPracticeResultTag : kCategorySelectionTag);
        startGame();
    } else if (name == RoundEndLayer::kTimeline) {
        // The overlay is taken away only after gameOver has run, so it still covers the round
        // during that call.
        gameOver(true);
        removeChildByTag(kTimeUpTag);
    }
}

void Category::startGame() {
    // The player may have paused during the start overlay; the clock must not run down under the
    // open menu.
    if (isPauseMenuOpen())
        m_hud->initiatePausedClock();
    else
        m_hud->startClock();
    Game* game = GameManager::sharedManager()->getCurrentGame();
    if (game && game->getIsRandom())
        GameManager::sharedManager()->getGameState()->addCurrentRandomGamesBeingPlayed(game->getGameID());
    showQuestionAnimation();
}

void Category::nextQuestion(eng::Object*) {
    enableVideoHintButton();
    generateAndShowQuestion();
    // Later questions animate at once, whereas the first one waits for startGame.
    showQuestionAnimation();
}

void Category::timeUp() {
    // Lets the round end by time only once. From the next line on isRoundOver is true, before
    // gameOver has been called.
    if (m_timeIsUp) return;
    m_timeIsUp = true;
    logTutorialMarker("170_TUT_1ST_ROUND_ENDS_APPEARS");
    auto overlay = RoundEndLayer::getRoundEndLayerFromCCB(this);
    // Without an overlay no timeline would ever report its end, so the end is reported directly.
    if (!overlay) return completedAnimationSequenceNamed(RoundEndLayer::kTimeline);
    addChild(overlay.get(), 100, kTimeUpTag);
}

void Category::clockReached(int seconds) {
    GameTutorialManager* tutorial = GameManager::sharedManager()->getTutorialMGR();
    if (!tutorial || isPracticeMode() || !tutorial->isTutorialValidForStep(13)) return;
    // Compared for equality, so a prompt appears only if the clock reports exactly that second:
    // the hint at 20 left of 60, the freeze at 5.
    if (seconds == 20) tutorialUseHint();
    if (seconds == 5) tutorialUseTimeFreeze();
}

int Category::getCurrentRoundNo() const {
    const Game* game = GameManager::sharedManager()->getCurrentGame();
    // Without a current game the turn count is taken as 0.
    return Game::roundOfTurn(game ? game->getTurnCount() : 0, isPracticeMode());
}

bool Category::isPracticeMode() const {
    Game* game = GameManager::sharedManager()->getCurrentGame();
    return game && game->isSinglePlayerGame();
}

bool Category::isPauseMenuOpen() const {
    // A menu on its way out no longer holds the round.
    auto* menu = getChildByTag<ZXPopup>(kPausePopupTag);
    return menu && !menu->isClosing();
}

void Category::onEnter() {
    UILayer::onEnter();
    // Paired with the removal in onExit, so the observer is registered only while the layer is on
    // stage.
    eng::NotificationCenter::shared().addObserver(
        this, "LD-fetched", eng::Handler<void(eng::Object*)>(this, &Category::leaderboardDownloaded));
}

void Category::onEnterTransitionDidFinish() {
    UILayer::onEnterTransitionDidFinish();
    if (m_uploadOnEnter) {
        // Cleared before the call, so entering the screen again does not end the round a second
        // time.
        m_uploadOnEnter = false;
        gameOver(true);
    }
}

void Category::onExit() {
    eng::NotificationCenter::shared().removeObserver(this, "LD-fetched");
    auto* sounds = SoundManager::sharedSoundManager();
    // -1 means that no freeze sound was recorded.
    if (m_freezeSoundId != -1) sounds->stopEffect(m_freezeSoundId);
    sounds->stopBackgroundMusic();
    UILayer::onExit();
}

void Category::keyBackClicked() {
    eng::log("Category::keyBackClicked");
    // A menu already closing is skipped, so a second press does not close it twice.
    if (auto* menu = getChildByTag<ZXPopup>(kPausePopupTag); menu && !menu->isClosing()) {
        menu->closePopup(nullptr);
        showTutorialPrompt(kPowerUpNone);
    }
    // Checked apart from the pause menu, so one press can close both; an active popup of another
    // kind is left open.
    if (dynamic_cast<BinaryOptionPopup*>(m_activePopup.get())) closeBinaryPopup(nullptr);
}

void Category::goBack() { WindowManager::sharedWindowManager()->showMainMenu(kTransitionSlideFromLeft, false, ""); }
