#pragma once
// How far the first-time player has come through the guided tutorial's steps 1 to 16. Screens ask whether a step is
// due, show it and mark it done; the count only grows and is kept as the user default "last-TutorialStep".

#include "engine/core/Object.h"

namespace eng {
class Node;
}
class TutorialPopupDelegate;

class GameTutorialManager : public eng::Object {
public:
    static constexpr const char* kStoredStep = "last-TutorialStep";

    static eng::Ref<GameTutorialManager> create();
    bool init();

    bool getArrowShowing() const { return m_arrowShowing; }
    void setArrowShowing(bool showing) { m_arrowShowing = showing; }
    int getCurrentStep() const { return m_currentStep; }
    void setCurrentStep(int step) { m_currentStep = step; }
    eng::Node* getCurrentWindow() const;

    bool isTutorialValidForStep(int step) const;
    /// Only a step above the last completed one counts; `persist` keeps it across restarts.
    void setTutorialStepCompleted(int step, bool persist);
    /// Opens the step's tutorial window over the node (the running scene when null); steps without one add nothing.
    void showTutorialStep(int step, eng::Node* node);
    void showTutorialPopup(int step, TutorialPopupDelegate* delegate, bool flag, eng::Node* node);

private:
    GameTutorialManager() = default;

    int m_lastCompleted = 0;
    int m_currentStep = 1;
    eng::Weak<eng::Node> m_currentWindow;
    bool m_arrowShowing = false;
};
