/*
 * Runs the round's clock and score display and tells the round scene what the clock reaches. The
 * time comes from setTime or loadHUDFromLocalData; tick then counts it down once a second and
 * reports to the scene. Two separate flags hold the clock, m_isPaused and m_isFreezeTime: tick
 * stays scheduled and returns while either is set. A freeze is counted by freezeTimeTick, which a
 * pause holds as well. The scene is held weakly and checked before each use, so set it before the
 * clock runs or its events are lost.
 */
#include "round/HUDLayer.h"

#include <string>

#include "engine/actions/DelayTime.h"
#include "engine/actions/Ease.h"
#include "engine/actions/ProgressFromTo.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/actions/TintTo.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "kit/LabelCountTo.h"
#include "round/Category.h"
#include "round/VoiceOverPopup.h"
#include "support/SoundManager.h"

namespace {
constexpr int kSweepRepeats = 11;  // the radial sweep of the last 11 seconds
}  // namespace

eng::Ref<HUDLayer> HUDLayer::create() {
    eng::Ref<HUDLayer> layer{new HUDLayer};
    return layer->init() ? layer : nullptr;
}

bool HUDLayer::init() {
    if (!UILayer::init()) return false;
    const eng::Size w = eng::Director::shared().getWinSize();

    auto topBar = eng::Sprite::create("zx-facebook-topbar@2x.png");
    topBar->setAnchorPoint({0, 1});
    topBar->setPosition({0, w.height});
    addChild(topBar.get(), 0);

    auto timerBg = eng::Sprite::create("zx-ingame-timer-bg.png");
    const eng::Size bg = timerBg->getContentSize();
    timerBg->setPosition({w.width - bg.width / 2 + 3, w.height - bg.height / 2 + 1});
    addChild(timerBg.get(), 0);

    auto timerTop = eng::Sprite::create("zx-ingame-timer-top.png");
    m_timer = eng::ProgressTimer::create(timerTop.get());
    m_timer->setType(eng::ProgressType::Radial);
    m_timer->setPosition(timerBg->getPosition() + eng::Vec2{0, 8});
    addChild(m_timer.get(), 5);

    // Stays empty until a running tick or loadHUDFromLocalData writes it; setTime does not touch
    // the label.
    m_timeLabel = eng::LabelBMFont::create("", "zx-ingame-timer-font.fnt");
    m_timeLabel->setPosition(m_timer->getPosition());
    addChild(m_timeLabel.get(), 5);

    auto scoreBar = eng::Sprite::create("zx-ingame-scorebar.png");
    scoreBar->setPosition({w.width / 2, w.height - 45});
    addChild(scoreBar.get(), 0);
    m_scoreLabel = IntegerLabelBMFont::create("0", "zx-ingame-timer-font.fnt");
    m_scoreLabel->setPosition(scoreBar->getPosition() + eng::Vec2{0, m_scoreLabel->getContentSize().height * 0.25f});
    addChild(m_scoreLabel.get(), 5);
    return true;
}

void HUDLayer::setCurrentGameScene(Category* scene) {
    // Call once per layer: every call adds another pause button.
    m_gameScene = scene;
    const eng::Size w = eng::Director::shared().getWinSize();
    auto pause = eng::MenuItemImage::create("zx-ingame-pause.png", "zx-ingame-pause-p.png",
                                            eng::MenuItem::Callback(scene, &Category::pauseBtnPressed));
    pause->setAnchorPoint({0, 1});
    pause->setPosition({w.width * 0.03f, w.height * 0.99f});
    auto menu = eng::Menu::create({pause.get()});
    menu->setPosition({0, 0});
    addChild(menu.get(), 0);
}

void HUDLayer::setTime(unsigned short seconds) {
    // The total is kept unchanged for the half-time test and the save, while the remaining time
    // counts down. The value must fit a short, so at most 32767.
    m_totalTime = seconds;
    m_timeRemaining = static_cast<short>(seconds);
}

void HUDLayer::startClock() {
    m_isPaused = false;
    // Removes an earlier schedule first, so a restart leaves a single tick running.
    unschedule(&HUDLayer::tick);
    // The first second is taken at once: after setTime(60) the label shows 59 as soon as the clock
    // starts, unless a freeze is on.
    tick(0);
    schedule(&HUDLayer::tick, 1);
}

void HUDLayer::initiatePausedClock() {
    // Set before the tick below, which therefore returns without counting. The scheduled ticks do
    // the same until resumeClock clears the flag.
    m_isPaused = true;
    unschedule(&HUDLayer::tick);
    tick(0);
    schedule(&HUDLayer::tick, 1);
}

// Holds or continues the sweep and the digit pulses in place. tick only starts these actions, so
// stopping the count alone would leave them running.
void HUDLayer::pauseClockActions(bool paused) {
    auto& actions = eng::Director::shared().actionManager();
    for (eng::Node* node : {static_cast<eng::Node*>(m_timer.get()), static_cast<eng::Node*>(m_timeLabel.get())})
        paused ? actions.pauseTarget(node) : actions.resumeTarget(node);
}

void HUDLayer::pauseClock() {
    m_isPaused = true;
    pauseClockActions(true);
}

void HUDLayer::resumeClock() {
    const auto& defaults = eng::UserDefault::shared();
    // An in-round tutorial prompt holds the round until its button is tapped.
    m_isPaused = defaults.getBoolForKey(kHintTutorialKey) || defaults.getBoolForKey(kFreezeTutorialKey);
    pauseClockActions(false);
}

void HUDLayer::tick(float) {
    if (m_isPaused || m_isFreezeTime) return;
    auto* sounds = SoundManager::sharedSoundManager();
    // A clock restored from a round saved after its time ran out ends that round on its first running tick.
    if (m_timeRemaining >= 0) {
        // The sound gets the value before the decrement, the label the one after:
        // playCountDownSound(10) goes with a 9 on the label.
        if (m_timeRemaining <= 10) sounds->playCountDownSound(m_timeRemaining);
        --m_timeRemaining;
    }
    // Each pulse lasts 0.25 + 0.25 seconds, so it is over before the next tick.
    if (m_timeRemaining >= 0 && m_timeRemaining <= 9) {
        m_timeLabel->runAction(
            eng::Sequence::create(eng::ScaleTo::create(0.25f, 1.6f), eng::ScaleTo::create(0.25f, 1.0f)).get());
    } else if (m_timeRemaining == 10) {
        // Started with 10 left, the sweep needs 11 rounds of one second: ten ticks bring the clock
        // to 0 and the eleventh to -1, which ends the round.
        m_timer->runAction(eng::Repeat::create(eng::ProgressFromTo::create(1, 0, 100), kSweepRepeats).get());
        // Reached once per countdown, as the value passes 10 a single time.
        if (Category* scene = m_gameScene.get()) scene->showPowerUpAnimation(kPowerUpFreeze);
    } else if (m_timeRemaining == m_totalTime / 2) {
        sounds->playHalfTimeSound();
    }
    if (m_timeRemaining < 0) {
        // Paused and unscheduled before the scene hears of it, so timeUp finds a stopped clock and
        // the end is reported once.
        pauseClock();
        unschedule(&HUDLayer::tick);
        m_timer->setPercentage(100);
        sounds->playRoundEndSound();
        if (Category* scene = m_gameScene.get()) scene->timeUp();
        return;
    }
    setTimeRemainingStr();
    if (Category* scene = m_gameScene.get()) scene->clockReached(m_timeRemaining);
}

void HUDLayer::setTimeRemainingStr() {
    // The finished clock holds -1, which is shown as 0.
    m_timeLabel->setString(std::to_string(m_timeRemaining < 1 ? 0 : m_timeRemaining));
}

void HUDLayer::setFreezeTime() {
    if (m_isFreezeTime) {
        // Extends the running freeze without resetting what has passed: a second freeze after 4
        // seconds raises the total from 10 to 20, leaving 16.
        m_totalFreezeTime += kFreezeSeconds;
    } else {
        m_totalFreezeTime = kFreezeSeconds;
        m_freezeTimePassed = 0;
        freezeTimeTick(0);
        schedule(&HUDLayer::freezeTimeTick, 1);
    }
    m_isFreezeTime = true;
    pauseClockActions(true);
}

void HUDLayer::freezeTimeTick(float dt) {
    if (m_isPaused) return;
    // The sum is cut to whole seconds, so the small addition keeps a slightly short step from
    // being lost: 3 + 0.9995 would become 3, but with 0.001 added it becomes 4.
    m_freezeTimePassed = static_cast<unsigned short>(m_freezeTimePassed + dt + 1e-3f);
    if (m_freezeTimePassed < m_totalFreezeTime) return;
    unschedule(&HUDLayer::freezeTimeTick);
    m_isFreezeTime = false;
    m_freezeTimePassed = 0;
    if (Category* scene = m_gameScene.get()) scene->freezeTimeFinished();
    // Checked again because the call to the scene may have paused the clock; its actions must then
    // stay held.
    if (!m_isPaused) pauseClockActions(false);
}

void HUDLayer::showScore(unsigned short score, bool counting) {
    if (!counting) {
        // A count still running would write over the score set here.
        m_scoreLabel->stopAllActions();
        m_scoreLabel->setString(std::to_string(score));
        return;
    }
    auto count = LabelCountTo::create(0.5f, score);
    count->setSound(false);
    m_scoreLabel->runAction(count.get());
}

// The score lights up as the streak popup pays its bonus.
void HUDLayer::highlightScore() {
    // Both sequences and the sound wait the same delay, so they start together. Growth and return
    // take 0.09 + 0.75 seconds, the tint 0.09 + 0.12 + 0.45, and the label ends at scale 1 and
    // white.
    constexpr float kPaid = VoiceOverPopup::kBonusDelay;
    m_scoreLabel->runAction(
        eng::Spawn::create(
            eng::Sequence::create(eng::DelayTime::create(kPaid), eng::ScaleTo::create(0.09f, 1.5f),
                                  eng::Ease::create(eng::Easing::ElasticOut, eng::ScaleTo::create(0.75f, 1.0f), 0.3f)),
            eng::Sequence::create(eng::DelayTime::create(kPaid), eng::TintTo::create(0.09f, 253, 70, 27),
                                  eng::DelayTime::create(0.12f), eng::TintTo::create(0.45f, 255, 255, 255)))
            .get());
    SoundManager::sharedSoundManager()->playDelayedSound(this, "sfx_bonus-score", kPaid);
}

// Writes the values as text under the keys that loadHUDFromLocalData reads; change both together.
// The freeze counters are written only during a freeze.
void HUDLayer::appendLocallySaveData(eng::Dictionary* data) const {
    data->setText(std::to_string(m_totalTime), "catTotalTime");
    data->setText(std::to_string(m_timeRemaining), "timeRemaining");
    data->setText(m_isFreezeTime ? "1" : "0", "isFreezeTime");
    if (!m_isFreezeTime) return;
    data->setText(std::to_string(m_totalFreezeTime), "totalFreezeTime");
    data->setText(std::to_string(m_freezeTimePassed), "freezeTimePassed");
}

void HUDLayer::loadHUDFromLocalData(const eng::Dictionary* data) {
    // A save from another device may hold anything: keep the clock within the round.
    const int total = data->intValue("catTotalTime");
    // A total outside 1 to 600 becomes 60. It is settled first because the remaining time is
    // limited by it.
    m_totalTime = static_cast<unsigned short>(total > 0 && total <= 600 ? total : 60);
    const int left = data->intValue("timeRemaining");
    // With a total of 60, 75 becomes 60 and -5 becomes -1, the value of a clock that has run out.
    m_timeRemaining = static_cast<short>(left < -1 ? -1 : (left > m_totalTime ? m_totalTime : left));
    m_isFreezeTime = data->intValue("isFreezeTime") == 1;
    if (m_isFreezeTime) {
        const int freeze = data->intValue("totalFreezeTime");
        const int passed = data->intValue("freezeTimePassed");
        m_totalFreezeTime = static_cast<unsigned short>(freeze > 0 && freeze <= 100 ? freeze : kFreezeSeconds);
        // Passed time must stay below the total; otherwise the freeze starts again from 0.
        m_freezeTimePassed = static_cast<unsigned short>(passed >= 0 && passed < m_totalFreezeTime ? passed : 0);
        // The effect and the scene's freeze state return only if setCurrentGameScene was called
        // before loading.
        if (Category* scene = m_gameScene.get()) {
            scene->setFreezePoweruoEffectId(
                SoundManager::sharedSoundManager()->playPowerUpUsedSound(kPowerUpFreeze, 0, 0));
            scene->freezeTime(nullptr);
        }
        schedule(&HUDLayer::freezeTimeTick, 1);
        pauseClockActions(true);
    }
    // Written here because the clock is left paused, and a paused tick returns before it updates
    // the label.
    setTimeRemainingStr();
    // A restored round waits: both ticks are scheduled but idle until resumeClock or startClock
    // clears the pause.
    m_isPaused = true;
    unschedule(&HUDLayer::tick);
    schedule(&HUDLayer::tick, 1);
}
