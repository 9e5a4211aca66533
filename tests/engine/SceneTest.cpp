/*
 * Drives the director, the node tree and the touch and key dispatchers directly, without scene
 * files. A test builds nodes in code, makes a scene run, then sends frames or touches and looks at
 * counters, at a shared log or at the vertices drawn. Changes of scene take effect in `mainLoop`,
 * so many checks come in pairs, one before the frame and one after. The director is shared, and
 * each test ends by shutting it down.
 */
#include <gtest/gtest.h>

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

using namespace eng;

namespace {
class DirectorTest : public ::testing::Test {
protected:
    void TearDown() override { Director::shutdown(); }
    Director& director() { return Director::shared(); }
    /// A scene the director runs, its first frame made.
    Ref<Scene> runningScene() {
        auto scene = Scene::create();
        director().runWithScene(scene);
        director().mainLoop(0.016f);
        return scene;
    }
    /// A whole touch with this id at one point.
    void tap(int id) {
        // Begins and ends at the same point. The id matters to the dispatcher, which uses it to
        // match an end with its beginning.
        auto touch = make<Touch>(id, Vec2{10, 10});
        director().touchDispatcher().touchBegan(touch.get());
        director().touchDispatcher().touchEnded(touch.get());
    }
};

struct Counter : Node {
    static Ref<Counter> create() { return Ref<Counter>(new Counter); }
    void tick(float) { ++ticks; }
    void onEnter() override {
        // The base class runs first in both overrides; leaving the call out would cut the node off
        // from the base handling of the event.
        Node::onEnter();
        ++enters;
    }
    void onEnterTransitionDidFinish() override {
        Node::onEnterTransitionDidFinish();
        ++finished;
    }
    int ticks = 0, enters = 0, finished = 0;
};

// Writes one number per call: its id for a beginning, 100 more for an end, 200 more for a cancel.
// So 1, 3, 101, 103 reads as two beginnings followed by two ends. The log belongs to the test and
// must outlive the layer.
struct Claimer : Layer {
    static Ref<Claimer> create(std::vector<int>* log, int id, int priority, bool swallow, bool claim) {
        Ref<Claimer> c(new Claimer);
        c->init();
        c->log = log, c->id = id, c->claim = claim;
        c->setTouchPriority(priority);
        c->setSwallowsTouches(swallow);
        c->setTouchEnabled(true);
        return c;
    }
    bool touchBegan(Touch*) override {
        log->push_back(id);
        // `claim` decides whether the layer wants the rest of the touch; a refused touch brings no
        // end or cancel.
        return claim;
    }
    void touchEnded(Touch*) override { log->push_back(100 + id); }
    void touchCancelled(Touch*) override { log->push_back(200 + id); }
    std::vector<int>* log;
    int id;
    bool claim;
};
}  // namespace

TEST_F(DirectorTest, TimersWaitForTheSceneAndLateChildrenEnterAtOnce) {
    auto scene = Scene::create();
    auto waiting = Counter::create();
    // An interval of 0 means once per frame. Scheduling is allowed before the node is in a scene,
    // but time does not count until then.
    waiting->schedule(&Counter::tick, 0);
    director().runWithScene(scene);
    director().mainLoop(0.016f);
    EXPECT_EQ(waiting->ticks, 0);  // not in the scene yet
    scene->addChild(waiting);
    // The scene is already running, so entering and the end of the transition both happen inside
    // `addChild`.
    EXPECT_EQ(waiting->enters, 1);
    EXPECT_EQ(waiting->finished, 1);
    director().mainLoop(0.016f);
    EXPECT_EQ(waiting->ticks, 1);
    waiting->removeFromParentAndCleanup(true);
    director().mainLoop(0.016f);
    // The count stays at 1, because the cleanup took the timer away along with the node.
    EXPECT_EQ(waiting->ticks, 1);
}

TEST_F(DirectorTest, ChildrenSortByZThenArrivalAndTagsAreDirect) {
    auto parent = Node::create();
    auto a = Node::create(), b = Node::create(), c = Node::create(), grandchild = Node::create();
    parent->addChild(a, 5, 1);
    // The smallest int, written as a subtraction because 2147483648 does not fit in an int. A sort
    // that compared by subtracting would overflow here.
    parent->addChild(b, -2147483647 - 1, 2);
    parent->addChild(c, 5, 3);
    c->addChild(grandchild, 0, 4);
    const auto& kids = parent->getChildren();
    ASSERT_EQ(kids.size(), 3u);
    EXPECT_EQ(kids[0].get(), b.get());
    EXPECT_EQ(kids[1].get(), a.get());
    EXPECT_EQ(kids[2].get(), c.get());
    // The search does not go below the direct children, so the grandchild's tag stays unseen.
    EXPECT_EQ(parent->getChildByTag(4), nullptr);
    EXPECT_EQ(Node::create()->getTag(), kInvalidTag);
}

TEST_F(DirectorTest, ReplacementTakesEffectNextFrameAndCountsAsRunningAtOnce) {
    auto first = Scene::create(), second = Scene::create();
    director().runWithScene(first);
    director().mainLoop(0.016f);
    director().replaceScene(second);
    // For one frame the two answers differ: the director already names the new scene, while the
    // old one is still the one that runs.
    EXPECT_EQ(director().getRunningScene(), second.get());
    EXPECT_TRUE(first->isRunning());
    director().mainLoop(0.016f);
    EXPECT_FALSE(first->isRunning());
    EXPECT_TRUE(second->isRunning());
}

TEST_F(DirectorTest, LayerAnchorAndCornerPlacement) {
    auto layer = Layer::create();
    EXPECT_EQ(layer->getContentSize(), (Size{640, 1136}));
    layer->setScale(0.5f);
    // Placed by its corner, scaled about its centre.
    const Rect box = layer->boundingBox();
    // Half of 640 is 320, which leaves 320 to share between both sides: 160. In height, half of
    // 1136 leaves 568, and 284 on each side.
    EXPECT_FLOAT_EQ(box.minX(), 160);
    EXPECT_FLOAT_EQ(box.minY(), 284);
    auto node = Node::create();
    node->setContentSize({100, 50});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(200, 100);
    node->setRotation(90);  // clockwise: the right edge turns downwards
    // The point lies 50 to the right of the anchor at (50, 25). A clockwise quarter turn puts it
    // 50 below the node's position: (200, 100 - 50). The y axis points up.
    const Vec2 right = node->nodeToParentTransform().apply(Vec2{100, 25});
    EXPECT_NEAR(right.x, 200, 1e-3);
    EXPECT_NEAR(right.y, 50, 1e-3);
}

TEST_F(DirectorTest, TouchesGoLowestPriorityFirstNewestAmongEqualsAndSwallowingStops) {
    std::vector<int> log;
    auto scene = runningScene();
    auto low = Claimer::create(&log, 1, -2147483647 - 1, false, true);
    auto older = Claimer::create(&log, 2, 0, false, true);
    auto newer = Claimer::create(&log, 3, 0, true, true);
    auto hidden = Claimer::create(&log, 4, 10, false, true);
    scene->addChild(low);
    scene->addChild(older);
    scene->addChild(newer);
    scene->addChild(hidden);
    tap(1);
    // The lowest priority comes first and swallows nothing. Of the two at 0 the newer is next, and
    // it swallows, so neither the older nor the one at priority 10 sees the touch. The ends go to
    // those who claimed, in the same order.
    EXPECT_EQ(log, (std::vector<int>{1, 3, 101, 103}));
}

// Two popups of one priority stacked the other way round from how they opened, and one hidden: the touch goes to the
// one the player sees in front, and the hidden one, though it swallows, hides nothing.
TEST_F(DirectorTest, AmongEqualPrioritiesTheHandlerDrawnInFrontIsServedFirst) {
    std::vector<int> log;
    auto scene = runningScene();
    auto front = Claimer::create(&log, 1, 0, true, true);
    auto back = Claimer::create(&log, 2, 0, true, true);
    auto hidden = Claimer::create(&log, 3, 0, true, true);
    // It has the highest z and would win if being visible did not count.
    scene->addChild(front, 10);
    scene->addChild(back, 5);
    scene->addChild(hidden, 20);
    hidden->setVisible(false);
    tap(1);
    EXPECT_EQ(log, (std::vector<int>{1, 101}));
    log.clear();
    // With the front one gone, the next touch must reach the one behind, so no stale order may be
    // kept.
    front->removeFromParent();
    tap(2);
    EXPECT_EQ(log, (std::vector<int>{2, 102}));
}

// A reply that lands between a touch's start and its end may ask for the next screen: the touch that ends then acts
// for a screen on its way out, so it ends cancelled, and none begins until the change is made.
TEST_F(DirectorTest, WhileASceneChangeWaitsTouchesAreCancelledAndTheBackKeyUnheard) {
    std::vector<int> log;
    auto scene = runningScene();
    auto leaving = Claimer::create(&log, 1, 0, true, true);
    scene->addChild(leaving);
    auto touch = make<Touch>(1, Vec2{10, 10});
    director().touchDispatcher().touchBegan(touch.get());
    auto next = Scene::create();
    director().replaceScene(next);
    director().touchDispatcher().touchEnded(touch.get());
    // A whole touch while the change waits: it leaves nothing in the log, neither a beginning nor
    // a cancel.
    tap(2);
    struct Back : Layer {
        void keyBackClicked() override { ++presses; }
        int presses = 0;
    };
    auto back = make<Back>();
    director().keypadDispatcher().addDelegate(back.get());
    // A delegate is registered, yet the answer is false, as the key is held back while a change is
    // waiting.
    EXPECT_FALSE(director().keypadDispatcher().dispatchBack());
    EXPECT_EQ(log, (std::vector<int>{1, 201}));

    // This frame makes the change, and from here on touches and the back key are served again.
    director().mainLoop(0.016f);
    auto arrived = Claimer::create(&log, 2, 0, true, true);
    next->addChild(arrived);
    tap(2);
    EXPECT_TRUE(director().keypadDispatcher().dispatchBack());
    EXPECT_EQ(back->presses, 1);
    EXPECT_EQ(log, (std::vector<int>{1, 201, 2, 102}));
    // Taken off while `back` is still alive, since the dispatcher outlasts this test's locals.
    director().keypadDispatcher().removeDelegate(back.get());
}

TEST_F(DirectorTest, ATouchWhoseEndWentMissingIsForgottenWhenItsIdBeginsAgain) {
    std::vector<int> log;
    auto scene = runningScene();
    auto a = Claimer::create(&log, 1, 0, false, true);
    scene->addChild(a);
    // The touch object is a temporary and is gone after this statement, so what the dispatcher
    // remembers has to go by id.
    director().touchDispatcher().touchBegan(make<Touch>(1, Vec2{10, 10}).get());
    // The end never comes; the next touch with the same id is refused and must not reach the handler.
    a->claim = false;
    auto again = make<Touch>(1, Vec2{20, 20});
    director().touchDispatcher().touchBegan(again.get());
    // The end is sent twice on purpose. The claim from the first touch must not answer for the
    // second, so no 101 may appear.
    director().touchDispatcher().touchEnded(again.get());
    director().touchDispatcher().touchEnded(again.get());
    // Two beginnings: the handler was asked again and refused.
    EXPECT_EQ(log, (std::vector<int>{1, 1}));
}

TEST_F(DirectorTest, HandlerRemovedDuringDispatchHearsNothingMore) {
    std::vector<int> log;
    auto scene = runningScene();
    auto a = Claimer::create(&log, 1, 0, false, true);
    scene->addChild(a);
    auto touch = make<Touch>(1, Vec2{10, 10});
    director().touchDispatcher().touchBegan(touch.get());
    // Removed and released between beginning and end. The dispatcher still knows the touch but
    // must not call the layer, whether with an end or with a cancel.
    a->removeFromParent();
    a.reset();
    director().touchDispatcher().touchEnded(touch.get());
    EXPECT_EQ(log, (std::vector<int>{1}));
}

#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"

TEST_F(DirectorTest, SpriteRectReachingOutsideDrawsOnlyThePicturePart) {
    auto texture = Texture::create(10, 10, std::vector<uint8_t>(400, 255));
    // The rectangle runs from x 5 to 15, but the picture is 10 wide, so just 5 of its columns
    // exist. The node keeps its full size of 10 by 10.
    auto sprite = Sprite::createWithTexture(texture, Rect{5, 0, 10, 10});
    EXPECT_EQ(sprite->getContentSize(), (Size{10, 10}));
    // Anchored at its corner, so the vertices start at 0 and can be compared with plain numbers.
    sprite->setAnchorPoint({0, 0});
    DrawList list;
    list.reset({0, 0, 640, 1136});
    sprite->visit(list, AffineTransform::identity());
    ASSERT_EQ(list.vertices().size(), 4u);
    EXPECT_FLOAT_EQ(list.vertices()[0].position.x, 0);
    // The quad is cut to the 5 columns that exist, and its texture coordinates run from 5/10 to
    // 10/10. Stretching them over the full 10 would distort the picture.
    EXPECT_FLOAT_EQ(list.vertices()[1].position.x, 5);
    EXPECT_FLOAT_EQ(list.vertices()[0].u, 0.5f);
    EXPECT_FLOAT_EQ(list.vertices()[1].u, 1.0f);
}

TEST_F(DirectorTest, NodesOutsideTheViewCostNoDrawing) {
    auto texture = Texture::create(10, 10, std::vector<uint8_t>(400, 255));
    auto sprite = Sprite::createWithTexture(texture);
    // A 10 by 10 sprite here ends at -90 at the furthest, whatever its anchor, so it lies wholly
    // outside the view that starts at 0.
    sprite->setPosition(-100, -100);
    DrawList list;
    list.reset({0, 0, 640, 1136});
    sprite->visit(list, AffineTransform::identity());
    EXPECT_TRUE(list.vertices().empty());
    // The sprite was visited and then skipped, which the count records; an empty vertex list alone
    // would not show that.
    EXPECT_EQ(list.culledCount(), 1u);
}
