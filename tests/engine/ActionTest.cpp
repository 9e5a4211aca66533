/*
 * Runs the engine's actions on nodes in a real Director and checks where they end, in which order
 * parts run and who keeps a node alive meanwhile. Time passes only through frame() and run(), and
 * an action's first step counts as time 0, so tests run somewhat longer than the action lasts.
 * Many end values are compared exactly, since layouts build on them without drift. The two Easing
 * tests at the end call the curves directly, with no scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Ease.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Hide.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/JumpTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Place.h"
#include "engine/actions/ProgressFromTo.h"
#include "engine/actions/ProgressTo.h"
#include "engine/actions/Progressable.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"
#include "engine/actions/TintBy.h"
#include "engine/actions/TintTo.h"
#include "engine/actions/ToggleVisibility.h"
#include "engine/scene/Director.h"

using namespace eng;

namespace {

// A node with colour, opacity and a percentage, as sprites and progress bars have.
struct Gauge : Node, TintState, Progressable {
    // Wrapped in a Ref from the start, because nodes are shared by reference counts: the test and
    // the scene may both hold one.
    static Ref<Gauge> create() { return Ref<Gauge>{new Gauge}; }
    float getPercentage() const override { return percentage; }
    void setPercentage(float p) override { percentage = p; }
    float percentage = 0;
};

// Each test gets its own scene and one Gauge in it. The test holds a reference to both, so a test
// about a node's end has to drop its own.
class ActionTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = Scene::create();
        Director::shared().runWithScene(scene);
        // One frame passes before the node is added, so the scene is already running when a test
        // starts its actions.
        frame();
        node = Gauge::create();
        scene->addChild(node);
    }
    void TearDown() override { Director::shutdown(); }
    void frame(float dt = 1.0f / 60) { Director::shared().mainLoop(dt); }
    // Runs about seconds / dt frames, 60 for run(1). As the first frame only starts an action,
    // such an action has had about 59/60 s afterwards, so leave a margin over its duration.
    void run(float seconds, float dt = 1.0f / 60) {
        for (float t = 0; t < seconds; t += dt)
            frame(dt);
    }

    Ref<Scene> scene;
    Ref<Gauge> node;
};

TEST_F(ActionTest, IntervalActionsLandExactlyOnTheirTargets) {
    // These fractions have no exact float form. Adding the whole difference to the start could
    // miss a target by a rounding step, so the exact comparisons below hold only if the last step
    // sets the target itself.
    node->setPosition(0.1f, 0.7f);
    node->setScale(0.3f);
    // From 350 to 10 the turn may pass 360, yet the angle read at the end has to be 10 and not
    // 370.
    node->setRotation(350);
    node->setOpacity(3);
    node->setPercentage(12.5f);
    node->runAction(MoveTo::create(0.37f, {0.3f, 1.9f}));
    node->runAction(ScaleTo::create(0.29f, 1.15f, 0.86956525f));
    node->runAction(RotateTo::create(0.41f, 10));
    node->runAction(FadeTo::create(0.23f, 100));
    // 0.06 s is 3.6 frames, so this action ends between two frames and its last step overshoots
    // the duration.
    node->runAction(TintTo::create(0.06f, 253, 70, 27));
    node->runAction(ProgressTo::create(0.7f, 66.6f));
    run(1);
    EXPECT_EQ(node->getPosition(), (Vec2{0.3f, 1.9f}));
    EXPECT_EQ(node->getScaleX(), 1.15f);
    EXPECT_EQ(node->getScaleY(), 0.86956525f);
    EXPECT_EQ(node->getRotation(), 10.0f);
    EXPECT_EQ(node->getOpacity(), 100);
    EXPECT_EQ(node->getColor(), (Color3B{253, 70, 27}));
    EXPECT_EQ(node->getPercentage(), 66.6f);
    // Finished actions are let go; one that stayed would go on setting its target on each frame.
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionTest, EasedAndComposedActionsLandExactlyToo) {
    struct Case {
        const char* name;
        Ref<FiniteTimeAction> action;
        Vec2 end;
    };
    // The relative cases add up to their ends: -20 + 20 = 0 across with 5 up, and three jumps of
    // 1.5 make 4.5. The eased ones may swing past the target on the way but must stop on it.
    const Case cases[] = {
        {"bounce out", Ease::bounceOut(MoveTo::create(1, {0.1f, 0.7f})), {0.1f, 0.7f}},
        {"elastic out", Ease::elasticOut(MoveTo::create(0.42f, {-20.3f, 0.9f}), 0.3f), {-20.3f, 0.9f}},
        {"back in", Ease::backIn(MoveTo::create(0.27f, {7.7f, 1})), {7.7f, 1}},
        {"jump to", JumpTo::create(0.5f, {33.3f, 0.1f}, 40, 3), {33.3f, 0.1f}},
        {"sequence of by", Sequence::create(MoveBy::create(0.15f, {-20, 0}), MoveBy::create(0.42f, {20, 5})), {0, 5}},
        {"repeat", Repeat::create(JumpBy::create(0.2f, {1.5f, 0}, 10, 2), 3), {4.5f, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the origin, or the relative moves would add to the end of the case
        // before. The longest lasts 1 s, within the 1.2 s run.
        node->setPosition(0, 0);
        node->runAction(c.action);
        run(1.2f);
        EXPECT_EQ(node->getPosition(), c.end);
        EXPECT_EQ(node->numberOfRunningActions(), 0u);
    }
}

TEST_F(ActionTest, ZeroLengthPartsAllRunInOrderOnOneStep) {
    std::vector<std::string> log;
    // Hidden first, so that being visible at the end proves that Show ran.
    node->setVisible(false);
    // Every part lasts no time, so the single step has to go through all of them: Place puts the
    // node at (5, 6) and the zero-length move adds (1, 1), which gives (6, 7).
    auto sequence = Sequence::create(CallFunc::create([&] { log.push_back("first"); }), Place::create({5, 6}),
                                     MoveBy::create(0, {1, 1}), Show::create(), DelayTime::create(0),
                                     CallFunc::create(Handler<void(Node*)>([&](Node* n) {
                                         log.push_back(n == node.get() ? "with node" : "wrong node");
                                     })),
                                     Sequence::create(CallFunc::create([&] { log.push_back("nested"); })));
    EXPECT_EQ(sequence->getDuration(), 0);
    node->runAction(sequence);
    EXPECT_TRUE(log.empty());  // nothing runs synchronously
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "with node", "nested"}));
    EXPECT_EQ(node->getPosition(), (Vec2{6, 7}));
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    frame();
    EXPECT_EQ(log.size(), 3u);  // each call once
    // A sequence without parts must end too, and not stay on the node for good.
    node->runAction(Sequence::create(std::vector<Ref<FiniteTimeAction>>{}));
    frame();
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionTest, PartsOfASequenceFollowOneAnotherAndCallsComeDue) {
    std::vector<float> calls;
    float clock = 0;
    node->runAction(Sequence::create(MoveBy::create(1, {100, 0}), CallFunc::create([&] { calls.push_back(clock); }),
                                     DelayTime::create(0.5f), MoveBy::create(1, {0, 100})));
    // `clock` is raised after each frame, so the callback sees the time of the frame it runs in.
    // The move is over on the 61st frame, where the clock reads 60/60 = 1; the check allows two
    // frames for rounding.
    for (int i = 0; i < 90; ++i, clock += 1.0f / 60)
        frame();
    // The first step counts as time 0, so after 90 frames 89 frames' time has passed.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_NEAR(calls[0], 1.0f, 2.0f / 60);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100);
    // 89/60 s is 1.48 s, just short of the 1.5 s at which the delay ends, so the second move has
    // not begun.
    EXPECT_FLOAT_EQ(node->getPositionY(), 0);
    for (int i = 0; i < 30; ++i)
        frame();
    // 119 frames: 1.98 s, of which 0.48 s into the second move.
    EXPECT_NEAR(node->getPositionY(), 48.3f, 0.1f);
    // The whole sequence lasts 2.5 s; 1.98 s have passed, so one more second finishes it.
    run(1);
    EXPECT_EQ(node->getPosition(), (Vec2{100, 100}));
}

TEST_F(ActionTest, ACallbackMayRemoveItsOwnNodeFromInsideAnyComposite) {
    bool after = false;
    // Builds a new sequence on each call, so that no two cases share one. The call that sets
    // `after` lasts no time and would fall due in the very step that removes the node, so it shows
    // whether a composite stops at once.
    auto removing = [&] {
        return Sequence::create(
            DelayTime::create(0.1f),
            CallFunc::create(Handler<void(Node*)>([](Node* n) { n->removeFromParentAndCleanup(true); })),
            CallFunc::create([&] { after = true; }), MoveBy::create(1, {1, 1}));
    };
    struct Case {
        const char* name;
        Ref<Action> action;
    };
    const Case cases[] = {
        {"sequence", removing()},
        {"repeat", Repeat::create(removing(), 3)},
        {"repeat forever", RepeatForever::create(removing())},
        {"spawn", Spawn::create(removing(), MoveBy::create(2, {5, 5}))},
        {"ease", Ease::sineInOut(removing())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto victim = Gauge::create();
        scene->addChild(victim);
        // The weak reference watches the node without keeping it. Once `victim` is reset the scene
        // holds the only strong one, so the node can be destroyed in the middle of its own
        // action's step.
        Weak<Gauge> watch(victim);
        victim->runAction(c.action);
        // A second, endless action checks that removal also ends what is not part of the
        // composite.
        victim->runAction(RepeatForever::create(RotateBy::create(0.5f, 90)));
        victim.reset();  // the scene owns it now
        // The delay is over after 0.1 s. Under the sine curve the 1.1 s sequence gets there later,
        // at about 0.21 s, which half a second still covers.
        run(0.5f);
        EXPECT_FALSE(watch.alive());
        EXPECT_FALSE(after);
    }
}

TEST_F(ActionTest, RemoveSelfEndsTheNodeAndItsOtherActions) {
    Weak<Gauge> watch(node);
    node->runAction(Sequence::create(FadeOut::create(0.2f), RemoveSelf::create()));
    node->runAction(RepeatForever::create(MoveBy::create(0.1f, {1, 0})));
    // Gives up the test's own reference, so that RemoveSelf takes the last one from the scene and
    // neither action keeps the node alive.
    node.reset();
    run(0.5f);
    EXPECT_FALSE(watch.alive());
}

TEST_F(ActionTest, ActionsWaitForTheSceneAndCleanupCancelsThem) {
    auto waiting = Gauge::create();
    bool called = false;
    // Started on a node outside the scene: the action is held back, not dropped, and its time does
    // not run.
    waiting->runAction(Sequence::create(MoveTo::create(0.1f, {50, 50}), CallFunc::create([&] { called = true; })));
    run(0.5f);
    EXPECT_EQ(waiting->getPosition(), (Vec2{0, 0}));  // not in the scene: waiting
    scene->addChild(waiting);
    run(0.5f);
    EXPECT_EQ(waiting->getPosition(), (Vec2{50, 50}));
    EXPECT_TRUE(called);

    // Removal without cleanup pauses; adding again resumes. Removal with cleanup cancels.
    called = false;
    waiting->runAction(Sequence::create(MoveBy::create(0.2f, {10, 0}), CallFunc::create([&] { called = true; })));
    // The action has not stepped yet and stays with the node, so 10 more is reached only after the
    // node is back: 50 + 10 = 60.
    waiting->removeFromParentAndCleanup(false);
    run(0.5f);
    EXPECT_EQ(waiting->getPosition(), (Vec2{50, 50}));
    scene->addChild(waiting);
    run(0.5f);
    EXPECT_EQ(waiting->getPosition(), (Vec2{60, 50}));
    EXPECT_TRUE(called);

    called = false;
    waiting->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { called = true; })));
    waiting->removeFromParentAndCleanup(true);
    // Cleanup empties the list at once, without waiting for a frame, and adding the node again
    // does not bring the action back.
    EXPECT_EQ(waiting->numberOfRunningActions(), 0u);
    scene->addChild(waiting);
    run(0.5f);
    EXPECT_FALSE(called);
}

TEST_F(ActionTest, ActionsAreCountedAndFoundByTag) {
    auto a = MoveBy::create(1, {1, 0});
    auto b = RepeatForever::create(RotateBy::create(1, 10));
    a->setTag(7);
    b->setTag(8);
    node->runAction(a);
    node->runAction(b);
    auto other = Gauge::create();
    scene->addChild(other);
    other->runAction(FadeIn::create(1));
    EXPECT_EQ(node->numberOfRunningActions(), 2u);
    EXPECT_EQ(node->getActionByTag(8), b.get());
    // Tags are looked up on one node only: 7 is in use on `node` but unknown to `other`.
    EXPECT_EQ(other->getActionByTag(7), nullptr);
    node->stopActionByTag(7);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    run(2);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);  // forever
    EXPECT_EQ(other->numberOfRunningActions(), 0u);
}

TEST_F(ActionTest, RepeatForeverCarriesLeftoverTimeIntoTheNextRun) {
    node->runAction(RepeatForever::create(MoveBy::create(0.25f, {10, 0})));
    // A frame of no length uses up the step that counts as time 0, so all ten steps of 0.1 s below
    // move the node.
    frame(0);  // the start
    for (int i = 0; i < 10; ++i)
        frame(0.1f);
    // 1 s: four whole runs.
    EXPECT_NEAR(node->getPositionX(), 40, 1e-3);
}

TEST_F(ActionTest, ReversesPlayBackToTheStart) {
    node->setPosition(10, 10);
    node->setScale(2);
    node->setOpacity(255);
    node->setColor({100, 100, 100});
    node->setPercentage(0);
    // The parts differ in length, and the spawn lasts as long as its longest: 0.2 + 0.1 = 0.3 s
    // for the sequence. The odd count of three toggles leaves the node hidden, so only the three
    // in the reverse make it visible again.
    auto forward = Spawn::create(Sequence::create(MoveBy::create(0.2f, {30, -5}), JumpBy::create(0.1f, {5, 0}, 9, 1)),
                                 ScaleBy::create(0.1f, 1.5f), RotateBy::create(0.3f, 45),
                                 TintBy::create(0.2f, -50, 20, 0), Ease::bounceOut(MoveBy::create(0.2f, {0, 7})),
                                 ProgressFromTo::create(0.3f, 0, 80), Repeat::create(ToggleVisibility::create(), 3));
    ASSERT_EQ(forward->getDuration(), 0.3f);
    auto backward = forward->reverse();
    // reverse() can give null, and that must not be put into the sequence below.
    ASSERT_TRUE(backward);
    EXPECT_EQ(backward->getDuration(), 0.3f);
    node->runAction(Sequence::create(forward, backward));
    run(1);
    // Positions, scale and rotation are summed up on the way, so they may be off by rounding;
    // colour and percentage have to return exactly.
    EXPECT_NEAR(node->getPositionX(), 10, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 10, 1e-3);
    EXPECT_NEAR(node->getScale(), 2, 1e-5);
    EXPECT_NEAR(node->getRotation(), 0, 1e-4);
    EXPECT_EQ(node->getColor(), (Color3B{100, 100, 100}));
    EXPECT_EQ(node->getPercentage(), 0);
    EXPECT_TRUE(node->isVisible());
    // Actions that go to a fixed place have no reverse, nor does a sequence that holds one.
    EXPECT_FALSE(MoveTo::create(1, {})->reverse());
    EXPECT_FALSE(Sequence::create(MoveBy::create(1, {}), MoveTo::create(1, {}))->reverse());
    EXPECT_TRUE(Hide::create()->reverse());
}

TEST_F(ActionTest, ClonesRunOnTheirOwn) {
    auto original = Sequence::create(MoveBy::create(0.1f, {10, 0}), FadeOut::create(0.1f));
    auto other = Gauge::create();
    scene->addChild(other);
    node->runAction(original);
    // Cloned after the original was started on another node. Had the two shared their progress or
    // target, one of the nodes would not arrive.
    other->runAction(original->clone());
    run(0.5f);
    EXPECT_EQ(node->getPositionX(), 10);
    EXPECT_EQ(other->getPositionX(), 10);
    EXPECT_EQ(other->getOpacity(), 0);
}

TEST_F(ActionTest, FadeInStartsClearAndActionsLeaveNodesWithoutColourAlone) {
    node->setOpacity(255);
    // The node is opaque when the fade starts, and the first step already sets it to 0, so there
    // is no flash of the full picture.
    node->runAction(FadeIn::create(1));
    frame();
    EXPECT_EQ(node->getOpacity(), 0);
    auto plain = Node::create();
    scene->addChild(plain);
    // A plain Node has neither tint nor percentage, so three of these actions find nothing to
    // change. They must still not stop the move that runs beside them.
    plain->runAction(Spawn::create(FadeTo::create(0.1f, 9), TintTo::create(0.1f, 1, 2, 3), ProgressTo::create(0.1f, 5),
                                   MoveTo::create(0.1f, {4, 4})));
    run(0.5f);
    EXPECT_EQ(plain->getPosition(), (Vec2{4, 4}));
}

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
    const Easing all[] = {
        Easing::In,        Easing::Out,           Easing::InOut,          Easing::SineIn,           Easing::SineOut,
        Easing::SineInOut, Easing::ExponentialIn, Easing::ExponentialOut, Easing::ExponentialInOut, Easing::BackIn,
        Easing::BackOut,   Easing::BackInOut,     Easing::BounceIn,       Easing::BounceOut,        Easing::BounceInOut,
        Easing::ElasticIn, Easing::ElasticOut,    Easing::ElasticInOut};
    for (Easing curve : all) {
        SCOPED_TRACE(static_cast<int>(curve));
        const float p = defaultParameter(curve);
        // Exact, not near: actions rely on 0 and 1 to rest precisely on their start and target.
        EXPECT_EQ(ease(curve, 0, p), 0.0f);
        EXPECT_EQ(ease(curve, 1, p), 1.0f);
        // Times outside 0 to 1 are held at the ends, so a late frame cannot carry a curve past its
        // target.
        EXPECT_EQ(ease(curve, -0.5f, p), 0.0f);
        EXPECT_EQ(ease(curve, 1.5f, p), 1.0f);
        // Near the ends the curve is near its ends: no jump on the last frame.
        EXPECT_NEAR(ease(curve, 0.999f, p), 1.0f, 0.02f);
        EXPECT_NEAR(ease(curve, 0.001f, p), 0.0f, 0.05f);
        // The mirrored curve is the same one played backwards, except for the rate curves.
        if (curve == Easing::In || curve == Easing::Out) continue;
        // Played backwards, a curve at t is 1 minus the original at 1 - t: the mirror of
        // bounce-out at 0.05 is 1 minus bounce-out at 0.95.
        for (float t = 0.05f; t < 1; t += 0.1f)
            EXPECT_NEAR(ease(reversed(curve), t, p), 1 - ease(curve, 1 - t, p), 1e-4) << t;
    }
}

TEST(Easing, ShapesOfTheCurvesTheGameUsesMost) {
    // Both begin at the ends of the normal range, so only a curve that leaves it can meet the
    // limits below.
    float highest = 0, lowest = 1;
    for (float t = 0; t <= 1; t += 0.01f) {
        const float b = ease(Easing::BounceOut, t, 0);
        EXPECT_GE(b, 0);
        EXPECT_LE(b, 1);
        highest = std::max(highest, ease(Easing::ElasticOut, t, 0.3f));
        lowest = std::min(lowest, ease(Easing::BackIn, t, 0));
    }
    EXPECT_GT(highest, 1.2f);                                     // elastic overshoots
    EXPECT_LT(lowest, -0.05f);                                    // back pulls back first
    // On its first arc the usual bounce curve is 7.5625 * t * t, and 2.75 squared is 7.5625, so t
    // = 1 / 2.75 gives 1.
    EXPECT_NEAR(ease(Easing::BounceOut, 1 / 2.75f, 0), 1, 1e-5);  // the first touch-down
    // The parameter is a power: 0.5 to the third is 0.125.
    EXPECT_FLOAT_EQ(ease(Easing::In, 0.5f, 3), 0.125f);
    // For the elastic curve a parameter of 0 stands for the default of 0.3.
    EXPECT_FLOAT_EQ(ease(Easing::ElasticOut, 0.5f, 0), ease(Easing::ElasticOut, 0.5f, 0.3f));
}

}  // namespace
