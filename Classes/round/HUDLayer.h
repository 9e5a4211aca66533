#pragma once
// The round's heads-up display: the 60-second clock with its countdown sounds and freeze, the pause button and the
// score. The clock ticks once a second; each freeze stops it for 10 seconds.

#include "engine/core/Values.h"
#include "engine/render/LabelBMFont.h"
#include "engine/scene/ProgressTimer.h"
#include "kit/IntegerLabelBMFont.h"
#include "kit/UILayer.h"

class Category;

class HUDLayer : public UILayer {
public:
    static constexpr int kFreezeSeconds = 10;
    static constexpr const char* kHintTutorialKey = "TUT_HINT_PAUSED_RUNNING";
    static constexpr const char* kFreezeTutorialKey = "TUT_FREEZE_PAUSED_RUNNING";

    static eng::Ref<HUDLayer> create();
    bool init() override;

    /// Watched; adds the pause button.
    void setCurrentGameScene(Category* scene);
    void setTime(unsigned short seconds);
    int getTime() const { return m_timeRemaining; }
    bool isPaused() const { return m_isPaused; }
    bool isFreezeTime() const { return m_isFreezeTime; }

    void startClock();
    void initiatePausedClock();
    void pauseClock();
    void resumeClock();
    void tick(float dt);

    /// Starts a 10-second freeze, or adds 10 seconds to the running one.
    void setFreezeTime();
    void freezeTimeTick(float dt);

    void showScore(unsigned short score, bool counting);
    void highlightScore();
    void setTimeRemainingStr();
    const std::string& timeText() const { return m_timeLabel->getString(); }

    void appendLocallySaveData(eng::Dictionary* data) const;
    void loadHUDFromLocalData(const eng::Dictionary* data);

private:
    HUDLayer() = default;
    void pauseClockActions(bool paused);

    eng::Ref<eng::LabelBMFont> m_timeLabel;
    eng::Ref<IntegerLabelBMFont> m_scoreLabel;
    eng::Ref<eng::ProgressTimer> m_timer;
    bool m_isPaused = false;
    short m_timeRemaining = 0;
    unsigned short m_totalTime = 0;
    bool m_isFreezeTime = false;
    eng::Weak<Category> m_gameScene;
    unsigned short m_totalFreezeTime = 0;
    unsigned short m_freezeTimePassed = 0;
};
