#include "round/MainMenuGameTutorial.h"

#include "engine/scene/Director.h"
#include "round/RoundSceneFile.h"
#include "support/Utility.h"

namespace {
// Just below the button that starts a match on the main menu, as fractions of the screen; the arrow's nudge reaches
// the button's lower edge without covering its words.
constexpr float kStartX = 0.584f;
constexpr float kStartY = 0.488f;
constexpr float kBelowButton = 40;  // points
}  // namespace

eng::Ref<MainMenuGameTutorial> MainMenuGameTutorial::create() {
    eng::Ref<MainMenuGameTutorial> overlay{new MainMenuGameTutorial};
    return overlay->init() ? overlay : nullptr;
}

eng::Ref<MainMenuGameTutorial> MainMenuGameTutorial::getMainMenuGameTutorialFromCCB(int step) {
    eng::Ref<MainMenuGameTutorial> overlay =
        RoundSceneFile::read<MainMenuGameTutorial>("main-menu-tutorial", "MainMenuGameTutorial", nullptr);
    if (!overlay) return nullptr;
    overlay->m_step = step;
    Utility::logGameAnalyticsDesignEvent(kAppearsEvent);
    return overlay;
}

void MainMenuGameTutorial::fbLoginFailed(bool scale) {
    const eng::Size w = eng::Director::shared().getWinSize();
    setArrowPosition({w.width * kStartX, w.height * kStartY - kBelowButton}, kDirectionUp);
    if (eng::Node* skip = getChildByTag(kSkipButtonTag)) skip->setVisible(false);
    if (scale)
        if (eng::AnimationManager* timelines = RoundSceneFile::timelines(this))
            timelines->runAnimations(kScaleTimeline);
}

void MainMenuGameTutorial::onNodeLoaded(eng::Node* node, eng::NodeLoader* loader) {
    GameTutorial::onNodeLoaded(node, loader);
    setTouchEnabled(false);
}
