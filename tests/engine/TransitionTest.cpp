/*
 * Drives scene changes through the shared Director frame by frame and checks what the scenes hear,
 * where they are drawn and who is running. Two recording scenes append their lifecycle calls to
 * one log, so the order between the outgoing and the incoming scene can be compared as a list. A
 * change asked for with replaceScene, pushScene or popScene is checked after the next frame, which
 * is why a call to frame follows each request. Time advances only by the step passed in, so the
 * results do not depend on the speed of the machine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/TransitionMoveIn.h"
#include "engine/scene/TransitionSlideIn.h"

using namespace eng;

namespace {

using Edge = TransitionScene::Edge;

// A scene that writes down what it hears, and draws a full-window colour so that its place on screen shows.
struct Recorder : Scene {
    // The log is borrowed, not owned, and must outlive the scene. It is set here, before the scene
    // can enter, because note uses the pointer without checking it.
    static Ref<Recorder> create(std::vector<std::string>* log, std::string name) {
        Ref<Recorder> scene{new Recorder};
        scene->init();
        scene->log = log;
        scene->name = std::move(name);
        // One colour layer per scene gives one quad per scene, which is what corners relies on.
        scene->addChild(LayerColor::create({10, 20, 30, 255}));
        return scene;
    }
    void note(const char* what) { log->push_back(name + " " + what); }
    void onEnter() override {
        // The base class runs first in each of these hooks, so anything it sets off in child nodes
        // comes before this scene's own entry.
        Scene::onEnter();
        note("enter");
    }
    void onEnterTransitionDidFinish() override {
        Scene::onEnterTransitionDidFinish();
        note("finish");
    }
    void onExitTransitionDidStart() override {
        Scene::onExitTransitionDidStart();
        note("exit-start");
    }
    void onExit() override {
        Scene::onExit();
        note("exit");
    }
    void cleanup() override {
        Scene::cleanup();
        note("cleanup");
    }
    std::vector<std::string>* log = nullptr;
    std::string name;
};

class TransitionTest : public ::testing::Test {
protected:
    void SetUp() override {
        a = Recorder::create(&log, "A");
        b = Recorder::create(&log, "B");
        director().runWithScene(a);
        // This frame puts A on screen. Its entries are then cleared, so a test's log starts with
        // the change it makes itself.
        frame();
        log.clear();
    }
    // The Director is shared between tests, so it is shut down here while the log and the scenes
    // still exist.
    void TearDown() override { Director::shutdown(); }
    Director& director() { return Director::shared(); }
    void frame(float dt = 1.0f / 60) { director().mainLoop(dt); }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            frame();
    }
    /// The bottom-left corner of each full-window quad drawn, in drawing order.
    std::vector<Vec2> corners() {
        DrawList list;
        director().drawScene(list);
        std::vector<Vec2> out;
        // A quad takes four vertices, of which the first is read as the bottom-left corner. An
        // incomplete group at the end would be skipped.
        for (size_t i = 0; i + 3 < list.vertices().size(); i += 4)
            out.push_back(list.vertices()[i].position);
        return out;
    }

    // The log is declared before the scenes so that it is destroyed after them and their pointer
    // to it stays valid.
    std::vector<std::string> log;
    Ref<Recorder> a, b;
};

TEST_F(TransitionTest, ScenesHearEnterAndExitInOrderAndTheIncomingOneEntersOnce) {
    director().replaceScene(TransitionSlideIn::create(0.25f, b, Edge::Right));
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"A exit-start", "B enter"}));
    EXPECT_TRUE(director().getRunningSceneRoot()->isTransition());
    // During a change the root is the transition itself, while getRunningScene already names the
    // incoming scene.
    EXPECT_EQ(director().getRunningScene(), b.get());
    log.clear();
    frames(20);  // 0.33 s
    EXPECT_EQ(log, (std::vector<std::string>{"A exit", "A cleanup", "B finish"}));
    // One more frame shows that making B the root adds no further entries to the log.
    frame();
    EXPECT_EQ(director().getRunningSceneRoot(), b.get());
    EXPECT_EQ(log.size(), 3u);  // no second enter
    EXPECT_TRUE(b->isRunning());
    EXPECT_FALSE(a->isRunning());
    EXPECT_EQ(director().sceneStackSize(), 1u);
}

TEST_F(TransitionTest, APopupAddedToTheRunningSceneDuringTheChangeSurvivesIt) {
    auto early = Node::create(), late = Node::create();
    director().replaceScene(TransitionMoveIn::create(0.25f, b, Edge::Bottom));
    // No frame has run since the request, yet the popup has to land in B and not in the outgoing
    // scene or the transition.
    director().getRunningScene()->addChild(early);  // before the transition has even begun
    // Five frames are about 0.08 s of the 0.25 s, so the second popup arrives in mid-change.
    frames(5);
    director().getRunningScene()->addChild(late);
    EXPECT_TRUE(late->isRunning());
    frames(30);
    EXPECT_EQ(director().getRunningSceneRoot(), b.get());
    EXPECT_EQ(early->getParent(), b.get());
    EXPECT_EQ(late->getParent(), b.get());
    EXPECT_TRUE(early->isRunning());
    EXPECT_TRUE(late->isRunning());
}

TEST_F(TransitionTest, ScenesMoveAsTheirKindSays) {
    struct Case {
        const char* name;
        Ref<TransitionScene> transition;
        Vec2 in, out;      // bottom-left corners half way
        bool inDrawnLast;  // on top
    };
    // The window is 640 by 1136, so half way through a slide from the right the incoming scene
    // stands at x = 320 and the outgoing one at -320. With a move-in the outgoing scene stays at
    // the origin.
    const float w = 640, h = 1136;
    const Case cases[] = {
        {"slide from right", TransitionSlideIn::create(1, b, Edge::Right), {w / 2, 0}, {-w / 2, 0}, true},
        {"slide from left", TransitionSlideIn::create(1, b, Edge::Left), {-w / 2, 0}, {w / 2, 0}, true},
        {"slide from top", TransitionSlideIn::create(1, b, Edge::Top), {0, h / 2}, {0, -h / 2}, true},
        {"slide from bottom", TransitionSlideIn::create(1, b, Edge::Bottom), {0, -h / 2}, {0, h / 2}, true},
        {"move from top", TransitionMoveIn::create(1, b, Edge::Top), {0, h / 2}, {0, 0}, true},
        {"move from bottom", TransitionMoveIn::create(1, b, Edge::Bottom), {0, -h / 2}, {0, 0}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Later passes begin with B on screen, so A is put back before the next transition brings
        // B in again.
        director().replaceScene(a);
        frame();
        director().replaceScene(c.transition);
        // A step of zero starts the transition without using up time, so the next step of 0.5
        // lands exactly half way through its one second.
        frame(0);     // the start
        frame(0.5f);  // half way
        const auto drawn = corners();
        ASSERT_EQ(drawn.size(), 2u);
        EXPECT_EQ(drawn[c.inDrawnLast ? 1 : 0], c.in);
        EXPECT_EQ(drawn[c.inDrawnLast ? 0 : 1], c.out);
        // The steps now add up to 1.1 s, which is past the end, and the further frame leaves B as
        // the root.
        frame(0.6f);
        frame();
        EXPECT_EQ(director().getRunningSceneRoot(), b.get());
        // With the change over, one quad at the origin means that A is no longer drawn and B has
        // come to rest.
        EXPECT_EQ(corners(), (std::vector<Vec2>{{0, 0}}));
    }
}

TEST_F(TransitionTest, TouchesAreOffWhileTheScenesMove) {
    director().replaceScene(TransitionSlideIn::create(0.25f, b, Edge::Left));
    frame();
    EXPECT_FALSE(director().touchDispatcher().isDispatchEnabled());
    frames(20);
    EXPECT_TRUE(director().touchDispatcher().isDispatchEnabled());
}

TEST_F(TransitionTest, APushedSceneKeepsTheOneBeneathForThePop) {
    auto spinner = Node::create();
    a->addChild(spinner);
    spinner->runAction(RepeatForever::create(RotateBy::create(1, 90)));
    director().pushScene(TransitionSlideIn::create(0.25f, b, Edge::Right));
    // 25 frames are about 0.42 s, enough for the change to finish.
    frames(25);
    // There is no "A cleanup" here, unlike after a replacement: cleaning up would cancel the
    // actions that A needs when it returns.
    EXPECT_EQ(log, (std::vector<std::string>{"A exit-start", "B enter", "A exit", "B finish"}));
    EXPECT_EQ(director().sceneStackSize(), 2u);
    EXPECT_EQ(spinner->numberOfRunningActions(), 1u);  // paused, not cancelled
    const float angle = spinner->getRotation();
    frames(10);
    // Exact equality is right because a paused action does not touch the rotation at all.
    EXPECT_EQ(spinner->getRotation(), angle);
    log.clear();
    director().popScene();
    frame();
    // The pop uses no transition, so B leaves and A enters and finishes within a single frame.
    EXPECT_EQ(log, (std::vector<std::string>{"B exit-start", "B exit", "B cleanup", "A enter", "A finish"}));
    EXPECT_EQ(director().getRunningSceneRoot(), a.get());
    frames(10);
    // The action goes on from where it stopped; ten more frames at 90 degrees a second are about
    // 15 degrees.
    EXPECT_GT(spinner->getRotation(), angle);
}

TEST_F(TransitionTest, AReplacementDuringTheChangeEndsItCleanly) {
    auto c = Recorder::create(&log, "C");
    director().replaceScene(TransitionSlideIn::create(0.25f, b, Edge::Right));
    frames(5);
    log.clear();
    director().replaceScene(c);
    frame();
    // The interrupted change is completed first: A leaves for good and B is told that its entry
    // finished. Only then does B leave, so its calls stay paired before C enters.
    EXPECT_EQ(log, (std::vector<std::string>{"A exit", "A cleanup", "B finish", "B exit-start", "B exit", "B cleanup",
                                             "C enter", "C finish"}));
    EXPECT_EQ(director().getRunningSceneRoot(), c.get());
    // The interrupted transition had turned touches off, and ending it early must turn them on
    // again.
    EXPECT_TRUE(director().touchDispatcher().isDispatchEnabled());
    log.clear();
    frames(30);
    EXPECT_TRUE(log.empty());  // the old transition's end never comes
    EXPECT_EQ(director().getRunningSceneRoot(), c.get());
}

TEST_F(TransitionTest, ATransitionOverAnotherTakesItsIncomingScene) {
    auto c = Recorder::create(&log, "C");
    Ref<TransitionScene> held = TransitionSlideIn::create(0.25f, b, Edge::Right);
    // The weak reference watches the first transition without keeping it alive.
    Weak<TransitionScene> first(held);
    director().replaceScene(held);
    // The test gives up its own reference, so the check below fails if anything else still holds
    // the old transition.
    held.reset();
    frames(5);
    log.clear();
    director().replaceScene(TransitionSlideIn::create(0.25f, c, Edge::Left));
    frame();
    // B has started to leave but has not exited, because it is now the outgoing scene of the
    // second transition and is still on screen.
    EXPECT_EQ(log, (std::vector<std::string>{"A exit", "A cleanup", "B finish", "B exit-start", "C enter"}));
    EXPECT_FALSE(first.alive());
    log.clear();
    frames(25);
    EXPECT_EQ(log, (std::vector<std::string>{"B exit", "B cleanup", "C finish"}));
    EXPECT_EQ(director().getRunningSceneRoot(), c.get());
    EXPECT_TRUE(director().touchDispatcher().isDispatchEnabled());
}

// Without an incoming scene, create returns an empty reference instead of a transition.
TEST_F(TransitionTest, NoSceneNoTransition) { EXPECT_FALSE(TransitionMoveIn::create(0.25f, nullptr, Edge::Top)); }

}  // namespace
