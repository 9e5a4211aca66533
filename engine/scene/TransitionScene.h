#pragma once
// A scene that shows the change from the running scene to another, then replaces itself with that scene.
//
// At the start the outgoing scene hears exit-transition-did-start and the incoming one enter; at the end the outgoing
// scene exits (and is cleaned up when the director would have cleaned it: on a replacement, not on a push) and the
// incoming one hears enter-transition-did-finish. The incoming scene then becomes the running scene without entering
// a second time. Touches are off while the scenes move. While it runs, the transition counts the incoming scene as
// its content, so that popups added to "the running scene" land there.

#include "engine/scene/Scene.h"

namespace eng {

class TransitionScene : public Scene {
public:
    enum class Edge { Left, Right, Top, Bottom };

    bool isTransition() const override { return true; }
    Scene* contentScene() override { return m_inScene.get(); }
    Scene* getInScene() const { return m_inScene.get(); }
    Scene* getOutScene() const { return m_outScene.get(); }
    float getDuration() const { return m_duration; }
    bool isFinished() const { return m_state == State::Finished; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void visit(DrawList& list, const AffineTransform& parentToWorld) override;

protected:
    TransitionScene() = default;
    /// The outgoing scene is the one running now. False for a missing scene.
    bool initWithDuration(float duration, Scene* scene);
    /// Where the two scenes stand at t, from 0 to 1, as offsets in points.
    virtual void layout(float t, Vec2& inOffset, Vec2& outOffset) const = 0;
    /// Whether the incoming scene draws over the outgoing one.
    virtual bool inSceneOnTop() const { return true; }
    /// One side of the window as an offset: the right edge is (width, 0).
    static Vec2 edgeOffset(Edge edge);

private:
    class Driver;
    enum class State { Waiting, Running, Finished };

    void setProgress(float t);
    /// Ends the scenes' change: the outgoing scene exits, the incoming one has entered.
    void complete();
    void finish();
    /// Completes at once for a transition that starts over this one, and hands over the incoming scene.
    Ref<Scene> handOver();

    Ref<Scene> m_inScene;
    Ref<Scene> m_outScene;
    float m_duration = 0;
    State m_state = State::Waiting;
    bool m_cleanupOutScene = true;
    bool m_touchesWereOn = true;
    bool m_handedOver = false;   // a later transition took the incoming scene
    bool m_inSceneLeft = false;  // the incoming scene exited with this transition
    Vec2 m_inOffset, m_outOffset;
};

}  // namespace eng
