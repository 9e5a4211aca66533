#pragma once
// The base of the first-game tutorial overlays: a bouncing arrow that points at the control to use next, and the
// skip button. While it shows it takes every touch, so only its own buttons answer.

#include <string_view>

#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneBindings.h"
#include "kit/UILayer.h"

enum kDirection { kDirectionLeft = 0, kDirectionRight = 1, kDirectionUp = 2, kDirectionDown = 3 };

class GameTutorial : public UILayer,
                     public eng::MemberAssigner,
                     public eng::SelectorResolver,
                     public eng::NodeLoadedListener {
public:
    static constexpr int kTouchPriority = -128;
    static constexpr int kSkipButtonTag = 9;

    bool init() override;
    void animateArrow(kDirection direction);
    void setArrowPosition(eng::Vec2 point, kDirection direction);
    void hideArrow();
    void skipTutorial(eng::Object* sender);
    void skipTutorialStep(eng::Object* sender);

    bool assignMember(eng::Object* target, std::string_view name, eng::Node* node) override;
    eng::Handler<void(eng::Object*)> resolveMenuSelector(eng::Object* target, std::string_view name) override;
    void onNodeLoaded(eng::Node* node, eng::NodeLoader* loader) override;
    void registerWithTouchDispatcher() override;
    bool touchBegan(eng::Touch*) override { return isVisible(); }
    void onExit() override;

protected:
    GameTutorial() = default;

    eng::Ref<eng::Sprite> m_arrow;
};
