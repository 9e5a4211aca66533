/*
 * Keeps the one director and carries its scene changes and frames. Requests to run, replace, push
 * or pop a scene only alter the stack and m_nextScene; the next mainLoop() makes the change, then
 * runs posted work, then the scheduler, which also drives the actions. Drawing is a separate call
 * that visits the running scene and then the overlay.
 */
#include "engine/scene/Director.h"

#include <algorithm>

#include "engine/core/MainThread.h"
#include "engine/render/TextureCache.h"

namespace eng {

namespace {
Director* g_director = nullptr;
}

// Lets the scheduler drive the actions through a handler; as they advance inside its update,
// pause() stops them too.
class Director::ActionTicker : public Object {
public:
    explicit ActionTicker(Director& d) : director(d) {}
    void tick(float dt) { director.updateActions(dt); }
    Director& director;
};

Director& Director::shared() {
    if (!g_director) {
        g_director = new Director;
        auto* ticker = new ActionTicker(*g_director);
        g_director->m_ticker = Ref<Object>(ticker);
        g_director->m_scheduler.scheduleUpdate(ticker, Scheduler::kSystemPriority,
                                               Handler<void(float)>(ticker, &ActionTicker::tick));
    }
    return *g_director;
}

bool Director::exists() { return g_director != nullptr; }

void Director::shutdown() {
    if (!g_director) return;
    Director* d = g_director;
    // The running scene gets the same farewell as in a scene change before anything is released.
    if (d->m_runningScene) {
        d->m_runningScene->onExitTransitionDidStart();
        d->m_runningScene->onExit();
        d->m_runningScene->cleanup();
    }
    d->m_overlay.reset();
    d->m_runningScene.reset();
    d->m_nextScene.reset();
    d->m_sceneStack.clear();
    d->m_actions.removeAllActions();
    d->m_touches.removeAllDelegates();
    // Scenes freed above reached the director from their destructors; what is left holds no nodes.
    g_director = nullptr;
    delete d;
}

Director::Director() = default;

void Director::updateActions(float dt) { m_actions.update(dt); }

Rect Director::viewportInPixels() const { return letterbox(m_frameSize, m_designSize); }

Vec2 Director::pixelToDesign(Vec2 pixel) const {
    const Rect vp = viewportInPixels();
    // Without this an empty viewport would divide by zero.
    if (vp.size.width <= 0 || vp.size.height <= 0) return {};
    const float x = (pixel.x - vp.minX()) / vp.size.width * m_designSize.width;
    // Flips y, since pixels count down and points count up. With viewport and design both 640 x
    // 1136 at the origin, pixel (160, 284) gives (160, 852). Pixels in the bars give points
    // outside the design; nothing is clamped.
    const float y = (1.0f - (pixel.y - vp.minY()) / vp.size.height) * m_designSize.height;
    return {x, y};
}

Scene* Director::getRunningScene() const {
    // A pending replacement already counts, so that what is added to "the running scene" goes with it.
    Scene* scene = m_nextScene ? m_nextScene.get() : m_runningScene.get();
    return scene ? scene->contentScene() : nullptr;
}

void Director::runWithScene(Scene* scene) {
    // With a scene already running this is a replacement; a null scene also goes that way and is
    // ignored there.
    if (!scene || m_runningScene) return replaceScene(scene);
    pushScene(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    if (m_sceneStack.empty()) return pushScene(scene);
    m_sendCleanupToScene = true;
    // The stack lets go of the old scene here, but m_runningScene holds it until the next frame.
    m_sceneStack.back() = Ref<Scene>(scene);
    m_nextScene = Ref<Scene>(scene);
}

void Director::pushScene(Scene* scene) {
    if (!scene) return;
    m_sendCleanupToScene = false;
    m_sceneStack.emplace_back(scene);
    m_nextScene = Ref<Scene>(scene);
}

void Director::popScene() {
    if (m_sceneStack.empty()) return;
    m_sceneStack.pop_back();
    // Popping the last scene sets no next one, so it stays the running scene while the program
    // ends.
    if (m_sceneStack.empty()) return end();
    m_sendCleanupToScene = true;
    m_nextScene = m_sceneStack.back();
}

Node* Director::overlay() {
    if (!m_overlay) {
        m_overlay = Node::create();
        m_overlay->setContentSize(m_designSize);
        // The overlay has no parent and belongs to no scene, so it is entered by hand, once.
        m_overlay->onEnter();
        m_overlay->onEnterTransitionDidFinish();
    }
    return m_overlay.get();
}

void Director::setNextScene() {
    // When a transition comes in, the old scene gets no exit calls here.
    const bool nextIsTransition = m_nextScene->isTransition();
    Ref<Scene> previous = m_runningScene;
    if (previous && !nextIsTransition) {
        previous->onExitTransitionDidStart();
        previous->onExit();
        if (m_sendCleanupToScene) previous->cleanup();
    }
    m_runningScene = std::move(m_nextScene);
    // A transition's incoming scene entered when the transition began; any other scene enters now, also one that
    // replaces a transition before it ends.
    if (!m_runningScene->isRunning()) {
        m_runningScene->onEnter();
        m_runningScene->onEnterTransitionDidFinish();
    }
    // The pictures of the scene that left go, but for those that the new one shares and a few recent others.
    previous.reset();
    // Must follow the reset: a scene still alive holds references to its pictures, and they would
    // not count as unused.
    TextureCache::shared().trimUnusedTextures();
}

void Director::mainLoop(float dt) {
    // The scene changes first, so that posted work and timers already meet the new one. Posted
    // work runs and frames count even while paused.
    if (m_nextScene) setNextScene();
    drainMainThreadQueue();
    if (!m_paused) m_scheduler.update(dt);
    ++m_frames;
}

void Director::drawScene(DrawList& list) {
    list.reset({0, 0, m_designSize.width, m_designSize.height});
    if (m_runningScene) m_runningScene->visit(list, AffineTransform::identity());
    if (m_overlay) m_overlay->visit(list, AffineTransform::identity());
}

void Director::pause() { m_paused = true; }
void Director::resume() { m_paused = false; }

}  // namespace eng
