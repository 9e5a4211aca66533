// Pause, the pause menu, the local save of a round and its resume.

#include <string>

#include "engine/actions/DelayTime.h"
#include "engine/actions/Ease.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Director.h"
#include "engine/storage/UserDefault.h"
#include "kit/AlertMessagePopup.h"
#include "kit/BinaryOptionPopup.h"
#include "kit/BlockingLayer.h"
#include "model/Game.h"
#include "model/GameManager.h"
#include "model/GameState.h"
#include "round/Category.h"
#include "round/GamePauseMenuPopup.h"
#include "round/HUDLayer.h"
#include "support/LocalizationManager.h"
#include "support/SoundManager.h"
#include "support/Utility.h"

namespace {
// Stops a round for the pause menu, acts on the choice made there, and turns the round into a
// dictionary from which it can be rebuilt. A press that passes its checks raises m_pauseCount and
// opens the menu, whose callback resumes, saves and leaves, ends the round or asks about
// resigning. Resume and a declined resignation go back into play through
// showTutorialPrompt(kPowerUpNone), which restores an interrupted prompt or restarts the clock.
// resumeGameFromData reads what savedRoundRecord wrote and, while pauses remain, ends by pressing
// pause itself, so the pause count has to come through a save and a load unchanged.
std::string text(std::string_view key) { return LocalizationManager::getInstance()->getLocalizedString(key); }
// resumeGameFromData takes a flag as set only when its value reads as 1, so this text and that
// test must stay in step.
std::string flag(bool b) { return b ? "1" : "0"; }
}  // namespace

// The clock and the music stop before the later checks, so a press that finds a popup, a coin
// request, an open menu or a pending tutorial prompt still holds the round but costs no pause.
void Category::pauseBtnPressed(eng::Object*) {
    // Works once: the press it swallows also clears it, and the clock keeps its state.
    if (m_ignoreNextPause) {
        m_ignoreNextPause = false;
        return;
    }
    // From time-up on there is nothing left to pause, and a repeated end would upload the round twice.
    if (m_isRoundOver || m_timeIsUp) return;
    m_hud->pauseClock();
    SoundManager::sharedSoundManager()->pauseBackgroundMusic();
    auto& defaults = eng::UserDefault::shared();
    const bool prompt =
        defaults.getBoolForKey(HUDLayer::kHintTutorialKey) || defaults.getBoolForKey(HUDLayer::kFreezeTutorialKey);
    if (m_activePopup.get() || getChildByTag(kCoinRequestTag) || isPauseMenuOpen()) return;
    // A pending prompt holds the round by itself, so the press is dropped unless
    // kResumedFromMenuKey is set. That flag lets one press through and is then cleared in the
    // stored settings.
    if (prompt && !defaults.getBoolForKey(kResumedFromMenuKey)) return;
    defaults.setBoolForKey(kResumedFromMenuKey, false);
    defaults.flush();
    // With the allowed pauses used up, one more press ends the round instead of opening the menu.
    if (m_pauseCount >= kMaxPauses) {
        m_endedByPauses = true;
        gameOver(true);
        return;
    }
    logTutorialMarker("161_TUT_1ST_ROUND_PAUSE_BUTTON_ONCLICK");
    // Counted before the menu opens, because openPauseMenu passes the number on and compares it
    // with kMaxPauses to decide on the warning.
    ++m_pauseCount;
    openPauseMenu();
}

// Neither stops the clock nor counts the pause; callers do both first. That lets the coin store's
// path open the menu for a pause it has already counted.
void Category::openPauseMenu() {
    unschedule(&Category::hightlightHint);
    auto menu = GamePauseMenuPopup::create();
    if (!menu) return;
    menu->setWindowData(m_pauseCount, eng::MenuItem::Callback(this, &Category::pauseMenuCallBack));
    // The menu hears the back key first; the round hears it through the menu.
    menu->setBackKeyHandler(eng::Handler<void()>(this, &Category::keyBackClicked));
    addChild(menu.get(), 100, kPausePopupTag);
    if (eng::Node* covered = m_coveredByPauseMenu.get()) covered->setVisible(false);
    if (m_pauseCount == kMaxPauses) showAlert("note", "pausing_thrice_auto_resign");
}

// Takes localization keys, not finished text. The alert hangs on the running scene, not on the
// round, and without a running scene nothing is shown.
void Category::showAlert(const std::string& titleKey, const std::string& messageKey) {
    if (eng::Scene* scene = eng::Director::shared().getRunningScene())
        scene->addChild(AlertMessagePopup::create(text(titleKey), text(messageKey), nullptr).get(), 100);
}

// Undoes the hiding done by openPauseMenu, but leaves the node hidden while a pause menu still
// counts as open.
void Category::showCoveredNode() {
    if (eng::Node* covered = m_coveredByPauseMenu.get(); covered && !isPauseMenuOpen()) covered->setVisible(true);
}

// Has two uses: with a real power-up it starts that prompt, with kPowerUpNone it returns to play.
// In the second case the stored flags choose the prompt, hint before freeze if both are set, and
// the clock resumes only when neither is.
void Category::showTutorialPrompt(kPowerUp kind) {
    auto& defaults = eng::UserDefault::shared();
    if (kind == kPowerUpNone) {
        showCoveredNode();
        // Back into the round: a prompt that a pause interrupted comes back, as it does from Resume.
        if (defaults.getBoolForKey(HUDLayer::kHintTutorialKey))
            kind = kPowerUpHint;
        else if (defaults.getBoolForKey(HUDLayer::kFreezeTutorialKey))
            kind = kPowerUpFreeze;
        else
            return m_hud->resumeClock();
    }
    // The round waits under a dim layer for the power-up's button, copied over the real one with an arrow on it.
    unschedule(&Category::hightlightHint);
    m_hud->pauseClock();
    // Stored before anything is drawn, so a pause or an exit during the prompt can bring it back.
    // tutorialPowerUpSelected clears it.
    defaults.setBoolForKey(kind == kPowerUpHint ? HUDLayer::kHintTutorialKey : HUDLayer::kFreezeTutorialKey, true);
    defaults.flush();
    BlockingLayer* blocker = BlockingLayer::addBlockingLayer(this, BlockingLayer::kZOrder, kPromptBlocker);
    eng::MenuItem* real = powerUpButton(kind == kPowerUpHint ? kHintButtonTag : kFreezeButtonTag);
    if (!blocker || !real || !m_powerUpMenu) return;
    GameState& s = *GameManager::sharedManager()->getGameState();
    const bool hint = kind == kPowerUpHint;
    // A cost of 0 draws no price. The hint shows one only when there are no gift hints and the
    // first hint is not free, the same rule as in showPowerUps.
    const int cost =
        hint ? (m_giftHints->count() == 0 && !s.getFirstHintFree() ? s.getHintCost() : 0) : s.getFreeze1Cost();
    // The copy carries the real button's tag, by which tutorialPowerUpSelected finds the original
    // again.
    auto copy = createMenuItem(hint ? "zx-powerup-hint" : "zx-powerup-time", real->getTag(), cost,
                               eng::MenuItem::Callback(this, &Category::tutorialPowerUpSelected));
    copy->setPosition(real->getPosition());
    auto items = eng::Array::create();
    items->addObject(copy);
    // Level with the blocker and newer than it, so the copy alone takes taps.
    auto menu = eng::Menu::createWithArray(items.get(), ZXPopup::kTouchPriority);
    // The copy keeps the button's position inside its menu, so this menu needs the real menu's
    // position for the two to coincide.
    menu->setPosition(m_powerUpMenu->getPosition());
    blocker->addChild(menu.get(), 1);
    if (auto arrow = createTutorialArrow()) {
        // Buttons are anchored at their bottom centre, so adding the scaled height gives the top
        // edge. A 200 point high button at scale 0.65 puts the arrow's lower end 130 points above
        // the button's base.
        const eng::Vec2 tip = m_powerUpMenu->getPosition() + real->getPosition() +
                              eng::Vec2{0, real->getContentSize().height * real->getScale()};
        arrow->setAnchorPoint({0.5f, 0});
        arrow->setPosition(tip);
        blocker->addChild(arrow.get(), 2);
    }
}

// Returns null when the sprite cannot be made; the prompt then goes on without an arrow.
eng::Ref<eng::Sprite> Category::createTutorialArrow() {
    auto arrow = eng::Sprite::create("zx-tutorial-arrow.png");
    if (!arrow) return nullptr;
    // One cycle goes 30 points down in 0.18 s, 30 up in 0.36 s and waits 1 s. The two moves must
    // cancel out, or the arrow would drift a little with each repeat.
    arrow->runAction(
        eng::RepeatForever::create(
            eng::Sequence::create(eng::MoveBy::create(0.18f, {0, -30}),
                                  eng::Ease::create(eng::Easing::ElasticOut, eng::MoveBy::create(0.36f, {0, 30}), 0.3f),
                                  eng::DelayTime::create(1)))
            .get());
    return arrow;
}

// Ends the prompt and passes the tap on to the real button, so that counts, prices and the
// disabled state change there and not on the copy.
void Category::tutorialPowerUpSelected(eng::Object* sender) {
    auto* item = dynamic_cast<eng::MenuItem*>(sender);
    if (!item) return;
    // Read before the blocker goes, since the blocker holds the menu with the tapped copy.
    const int tag = item->getTag();
    BlockingLayer::removeBlockingLayer(kPromptBlocker);
    auto& defaults = eng::UserDefault::shared();
    defaults.setBoolForKey(HUDLayer::kHintTutorialKey, false);
    defaults.setBoolForKey(HUDLayer::kFreezeTutorialKey, false);
    defaults.flush();
    // Must come before powerUpSelected: if coins are short, that call opens the store and pauses
    // the clock, and resuming afterwards would let time run behind the store.
    m_hud->resumeClock();
    schedule(&Category::hightlightHint, 7);
    if (eng::MenuItem* real = powerUpButton(tag)) powerUpSelected(real);
    GameManager::sharedManager()->showAds(9);
}

// The closing check and the disabled item make one choice count: further taps while the menu
// closes do nothing.
void Category::pauseMenuCallBack(eng::Object* sender) {
    auto* item = dynamic_cast<eng::MenuItem*>(sender);
    auto* menu = getChildByTag<ZXPopup>(kPausePopupTag);
    if (!item || !menu || menu->isClosing()) return;
    item->setEnabled(false);
    // Taken before closePopup, so the switch does not depend on the item once its menu is closing.
    const int tag = item->getTag();
    menu->closePopup(sender);
    auto* sounds = SoundManager::sharedSoundManager();
    switch (tag) {
        case GamePauseMenuPopup::kResume:
            logTutorialMarker("165_TUT_1ST_ROUND_RESUME_BUTTON_ONCLICK");
            // Scheduled before showTutorialPrompt, which unschedules it again if a prompt comes
            // back. In the other order the hint button would hop under the prompt.
            schedule(&Category::hightlightHint, 7);
            sounds->resumeBackgroundMusic();
            showTutorialPrompt(kPowerUpNone);
            break;
        case GamePauseMenuPopup::kMainMenu:
            logTutorialMarker("162_TUT_1ST_ROUND_MAINMENU_BUTTON_ONCLICK");
            sounds->playBackButtonSound();
            // The pause is taken off before saving because the reload presses pause again. Leaving
            // during the second pause saves 1, and the reload ends at 2.
            --m_pauseCount;
            saveGameLocally();
            GameManager::sharedManager()->removeLocallSavedGamesGifts();
            goBack();
            break;
        case GamePauseMenuPopup::kQuitRound:
            logTutorialMarker("163_TUT_1ST_ROUND_QUITROUND_BUTTON_ONCLICK");
            sounds->playPlayButtonSound();
            gameOver(true);
            Utility::logFlurryEvent("FLURRY_EVENT_ROUND_QUIT");
            break;
        case GamePauseMenuPopup::kResign: {
            sounds->playPlayButtonSound();
            logTutorialMarker("164_TUT_1ST_ROUND_RESIGN_BUTTON_ONCLICK");
            Game* game = GameManager::sharedManager()->getCurrentGame();
            // A local game cannot be resigned here. The alert is not kept in m_activePopup, so its
            // callback closes no popup and just goes back into the round.
            if (game && game->getIsLocal()) {
                auto alert = AlertMessagePopup::create(text("oops"), text("play_one_round_resign"),
                                                       AlertMessagePopup::Callback(this, &Category::closeBinaryPopup));
                if (eng::Scene* scene = eng::Director::shared().getRunningScene()) scene->addChild(alert.get(), 100);
                break;
            }
            auto question = BinaryOptionPopup::createWithHeading(text("resign_question_mark"), {567, 393}, this,
                                                                 &Category::resign, this, &Category::closeBinaryPopup);
            // However the question goes (an answer or the back key), the round hears it once it has gone.
            question->setCloseButton(this, &Category::closeBinaryPopup);
            question->setShouldShowCloseButton(false);
            if (eng::Scene* scene = eng::Director::shared().getRunningScene()) scene->addChild(question.get(), 100);
            // While this is set, pauseBtnPressed opens no second menu, and closeBinaryPopup knows
            // which popup to close.
            m_activePopup = question.get();
            break;
        }
        default:
            break;
    }
}

// Serves the resign question and the local game's alert. After a confirmed resignation the clock
// must stay stopped, hence the test of m_resignConfirmed.
void Category::closeBinaryPopup(eng::Object*) {
    if (ZXPopup* popup = m_activePopup.get()) popup->closePopup(nullptr);
    m_activePopup = nullptr;
    // Back into the round: a prompt that the pause interrupted comes back, else the clock runs.
    if (!m_resignConfirmed) showTutorialPrompt(kPowerUpNone);
}

// Values are stored as text under keys that resumeGameFromData reads back, so a renamed key must
// change in both. The exceptions are catId, subCatId and isOpQuestions, which that method does not
// read.
eng::Ref<eng::Dictionary> Category::savedRoundRecord() const {
    auto d = eng::Dictionary::create();
    const std::pair<const char*, int> counts[] = {{"roundNumber", m_questionNo},
                                                  {"corrAnsCount", m_correctCount},
                                                  {"streak", m_streak},
                                                  {"score", m_score},
                                                  {"complexityCounter", m_complexityCounter},
                                                  {"consecutiveWrongCount", m_wrongStreak},
                                                  {"catId", m_categoryType},
                                                  {"subCatId", m_subCategoryType},
                                                  {"currPauseCount", m_pauseCount},
                                                  {"roundCoinUsed", m_roundCoinUsed}};
    for (const auto& [key, value] : counts)
        d->setText(std::to_string(value), key);
    const std::pair<const char*, bool> flags[] = {{"isVideoButtonShown", m_videoButtonShown},
                                                  {"isHintVideoPlayed", m_hintVideoPlayed},
                                                  {"isFreeHintAvailable", m_freeHintAvailable},
                                                  {"isFreezeVideoPlayed", m_freezeVideoPlayed},
                                                  {"isFreeFreezeAvailable", m_freeFreezeAvailable},
                                                  {"isFreeHintVideoButtonShown", m_freeHintVideoButtonShown},
                                                  {"isFreeFreezeVideoButtonShown", m_freeFreezeVideoButtonShown}};
    for (const auto& [key, value] : flags)
        d->setText(flag(value), key);
    // The order is the meaning: first freeze, second freeze, then the number of hints.
    auto used = eng::Array::create();
    for (unsigned short n : m_usedPowerUps)
        used->addObject(eng::String::create(std::to_string(n)));
    d->setObject(used, "usedPowerUps");
    d->setText("1", "isOpQuestions");
    if (m_consumedGiftHints->count() > 0) d->setObject(m_consumedGiftHints, "freeHintsConsumed");
    d->setObject(m_questionData, "currQuestion");
    d->setObject(m_answerData, "currAnswer");
    m_hud->appendLocallySaveData(d.get());
    return d;
}

void Category::saveGameLocally() {
    // Once the server has the round, a save would only bring it back.
    if (m_uploadAccepted) return;
    // Without a current game nothing is saved.
    if (Game* game = GameManager::sharedManager()->getCurrentGame())
        GameManager::sharedManager()->saveGameDataLocally(game, savedRoundRecord());
}

// Rebuilds the round in the order counters, buttons, question, HUD, and then opens the pause menu
// so that play does not start unannounced. The second array is not used.
void Category::resumeGameFromData(const eng::Array* questions, const eng::Array*, const eng::Dictionary* saved) {
    if (questions) {
        // The entries go into a list of the round's own, so adding to or removing from the
        // caller's array later does not affect it.
        m_opponentQuestions = eng::Array::create();
        for (size_t i = 0; i < questions->count(); ++i)
            m_opponentQuestions->addObject(questions->objectAtIndex(i));
    }
    // The buttons must exist before the saved counts are applied, as the code below looks them up
    // by tag.
    showPowerUps();
    showVideoButtonForPowerUps();
    if (!saved) saved = eng::Dictionary::create().get();
    // Negative values become 0 before the cast; otherwise -1 would turn into 65535.
    auto count = [&](const char* key) { return static_cast<unsigned short>(std::max(0, saved->intValue(key))); };
    m_questionNo = count("roundNumber");
    m_correctCount = count("corrAnsCount");
    m_streak = count("streak");
    m_score = count("score");
    // The level counter never starts below 1, even when the save holds 0.
    m_complexityCounter = std::max<unsigned short>(1, count("complexityCounter"));
    m_wrongStreak = count("consecutiveWrongCount");
    // The saved number is capped at 3 and raised by one for the pause this reload stands for,
    // giving 1 to 4.
    m_pauseCount = static_cast<unsigned short>(std::min(count("currPauseCount"), static_cast<unsigned short>(3)) + 1);
    auto on = [&](const char* key) { return saved->intValue(key) == 1; };
    m_videoButtonShown = on("isVideoButtonShown");
    m_freezeVideoPlayed = on("isFreezeVideoPlayed");
    m_freeFreezeAvailable = on("isFreeFreezeAvailable");
    m_hintVideoPlayed = on("isHintVideoPlayed");
    m_freeHintAvailable = on("isFreeHintAvailable");
    m_freeFreezeVideoButtonShown = on("isFreeFreezeVideoButtonShown");
    m_freeHintVideoButtonShown = on("isFreeHintVideoButtonShown");
    // Without the key the current value stays, where the counters above would be overwritten.
    if (saved->objectForKey("roundCoinUsed")) m_roundCoinUsed = saved->intValue("roundCoinUsed");
    if (const eng::Array* used = saved->arrayForKey("usedPowerUps")) {
        // Reads at most three entries; one that is missing or not a string leaves its slot as it
        // was.
        for (size_t i = 0; i < 3; ++i)
            if (auto* n = used->at<eng::String>(i))
                m_usedPowerUps[i] = static_cast<unsigned short>(std::max(0, n->intValue()));
        GameState& s = *GameManager::sharedManager()->getGameState();
        if (eng::MenuItem* freeze = powerUpButton(kFreezeButtonTag)) {
            // A used second freeze means that none is left, so the button loses its count and its
            // price.
            if (m_usedPowerUps[1]) {
                freeze->setEnabled(false);
                removeBubble(freeze);
                removePowerUpCost(freeze);
                updateVideoButton();
            } else if (m_usedPowerUps[0]) {
                // One freeze is left. The old price has to go first, because addCostOnPowerUp
                // keeps a price that is already there.
                setBubbleCount(freeze, 1);
                removePowerUpCost(freeze);
                addCostOnPowerUp(freeze, s.getFreeze2Cost());
            }
        }
        if (eng::MenuItem* hint = powerUpButton(kHintButtonTag)) {
            if (m_usedPowerUps[2] >= s.getMaxHintPerRound()) {
                hint->setEnabled(false);
                removeBubble(hint);
                removePowerUpCost(hint);
                updateVideoButton();
            } else if (m_usedPowerUps[2] > 0) {
                // With a limit of 5 and 2 hints used, the bubble shows 3.
                setBubbleCount(hint, s.getMaxHintPerRound() - m_usedPowerUps[2]);
                addCostOnPowerUp(hint, s.getHintCost());
            }
        }
    }
    // powerUpSelected compares the size of this list with the hints used to tell whether the free
    // first hint is still due, so both must be restored together.
    if (const eng::Array* gifts = saved->arrayForKey("freeHintsConsumed"); gifts && gifts->count() > 0) {
        m_consumedGiftHints = eng::Array::create();
        for (size_t i = 0; i < gifts->count(); ++i)
            m_consumedGiftHints->addObject(gifts->objectAtIndex(i));
    }
    if (eng::Dictionary* q = saved->dictForKey("currQuestion")) m_questionData = eng::Ref<eng::Dictionary>(q);
    if (eng::Dictionary* a = saved->dictForKey("currAnswer")) m_answerData = eng::Ref<eng::Dictionary>(a);
    // Past the limit neither the HUD nor the pause menu is set up; only the upload is left to do.
    if (m_pauseCount > kMaxPauses) {
        // A spent save goes up once, when its scene runs: a reply before then would find no screen.
        m_uploadOnEnter = true;
        return;
    }
    m_hud->loadHUDFromLocalData(saved);
    m_hud->showScore(m_score, false);
    resumeSavedGame();
    // Takes back the raise from loading, since pauseBtnPressed counts the pause itself. A saved 1
    // loads as 2, drops to 1 here and is 2 again when the menu opens.
    --m_pauseCount;
    pauseBtnPressed(this);
}
