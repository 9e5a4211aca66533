/*
 * Runs a scene change that goes from Waiting through Running to Finished and never back. onEnter
 * starts a timed action that feeds setProgress, and visit draws both scenes at the offsets stored
 * there. At the end, finish calls complete and has the director replace the transition with the
 * incoming scene. An early exit or a later transition also goes through complete, whose state
 * check lets the ending happen only once.
 */
#include "engine/scene/TransitionScene.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Director.h"

namespace eng {

/// Reports the transition's progress each frame; the transition owns it through its actions.
class TransitionScene::Driver : public ActionInterval {
public:
    static Ref<Driver> create(TransitionScene* owner, float duration) {
        return Ref<Driver>{new Driver(owner, duration)};
    }
    void update(float t) override {
        if (m_target) m_owner->setProgress(t);
    }
    Ref<FiniteTimeAction> clone() const override { return create(m_owner, m_duration); }

private:
    Driver(TransitionScene* owner, float duration) : ActionInterval(duration), m_owner(owner) {}
    TransitionScene* m_owner;  // the action's own target
};

bool TransitionScene::initWithDuration(float duration, Scene* scene) {
    if (!scene || !Scene::init()) return false;
    m_duration = std::max(0.0f, duration);
    m_inScene = Ref<Scene>(scene);
    Scene* running = Director::shared().getRunningSceneRoot();
    // When the incoming scene is already the running one, there is no outgoing scene; otherwise
    // the same scene would be told to exit after entering.
    if (running != scene) m_outScene = Ref<Scene>(running);
    return true;
}

Vec2 TransitionScene::edgeOffset(Edge edge) {
    const Size win = Director::shared().getWinSize();
    switch (edge) {
        case Edge::Left:
            return {-win.width, 0};
        case Edge::Right:
            return {win.width, 0};
        case Edge::Top:
            return {0, win.height};
        case Edge::Bottom:
            return {0, -win.height};
    }
    return {};
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    Director& director = Director::shared();
    if (m_state == State::Finished) {
        // Back on stage after a push or a pop: only the hand-over is left to do.
        director.replaceScene(m_inScene);
        return;
    }
    if (m_state == State::Running) return;
    m_state = State::Running;
    // A transition still under way gives up its incoming scene, which is then the one leaving.
    if (auto* earlier = dynamic_cast<TransitionScene*>(m_outScene.get())) m_outScene = earlier->handOver();
    // A scene that is not running must not be told to exit, so it is dropped and the incoming
    // scene is drawn alone.
    if (m_outScene && !m_outScene->isRunning()) m_outScene.reset();
    m_cleanupOutScene = director.isSendCleanupToScene();
    TouchDispatcher& touches = director.touchDispatcher();
    // Read after the hand-over above, in which an earlier transition restores its own saved
    // setting. The value kept is thus the one from before either transition.
    m_touchesWereOn = touches.isDispatchEnabled();
    touches.setDispatchEnabled(false);

    setProgress(0);
    if (m_outScene) m_outScene->onExitTransitionDidStart();
    // A scene that is running already must not enter twice.
    if (!m_inScene->isRunning()) m_inScene->onEnter();
    runAction(Sequence::create(Driver::create(this, m_duration), CallFunc::create(this, &TransitionScene::finish)));
}

void TransitionScene::setProgress(float t) { layout(std::clamp(t, 0.0f, 1.0f), m_inOffset, m_outOffset); }

void TransitionScene::complete() {
    if (m_state != State::Running) return;
    // Set before the scenes are called, so a call that leads back here returns at once.
    m_state = State::Finished;
    setProgress(1);
    if (m_outScene) {
        m_outScene->onExit();
        if (m_cleanupOutScene) m_outScene->cleanup();
        m_outScene.reset();
    }
    m_inScene->onEnterTransitionDidFinish();
    Director::shared().touchDispatcher().setDispatchEnabled(m_touchesWereOn);
}

void TransitionScene::finish() {
    if (m_state != State::Running) return;
    complete();
    Director::shared().replaceScene(m_inScene);
}

// complete comes first, so the scene has heard that its entry finished before it starts to leave.
// The flag must be up before onExit, which would otherwise make the incoming scene exit too.
Ref<Scene> TransitionScene::handOver() {
    complete();
    m_handedOver = true;
    // The director leaves a transition that another replaces to that one.
    onExitTransitionDidStart();
    onExit();
    cleanup();
    return m_inScene;
}

void TransitionScene::onExit() {
    // Replaced before its end (by a plain scene, or pushed over): the change completes at once.
    complete();
    Scene::onExit();
    Director& director = Director::shared();
    // The incoming scene stays running if the director shows it next or a later transition took
    // it. Otherwise it exits along with this transition, and the flag makes a following cleanup
    // reach it as well.
    const bool inSceneIsNext = director.getNextScene() == m_inScene.get();
    if (!m_handedOver && !inSceneIsNext && m_inScene->isRunning()) {
        m_inScene->onExitTransitionDidStart();
        m_inScene->onExit();
        m_inSceneLeft = true;
    }
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    if (m_inSceneLeft) m_inScene->cleanup();
    m_inSceneLeft = false;
}

void TransitionScene::visit(DrawList& list, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    auto drawIn = [&] {
        m_inScene->visit(list, AffineTransform::translation(m_inOffset.x, m_inOffset.y).concat(parentToWorld));
    };
    auto drawOut = [&] {
        if (m_outScene && m_state != State::Finished)
            m_outScene->visit(list, AffineTransform::translation(m_outOffset.x, m_outOffset.y).concat(parentToWorld));
    };
    if (inSceneOnTop()) {
        drawOut();
        drawIn();
    } else {
        drawIn();
        drawOut();
    }
    // The transition's own children come last, over both scenes.
    Scene::visit(list, parentToWorld);
}

}  // namespace eng
