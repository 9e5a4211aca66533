#pragma once
// The round controller and the base of every puzzle screen: the round-start overlay, the clock, the question loop,
// scoring, streaks and power-ups, pause and local save, time-up, the upload and its replies. A puzzle fills in how a
// question is made, laid out, revealed and helped. Its body is spread over Category*.cpp by topic.

#include <array>
#include <string>

#include "bridges/AdsDelegate.h"
#include "engine/core/Values.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/AnimationManager.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "kit/BlockerOwner.h"
#include "kit/UILayer.h"
#include "model/RunningRound.h"
#include "round/puzzles/RoundProgress.h"

class HUDLayer;
class PuzzleRules;
class ZXPopup;

enum kPowerUp { kPowerUpNone = 0, kPowerUpFreeze = 1, kPowerUpHint = 2 };

class Category : public UILayer, public RunningRound, public eng::AnimationManagerDelegate, public AdsDelegate {
public:
    static constexpr int kRoundTime = 60;  // seconds
    static constexpr int kMaxPauses = 3;
    static constexpr int kBackgroundTag = 602;
    static constexpr int kRoundStartTag = 603;
    static constexpr int kTimeUpTag = 605;
    static constexpr int kCoinRequestTag = 66001;
    static constexpr int kNextQuestionActionTag = 4095;
    static constexpr int kFreezeButtonTag = 0;
    static constexpr int kHintButtonTag = 2;
    static constexpr const char* kFreezeVideoOffKey = "freezeVideoButtonVisibleOff";
    // Seconds the overlays' timelines last at least (the round-start one as long as its scene file's). The streak
    // bonus is paid 1.3 s into the time-up overlay's last streak popup, so that overlay must outlast it.
    static constexpr float kRoundTimeline = 2.2f;
    static constexpr float kTimeUpTimeline = 1.3f;
    static constexpr const char* kResumedFromMenuKey = "GAME_RESUMED_FROM_MAIN_MENU";
    /// The owner of the round's waiting layers (upload, resignation, reward video): raised and lowered by the round
    /// alone, so that no other screen's lowering takes it away.
    static constexpr BlockerOwner kBlockerOwner{0, "round"};
    /// The power-up prompt's dim layer, the text-less kind with the tag 0.
    static constexpr BlockerOwner kPromptBlocker{0, "power-up prompt"};

    ~Category() override;
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void keyBackClicked() override;

    // Round start and flow.
    void setQuestions(const eng::Array* questions, const eng::Array* ignored);
    void runRoundStartAnimation();
    /// The end of the round-start or the time-up overlay's timeline.
    void completedAnimationSequenceNamed(std::string_view name) override;
    void timeUp();
    /// The clock shows `seconds` left; drives the in-round power-up tutorial.
    void clockReached(int seconds);
    virtual void nextQuestion(eng::Object* sender);
    HUDLayer* getHUDLayer() const { return m_hud.get(); }
    int getCurrentRoundNo() const;
    bool isPracticeMode() const;

    // Scoring.
    virtual void addScore(unsigned short points);
    virtual void increaseStreak();
    virtual void correctAnswer();
    virtual bool wrongAnswer();
    void increaseIncorrectStreak();

    // Power-ups.
    void powerUpSelected(eng::Object* sender);
    void setPowerUps(bool enabled);
    void hightlightHint(float);
    void showPowerUpAnimation(kPowerUp kind);
    void freezeTime(eng::Object* sender);
    void freezeTimeFinished();
    void setFreezePoweruoEffectId(int id) { m_freezeSoundId = id; }
    void calculateCoinsToDeduct();
    int getPowerUpTotalCount(kPowerUp kind) const;
    void tutorialUseHint();
    void tutorialUseTimeFreeze();

    // Reward videos: one more free use of a power-up that is used up.
    void showVideoButtonForPowerUps();
    void updateVideoButton();
    void enableVideoHintButton();
    void watchVideoSelected(eng::Object* sender);
    void videoFailedPopupClosed(eng::Object* sender);
    void adWillAppear() override;
    void adWillDisappear() override;
    void adDidAppear() override;
    void adDidDisappear() override;
    void adDidSuccess() override;
    void adDidFailed() override;
    eng::Menu* videoMenu() const { return m_videoMenu.get(); }

    // Pause, save and resume.
    void pauseBtnPressed(eng::Object* sender);
    void pauseMenuCallBack(eng::Object* sender);
    void resumeGameFromData(const eng::Array* questions, const eng::Array* ignored, const eng::Dictionary* saved);
    eng::Ref<eng::Dictionary> savedRoundRecord() const;

    // Upload and replies.
    virtual void gameOver(bool showLoading);
    virtual void goBack();
    void onGameRequestCompleted(eng::HttpClient* client, eng::HttpResponse* response);
    void onSinglePlayerRoundRequestCompleted(eng::HttpClient* client, eng::HttpResponse* response);
    void onUpdateGameRequestCompleted(eng::HttpClient* client, eng::HttpResponse* response);
    void resignRequestCompleted(eng::HttpClient* client, eng::HttpResponse* response);
    void singlePlayerResignRequestCompleted(eng::HttpClient* client, eng::HttpResponse* response);
    void showRetryAlertWithRequest(eng::HttpRequest* request);
    void retryRequest(eng::Object* sender);
    void quitApplication(eng::Object* sender);
    void resign(eng::Object* sender);
    void closeBinaryPopup(eng::Object* sender);
    void leaderboardDownloaded(eng::Object* object);
    void leaderboardScorePopupResponse(eng::Object* sender);
    /// The power-up list sent with the round: "1" per freeze, "2" per hint, "0" for an unused slot.
    eng::Ref<eng::Array> usedPowerUpList() const;

    // RunningRound.
    int runningRoundNumber() const override { return getCurrentRoundNo(); }
    bool isRoundOver() const override { return m_isRoundOver || m_timeIsUp; }
    bool isUploadAccepted() const override { return m_uploadAccepted; }
    void saveGameLocally() override;
    void pauseBtnPressed() override { pauseBtnPressed(nullptr); }

    // Read by tests and the driver.
    unsigned short score() const { return m_score; }
    unsigned short streak() const { return m_streak; }
    unsigned short scoreLevel() const { return m_scoreLevel; }
    int answeredCount() const { return m_answeredCount; }
    unsigned short pauseCount() const { return m_pauseCount; }
    unsigned short questionNo() const { return m_questionNo; }
    unsigned coinsToDeduct() const { return m_coinsToDeduct; }
    int roundCoinUsed() const { return m_roundCoinUsed; }
    bool endedByPauses() const { return m_endedByPauses; }
    const std::array<unsigned short, 3>& usedPowerUps() const { return m_usedPowerUps; }
    eng::Menu* powerUpMenu() const { return m_powerUpMenu.get(); }

protected:
    Category();

    // Filled by every puzzle.
    virtual void loadGameLayer() = 0;
    virtual void generateQuestionData() = 0;
    virtual void showQuestion() = 0;
    virtual void showHintPowerUp() = 0;
    /// False while the puzzle cannot act on a hint (a verdict or the next question pending).
    virtual bool canShowHint() const;
    virtual void resumeSavedGame() = 0;
    virtual void showQuestionAnimation() = 0;
    virtual void initQuestionScoreAndBonusPoints() = 0;
    /// What the puzzle's hook fills the score and bonus tables with.
    void setScoreTables(const ScoreTables& tables);
    /// The round's progress as the puzzles' rules count it.
    RoundProgress progress() const;
    /// Takes the counter, the level and the wrong streak that the rules worked out.
    void takeLevels(const RoundProgress& progress);
    /// The tables the hook filled, as the rules read them.
    ScoreTables scoreTables() const;
    /// Takes one answer as the rules counted it into a progress made for it, and shows it.
    void takeAnswer(const RoundProgress& progress, bool right);
    /// A right answer, or a wrong one, as the puzzle's rules count it: what each sends, counts and pays follows from
    /// whether they use the controller's own step. scoreWrong is true when the level was lowered.
    void scoreRight(const PuzzleRules& rules);
    bool scoreWrong(const PuzzleRules& rules);
    /// The level as a resumed round has it, by the puzzle's rules.
    void resumeLevels(const PuzzleRules& rules);

    void generateAndShowQuestion();
    void startWithoutOverlay(float);
    /// Logs a first-round marker once, for a player who has not played a match yet.
    static void logTutorialMarker(const char* name);
    void startGame();
    void showPowerUps();
    void showInAppWindow(eng::Object* sender);
    void closeActivePopup(eng::Object* sender);
    void closeRequestCoinPopup(eng::Object* sender);
    /// The voice and the popup of a streak that has just grown, when it reached a milestone that pays a bonus.
    void voiceStreak(int bonus);
    void showVoiceOverForStreak(int word, int bonus);
    /// Reports an answer to analytics with the level it was given at.
    void logAnswer(bool correct) const;
    void addCostOnPowerUp(eng::Node* item, int cost);
    void removePowerUpCost(eng::Node* item);
    void setBubbleCount(eng::Node* item, int count);
    void removeBubble(eng::Node* item);
    eng::MenuItem* powerUpButton(int tag) const;
    void openPauseMenu();
    /// A hint of the puzzle's own drawn over the round ("tap to skip"): hidden while the pause menu covers the round.
    void coverWithPauseMenu(eng::Node* node) { m_coveredByPauseMenu = node; }
    void showCoveredNode();
    void showAlert(const std::string& titleKey, const std::string& messageKey);
    void dropSave();
    bool isPauseMenuOpen() const;
    bool replyIsPost(const eng::HttpResponse* response) const;
    void handleUploadReply(eng::HttpResponse* response, bool practice);
    void uploadNow();
    void showTutorialPrompt(kPowerUp kind);
    eng::Ref<eng::MenuItemImage> createMenuItem(const std::string& base, int tag, int cost,
                                                eng::MenuItem::Callback callback);
    eng::Ref<eng::Sprite> createTutorialArrow();
    void tutorialPowerUpSelected(eng::Object* sender);

    bool m_isRoundOver = false;
    bool m_timeIsUp = false;
    bool m_uploadAccepted = false;
    bool m_awaitingLeaderboard = false;
    bool m_uploadOnEnter = false;
    bool m_resignConfirmed = false;
    unsigned m_coinsToDeduct = 0;
    int m_roundCoinUsed = 0;
    unsigned short m_sentScore = 0;
    eng::Ref<eng::HttpRequest> m_pendingRequest;
    eng::Ref<eng::Node> m_freezeBackLayer, m_freezeFrontLayer;
    short m_threeStreakVoice = 3;
    short m_retryCount = 0;
    eng::Weak<ZXPopup> m_activePopup;
    eng::Weak<eng::Node> m_coveredByPauseMenu;
    eng::Ref<eng::Array> m_giftHints;
    eng::Ref<eng::Array> m_consumedGiftHints;
    bool m_freeHintAvailable = false, m_freeFreezeAvailable = false, m_hintVideoPlayed = false;
    bool m_freezeVideoPlayed = false, m_videoButtonShown = false, m_freeHintVideoButtonShown = false;
    bool m_freeFreezeVideoButtonShown = false, m_isFreezeRunning = false;
    bool m_ignoreNextPause = false;
    eng::Ref<eng::Node> m_gameLayer;
    eng::Ref<eng::Dictionary> m_questionData, m_answerData;
    eng::Ref<eng::Array> m_opponentQuestions;
    std::array<unsigned short, 3> m_usedPowerUps{};
    eng::Ref<HUDLayer> m_hud;
    unsigned short m_questionNo = 0;
    unsigned short m_correctCount = 0;
    unsigned short m_streak = 0;
    unsigned short m_score = 0;
    int m_categoryType = 0;
    int m_subCategoryType = 0;
    unsigned short m_scoreLevel = 0;
    unsigned short m_complexityCounter = 1;
    eng::Ref<eng::Menu> m_powerUpMenu;
    eng::Ref<eng::Menu> m_videoMenu;
    kPowerUp m_videoPowerUp = kPowerUpNone;
    int m_videoFailCount = 0;
    unsigned short m_wrongStreak = 0;
    unsigned short m_pauseCount = 0;
    bool m_showAnswers = false;
    int m_answeredCount = 0;
    bool m_endedByPauses = false;
    std::array<int, 3> m_scoreTable{};
    std::array<int, 11> m_streakBonusTable{};
    bool m_hasScoreTable = false;
    int m_freezeSoundId = -1;
};
