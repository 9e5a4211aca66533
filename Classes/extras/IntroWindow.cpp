/*
 * Shows the how-to-play page and leads on to the main menu. The scene file binds the one label and
 * the button; pressing the button stores that the page has been seen, logs the step and switches
 * screens. Leaving by any route passes through onExit, which sends the banner request.
 */
#include "extras/IntroWindow.h"

#include "engine/storage/UserDefault.h"
#include "kit/FitText.h"
#include "kit/SceneFile.h"
#include "kit/SceneMember.h"
#include "kit/WindowManager.h"
#include "model/GameManager.h"
#include "support/LocalizationManager.h"
#include "support/SoundManager.h"
#include "support/Utility.h"

using eng::Ref;

namespace {
constexpr int kBannerOff = 9;  // GameManager::showAds kind
}

Ref<IntroWindow> IntroWindow::getIntroWindowFromUIFile() {
    return kit_scene::read<IntroWindow>(Utility::getUIFileName("how-to-play"),
                                        {{"IntroWindow", eng::make<IntroWindowLoader>()}});
}

Ref<IntroWindow> IntroWindow::create() {
    Ref<IntroWindow> window{new IntroWindow};
    return window->init() ? window : nullptr;
}

bool IntroWindow::init() {
    if (!UILayer::init()) return false;
    SoundManager::sharedSoundManager()->playScreenSwipeSound();
    return true;
}

bool IntroWindow::assignMember(eng::Object* target, std::string_view name, eng::Node* node) {
    // One condition covers both cases, since the page has a single bound member.
    if (target != this || name != "letsStartUIFile") return false;
    return kit_scene::bindMember(letsStartUIFile, node);
}

eng::Handler<void(eng::Object*)> IntroWindow::resolveMenuSelector(eng::Object* target, std::string_view name) {
    if (target == this && name == "doneBtnPressed") return {this, &IntroWindow::doneBtnPressed};
    return {};
}

void IntroWindow::onNodeLoaded(eng::Node* node, eng::NodeLoader*) {
    if (node != this) return;
    kit_text::localiseLabels(this);
    if (letsStartUIFile)
        letsStartUIFile->setString(LocalizationManager::getInstance()->getLocalizedString("lets_start"));
}

void IntroWindow::doneBtnPressed(eng::Object*) {
    // A second tap while the slide to the main menu is still running would otherwise log the step
    // and open the menu again.
    if (m_done) return;
    m_done = true;
    SoundManager::sharedSoundManager()->playPlayButtonSound();
    eng::UserDefault& defaults = eng::UserDefault::shared();
    defaults.setBoolForKey(kShownKey, true);
    // Written out before the screen changes, so the flag is kept even if the app is closed during
    // the transition.
    defaults.flush();
    Utility::logGameAnalyticsDesignEvent("40_TUT_LETS_START_ON_CLICK");
    WindowManager::sharedWindowManager()->showMainMenu(kTransitionSlideFromRight, false, "");
}

void IntroWindow::onExit() {
    // Sent before the base class leaves the scene, and on every exit, not just after the button.
    GameManager::sharedManager()->showAds(kBannerOff);
    UILayer::onExit();
}
