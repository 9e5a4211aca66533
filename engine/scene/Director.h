#pragma once
// Runs the frames: the scene stack, the scheduler and actions, touches and the back key, and the drawing of one frame
// into a draw list. The design space is fixed (640 x 1136 points for this game) and shown whole; the window maps it
// to pixels with letterboxing.

#include <memory>
#include <vector>

#include "engine/actions/ActionManager.h"
#include "engine/core/Scheduler.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"

namespace eng {

class Director {
public:
    static Director& shared();
    static bool exists();
    /// Drops every scene and handler; the next shared() starts afresh. For tests and the end of the process.
    static void shutdown();

    // Sizes.
    void setDesignSize(Size size) { m_designSize = size; }
    Size getWinSize() const { return m_designSize; }
    Size getVisibleSize() const { return m_designSize; }
    Vec2 getVisibleOrigin() const { return {}; }
    /// The window's drawable size in pixels, and the part of it that shows the design.
    void setFrameSize(Size pixels) { m_frameSize = pixels; }
    Size getFrameSize() const { return m_frameSize; }
    Rect viewportInPixels() const;
    /// A window pixel (origin top left) to design points (origin bottom left).
    Vec2 pixelToDesign(Vec2 pixel) const;

    // Scenes. Changes take effect at the start of the next frame.
    Scene* getRunningScene() const;
    /// The scene itself, also when it is a transition.
    Scene* getRunningSceneRoot() const { return m_runningScene.get(); }
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();
    size_t sceneStackSize() const { return m_sceneStack.size(); }
    /// The replacement that takes effect on the next frame, if any.
    Scene* getNextScene() const { return m_nextScene.get(); }
    /// Whether the scene now leaving gets cleaned up (a replacement or a pop) or kept (a push).
    bool isSendCleanupToScene() const { return m_sendCleanupToScene; }
    /// Nodes drawn and touched above every scene (the desktop's sheets); a child at z order above 0.
    Node* overlay();

    // Frames.
    void mainLoop(float dt);
    void drawScene(DrawList& list);
    void pause();
    void resume();
    bool isPaused() const { return m_paused; }
    void stopAnimation() { m_animating = false; }
    void startAnimation() { m_animating = true; }
    bool isAnimating() const { return m_animating; }
    void setAnimationInterval(double seconds) { m_animationInterval = seconds; }
    double getAnimationInterval() const { return m_animationInterval; }
    unsigned long long frameCount() const { return m_frames; }
    /// Asks the program to end after this frame.
    void end() { m_ending = true; }
    bool isEnding() const { return m_ending; }

    Scheduler& scheduler() { return m_scheduler; }
    ActionManager& actionManager() { return m_actions; }
    TouchDispatcher& touchDispatcher() { return m_touches; }
    KeypadDispatcher& keypadDispatcher() { return m_keypadMenu; }

private:
    Director();
    void setNextScene();
    void updateActions(float dt);

    class ActionTicker;
    Size m_designSize{640, 1136};
    Size m_frameSize{640, 1136};
    Scheduler m_scheduler;
    ActionManager m_actions;
    TouchDispatcher m_touches;
    KeypadDispatcher m_keypadMenu;
    Ref<Object> m_ticker;

    Ref<Scene> m_runningScene;
    Ref<Scene> m_nextScene;
    std::vector<Ref<Scene>> m_sceneStack;
    bool m_sendCleanupToScene = false;
    Ref<Node> m_overlay;

    bool m_paused = false;
    bool m_animating = true;
    bool m_ending = false;
    double m_animationInterval = 1.0 / 60;
    unsigned long long m_frames = 0;
};

}  // namespace eng
