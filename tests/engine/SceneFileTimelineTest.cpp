/*
 * Plays the timelines of one scene file frame by frame and checks where the animated sprite
 * stands, when callbacks fire and what the delegate hears. The fixture loads a `Stage` with a
 * `star` child and keeps the animation manager that came with it; a test then puts the root in a
 * running scene and moves time with `frame`. Steps of 0.25 add up exactly in floating point, so
 * positions at the end of a timeline can be compared for equality. A last test checks the easing
 * curves alone.
 */
#include <gtest/gtest.h>

#include "SceneFileFixture.h"
#include "engine/scene/Sprite.h"

using namespace eng;

namespace {
struct Listener : Object, AnimationManagerDelegate {
    void completedAnimationSequenceNamed(std::string_view name) override {
        // Copied, as the view need not outlive the call. It is recorded before `then` runs,
        // because `then` may start another timeline or drop the root.
        completed.emplace_back(name);
        if (then) then(name);
    }
    std::vector<std::string> completed;
    std::function<void(std::string_view)> then;
};

// A root that resolves the callback keyframes of its file.
struct Stage : Node, SelectorResolver {
    static Ref<Stage> create() { return Ref<Stage>(new Stage); }
    Handler<void(Object*)> resolveMenuSelector(Object* target, std::string_view name) override {
        // Callback keyframes name their selector in the file, and it is resolved here on the root
        // of that file.
        if (target == this && name == "onMidway") return {this, &Stage::onMidway};
        return {};
    }
    void onMidway(Object* sender) {
        ++midway;
        lastSender = sender;
    }
    int midway = 0;
    Object* lastSender = nullptr;
};

// `intro` starts on load and animates everything but the scale, `outro` animates nothing but the
// scale, and `flash` has no length and no keyframes. The star's own position and opacity differ
// from every keyframe, so a test can tell a restored value from an animated one.
const char* kTimelines = R"({
  "timelines": [
    {"name": "intro", "length": 0.5, "autoPlay": true, "callbacks": [{"time": 0.3, "selector": "onMidway"}]},
    {"name": "outro", "length": 1},
    {"name": "flash", "length": 0}
  ],
  "root": {"class": "Stage", "size": [640, 400], "children": [
    {"class": "Sprite", "name": "star", "position": [10, 20], "opacity": 200,
     "animations": {
       "intro": {"position": [{"time": 0, "value": [0, 0]}, {"time": 0.5, "value": ["50%", 100], "easing": "bounceOut"}],
                 "opacity": [{"time": 0, "value": 0}, {"time": 0.5, "value": 255}],
                 "visible": [{"time": 0, "value": false}, {"time": 0.25, "value": true}]},
       "outro": {"scale": [{"time": 0, "value": 1}, {"time": 1, "value": [2, 3]}]}
     }}
  ]}
})";
}  // namespace

class TimelineTest : public SceneFileTest {
protected:
    void SetUp() override {
        // First of all, because it creates the folder that `write` needs.
        SceneFileTest::SetUp();
        write("stage", kTimelines);
        Ref<NodeLoaderLibrary> library = NodeLoaderLibrary::createWithDefaults();
        library->registerLoader("Stage", make<ClassLoader<Stage>>());
        reader = SceneReader::create(library);
        root = cast<Stage>(reader->readNodeGraphFromFile("stage.ccbi"));
        ASSERT_TRUE(root);
        star = cast<Sprite>(root->getChildren()[0]);
        manager = reader->getAnimationManager();
        ASSERT_TRUE(star && manager);
    }

    Ref<SceneReader> reader;
    Ref<Stage> root;
    Ref<Sprite> star;
    // Not an owner: the manager lives as the user object of the root, so this pointer is valid
    // only while something holds the root.
    AnimationManager* manager = nullptr;
    Ref<Listener> listener = make<Listener>();
};

TEST_F(TimelineTest, TheAutoPlayTimelineWaitsForTheSceneAndReportsLaterToADelegateSetAfterLoading) {
    EXPECT_EQ(root->getUserObject(), manager);
    EXPECT_EQ(manager->getRunningSequenceName(), "intro");
    EXPECT_EQ(star->getPosition(), (Vec2{0, 0}));  // its first keyframe, shown from the start
    EXPECT_FALSE(star->isVisible());
    manager->setDelegate(listener.get());
    runningScene();
    // 1.25 seconds, more than twice the length of `intro`, and still no progress outside the
    // scene.
    for (int i = 0; i < 5; ++i)
        frame(0.25f);
    EXPECT_EQ(star->getPosition(), (Vec2{0, 0}));  // not in the scene: nothing moves
    runningScene()->addChild(root);
    frame(0.25f);
    // At 0.25 the keyframe that shows the star is reached, but the callback at 0.3 is still ahead.
    EXPECT_TRUE(star->isVisible());
    EXPECT_TRUE(listener->completed.empty());
    EXPECT_EQ(root->midway, 0);
    frame(0.25f);
    // Lands exactly on the last keyframe, a bounced position in percent of the parent included.
    EXPECT_EQ(star->getPosition(), (Vec2{320, 100}));
    EXPECT_EQ(star->getOpacity(), 255);
    EXPECT_EQ(root->midway, 1);
    EXPECT_EQ(root->lastSender, root.get());
    EXPECT_EQ(listener->completed, (std::vector<std::string>{"intro"}));
    EXPECT_EQ(manager->getRunningSequenceName(), "");
    // A finished timeline must not report again.
    frame(0.25f);
    EXPECT_EQ(listener->completed.size(), 1u);
}

TEST_F(TimelineTest, StartingAnotherCancelsSilentlyAndRestoresWhatItDoesNotAnimate) {
    manager->setDelegate(listener.get());
    runningScene()->addChild(root);
    frame(0.25f);
    // `intro` is cut off at 0.25, before its callback at 0.3, so neither that callback nor its
    // completion may come later.
    manager->runAnimations("outro");
    EXPECT_EQ(manager->getRunningSequenceName(), "outro");
    // The file's own values for what "outro" leaves alone.
    EXPECT_EQ(star->getPosition(), (Vec2{10, 20}));
    EXPECT_EQ(star->getOpacity(), 200);
    EXPECT_TRUE(star->isVisible());
    // Three steps reach 0.75 of the one second; the fourth, below, lands on the last keyframe.
    for (int i = 0; i < 3; ++i)
        frame(0.25f);
    EXPECT_TRUE(listener->completed.empty());
    EXPECT_EQ(root->midway, 0);
    frame(0.25f);
    EXPECT_EQ(star->getScaleX(), 2);
    EXPECT_EQ(star->getScaleY(), 3);
    EXPECT_EQ(listener->completed, (std::vector<std::string>{"outro"}));
    EXPECT_FLOAT_EQ(manager->getSequenceDuration("outro"), 1);
    // An unknown name has a length of 0, the same as `flash`, so 0 does not prove that a timeline
    // exists.
    EXPECT_FLOAT_EQ(manager->getSequenceDuration("none"), 0);
}

TEST_F(TimelineTest, AZeroLengthTimelineCompletesOnTheNextFrameNotInsideTheCall) {
    runningScene()->addChild(root);
    manager->setDelegate(listener.get());
    manager->runAnimations("flash");
    // Completing inside the call would run the delegate before the caller of `runAnimations` had
    // gone on.
    EXPECT_TRUE(listener->completed.empty());
    frame(0.016f);
    EXPECT_EQ(listener->completed, (std::vector<std::string>{"flash"}));
    // An unknown name changes nothing.
    manager->runAnimations("outro");
    manager->runAnimations("no-such-timeline");
    EXPECT_EQ(manager->getRunningSequenceName(), "outro");
}

TEST_F(TimelineTest, RemovalWithCleanupCancelsAndAGoneDelegateIsForgotten) {
    runningScene()->addChild(root);
    manager->setDelegate(listener.get());
    frame(0.25f);
    root->removeFromParentAndCleanup(true);
    runningScene()->addChild(root);
    // Long enough for `intro` to finish if it had survived the removal, which took place at 0.25.
    frame(0.5f);
    EXPECT_TRUE(listener->completed.empty());

    manager->runAnimations("flash");
    // The last reference to the listener goes. The manager does not keep its delegate alive, and
    // must notice that it is gone.
    listener.reset();
    EXPECT_EQ(manager->getDelegate(), nullptr);
    frame(0.016f);  // completes with nobody to tell
    EXPECT_EQ(manager->getRunningSequenceName(), "");
}

TEST_F(TimelineTest, TheDelegateMayStartTheNextTimelineOrDropTheRootFromItsCallback) {
    runningScene()->addChild(root);
    manager->setDelegate(listener.get());
    // Called from within the manager's own completion. On `flash` it starts another timeline; on
    // `outro` it frees the root, and the manager with it, while that call is still on the stack.
    listener->then = [&](std::string_view name) {
        if (name == "flash") return manager->runAnimations("outro");
        root->removeFromParentAndCleanup(true);
        root.reset();  // the last hold on the root, and on its manager
    };
    manager->runAnimations("flash");
    frame(0.016f);
    EXPECT_EQ(manager->getRunningSequenceName(), "outro");
    for (int i = 0; i < 4; ++i)
        frame(0.25f);
    EXPECT_EQ(listener->completed, (std::vector<std::string>{"flash", "outro"}));
    EXPECT_FALSE(root);
    // One more frame shows that nothing scheduled still reaches for the freed objects.
    frame(0.25f);
}

TEST_F(TimelineTest, AScreenBuiltAndDroppedWithoutEnteringLeavesNothingBehind) {
    Weak<Node> watchRoot = root.get();
    Weak<AnimationManager> watchManager = manager;
    manager->setDelegate(listener.get());
    // All three strong references are let go without the root ever entering a scene. If root and
    // manager held each other, the weak pointers would stay set. `manager` itself must not be used
    // after this.
    reader.reset();
    root.reset();
    star.reset();
    EXPECT_FALSE(watchRoot);
    EXPECT_FALSE(watchManager);
    frame(0.25f);
}

TEST(KeyEasing, EveryCurveStartsAndEndsOnItsKeyframes) {
    for (const char* name :
         {"linear", "in", "out", "inOut", "sineIn", "sineOut", "sineInOut", "backIn", "backOut", "backInOut",
          "bounceIn", "bounceOut", "bounceInOut", "elasticIn", "elasticOut", "elasticInOut"}) {
        SCOPED_TRACE(name);
        KeyEase ease;
        ASSERT_TRUE(KeyEase::fromName(name, ease.kind));
        // Exact, not near: a node has to land on its keyframe's value without a rounding error
        // left over.
        EXPECT_EQ(ease.apply(0), 0);
        EXPECT_EQ(ease.apply(1), 1);
        // Just before the end the curve must already be close, so that there is no visible jump to
        // the last value.
        EXPECT_NEAR(ease.apply(0.999f), 1, 0.05);
    }
    KeyEase instant;
    ASSERT_TRUE(KeyEase::fromName("instant", instant.kind));
    // `instant` holds the old value until the end, so it fails the nearness check above and is
    // tested apart.
    EXPECT_EQ(instant.apply(0.99f), 0);
}
