/*
 * Tracks one number, the last completed tutorial step. init() loads it from the user defaults,
 * setTutorialStepCompleted() raises it, and isTutorialValidForStep() compares a step with it. The
 * two show methods have ModelLinks build a window or popup and hang it on a parent node. They
 * don't ask whether the step is due, so that check belongs to their caller.
 */
#include "model/GameTutorialManager.h"

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/storage/UserDefault.h"
#include "model/GameManager.h"
#include "model/ModelLinks.h"
#include "model/User.h"

namespace {
constexpr int kTutorialZOrder = 100;

// Falls back to the running scene; the result is null without a director, so callers test it
// before adding a child.
eng::Node* parentOr(eng::Node* node) {
    if (node) return node;
    return eng::Director::exists() ? eng::Director::shared().getRunningScene() : nullptr;
}
}  // namespace

eng::Ref<GameTutorialManager> GameTutorialManager::create() {
    eng::Ref<GameTutorialManager> manager{new GameTutorialManager};
    manager->init();
    return manager;
}

bool GameTutorialManager::init() {
    m_lastCompleted = eng::UserDefault::shared().getIntegerForKey(kStoredStep, 0);
    // A stored 3 resumes at step 4; with nothing stored the player starts at step 1.
    m_currentStep = m_lastCompleted + 1;
    m_currentWindow.reset();
    m_arrowShowing = false;
    return true;
}

eng::Node* GameTutorialManager::getCurrentWindow() const { return m_currentWindow.get(); }

bool GameTutorialManager::isTutorialValidForStep(int step) const {
    GameManager* manager = GameManager::sharedManager();
    const User* user = manager->getUser();
    // A profile marked as done ends the tutorial whatever the count stored on this device says.
    if (user && user->getTutorialCompleted()) return false;
    return manager->isTutorialValid() && step > m_lastCompleted;
}

void GameTutorialManager::setTutorialStepCompleted(int step, bool persist) {
    // A step already counted returns before the store below, so `persist` matters only on the call
    // that first completes it.
    if (step <= m_lastCompleted) return;
    m_lastCompleted = step;
    m_currentStep = step + 1;
    if (!persist) return;
    auto& defaults = eng::UserDefault::shared();
    defaults.setIntegerForKey(kStoredStep, step);
    defaults.flush();
}

void GameTutorialManager::showTutorialStep(int step, eng::Node* node) {
    ModelLinks& links = GameManager::sharedManager()->links();
    eng::Ref<eng::Node> window;
    switch (step) {
        case 1:
        case 4:
            window = links.makeMainMenuTutorial(step);
            break;
        case 5:
        case 6:
        case 14:
        case 15:
            window = links.makeCategorySelectionTutorial();
            break;
        default:
            return;
    }
    eng::Node* parent = parentOr(node);
    if (!window || !parent) return;
    parent->addChild(window, kTutorialZOrder);
    m_currentWindow = window.get();
}

void GameTutorialManager::showTutorialPopup(int step, TutorialPopupDelegate* delegate, bool flag, eng::Node* node) {
    auto popup = GameManager::sharedManager()->links().makeTutorialPopup(step, delegate, flag);
    eng::Node* parent = parentOr(node);
    if (popup && parent) parent->addChild(popup, kTutorialZOrder, step);
}
