#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ScrollView.h"

using namespace eng;
using eng::testing::UiTest;

namespace {
struct Recorder : Object, ScrollViewDelegate {
    void scrollViewDidScroll(ScrollView* view) override { log.push_back("did"); }
    void scrollViewIsScrolling(ScrollView* view) override { log.push_back("scrolling"); }
    void scrollViewDidEndAnimatedScroll(ScrollView* view) override {
        log.push_back("end");
        landedAt = view->getContentOffset();
    }
    int count(const std::string& what) const { return static_cast<int>(std::count(log.begin(), log.end(), what)); }
    std::vector<std::string> log;
    Vec2 landedAt{-1, -1};
};

class ScrollViewTest : public UiTest {
protected:
    // A 300 x 400 view at (100, 100) over content of 300 x 1000, scrolled to its top.
    void SetUp() override {
        UiTest::SetUp();
        view = ScrollView::create({300, 400});
        view->setDirection(ScrollDirection::Vertical);
        view->setContentSize({300, 1000});
        view->setPosition(100, 100);
        view->setDelegate(recorder.get());
        scene->addChild(view);
        view->setContentOffset({0, -600});
        recorder->log.clear();
    }
    Ref<ScrollView> view;
    Ref<Recorder> recorder = make<Recorder>();
};
}  // namespace

TEST_F(ScrollViewTest, OffsetRangeRestsShortContentAtTheTopAndLeft) {
    EXPECT_EQ(view->minContainerOffset(), (Vec2{0, -600}));
    EXPECT_EQ(view->maxContainerOffset(), (Vec2{0, 0}));
    view->setContentSize({100, 250});
    EXPECT_EQ(view->minContainerOffset(), view->maxContainerOffset());
    view->relocateContainer(false);
    // The content's top meets the view's top; narrow content keeps to the left.
    EXPECT_EQ(view->getContentOffset(), (Vec2{0, 150}));
    // Without bouncing, offsets stay in range; with it, the caller's offset stands (pull-to-refresh relies on it).
    view->setContentSize({300, 1000});
    view->setContentOffset({0, 40});
    EXPECT_EQ(view->getContentOffset(), (Vec2{0, 40}));
    view->setBounceable(false);
    view->setContentOffset({0, 40});
    EXPECT_EQ(view->getContentOffset(), (Vec2{0, 0}));
}

TEST_F(ScrollViewTest, ChildrenGoIntoTheContainerAnchoredAtTheirCorner) {
    auto child = Node::create();
    child->setAnchorPoint({0.5f, 0.5f});
    view->addChild(child);
    EXPECT_EQ(child->getParent(), view->getContainer());
    EXPECT_EQ(child->getAnchorPoint(), (Vec2{0, 0}));
    EXPECT_FALSE(child->isIgnoreAnchorPointForPosition());
    auto direct = Node::create();
    direct->setAnchorPoint({0.5f, 0.5f});
    view->getContainer()->addChild(direct);
    EXPECT_EQ(direct->getAnchorPoint(), (Vec2{0.5f, 0.5f}));
    // The offset is the container's bottom left.
    view->setContentOffset({0, -250});
    EXPECT_EQ(view->getContainer()->convertToWorldSpace({0, 0}), (Vec2{100, -150}));
}

TEST_F(ScrollViewTest, DragReportsScrollingBeforeDidScrollAndStartsPastTheThreshold) {
    auto touch = down({200, 300});
    move(touch, {200, 310});
    EXPECT_TRUE(recorder->log.empty());  // ten points are still a tap
    EXPECT_FALSE(view->isTouchMoved());
    move(touch, {200, 311});
    EXPECT_TRUE(view->isTouchMoved());
    EXPECT_EQ(view->getContentOffset(), (Vec2{0, -600}));  // the drag starts here, without a jump
    move(touch, {250, 351});                               // vertical only
    EXPECT_EQ(view->getContentOffset(), (Vec2{0, -560}));
    EXPECT_EQ(recorder->log, (std::vector<std::string>{"scrolling", "did"}));
    up(touch);
}

TEST_F(ScrollViewTest, OverScrollIsLimitedAndBouncesBackExactlyBeforeTheEndReport) {
    auto touch = down({200, 300});
    drag(touch, {200, 100});  // pulls the top of the content down past its end
    // A fifth of the view at most.
    EXPECT_FLOAT_EQ(view->getContentOffset().y, -680);
    up(touch);
    frames(1);
    EXPECT_EQ(view->getContentOffset(), (Vec2{0, -600}));
    EXPECT_EQ(recorder->count("end"), 1);
    EXPECT_EQ(recorder->landedAt, (Vec2{0, -600}));
    EXPECT_EQ(recorder->log.back(), "end");
    EXPECT_FALSE(view->isAnimating());
}

TEST_F(ScrollViewTest, FlickDeceleratesAndStopsInRange) {
    auto touch = down({200, 200});
    drag(touch, {200, 380}, 6);
    up(touch);
    const float released = view->getContentOffset().y;
    frame();
    EXPECT_GT(view->getContentOffset().y, released);  // momentum carries on
    EXPECT_TRUE(view->isAnimating());
    frames(4);
    EXPECT_FALSE(view->isAnimating());
    const Vec2 offset = view->getContentOffset();
    EXPECT_GE(offset.y, -600);
    EXPECT_LE(offset.y, 0);
    // A drag that rests before it lifts has no momentum.
    view->setContentOffset({0, -300});
    touch = down({200, 200});
    drag(touch, {200, 260});
    frames(0.5f);
    const Vec2 rested = view->getContentOffset();
    up(touch);
    frames(1);
    EXPECT_EQ(view->getContentOffset(), rested);
}

TEST_F(ScrollViewTest, AnimatedScrollLandsExactlyAndWaitsForTheScene) {
    view->setContentOffsetInDuration({0, -123.4f}, 0.3f);
    frames(0.15f);
    EXPECT_EQ(recorder->count("end"), 0);
    EXPECT_GT(view->getContentOffset().y, -600);
    frames(0.3f);
    EXPECT_EQ(recorder->count("end"), 1);
    EXPECT_EQ(recorder->landedAt, (Vec2{0, -123.4f}));
    EXPECT_EQ(recorder->count("scrolling"), 0);  // not driven by the player

    // Removal with cleanup cancels a scroll on its way.
    view->setContentOffsetInDuration({0, -300}, 0.3f);
    frame();
    view->removeFromParentAndCleanup(true);
    EXPECT_FALSE(view->isAnimating());

    // A view that has not entered the scene yet starts its scroll when it does.
    auto later = ScrollView::create({100, 100});
    later->setContentSize({100, 500});
    later->setContentOffsetInDuration({0, -50}, 0.1f);
    frames(0.5f);
    EXPECT_EQ(later->getContentOffset(), (Vec2{0, 0}));
    scene->addChild(later);
    frames(0.2f);
    EXPECT_EQ(later->getContentOffset(), (Vec2{0, -50}));
}

TEST_F(ScrollViewTest, RefusesTouchesHiddenOutsideOrOfASecondFinger) {
    auto parent = Layer::create();
    scene->addChild(parent);
    view->removeFromParentAndCleanup(false);
    parent->addChild(view);
    parent->setVisible(false);
    EXPECT_FALSE(view->touchBegan(make<Touch>(1, Vec2{200, 300})));
    parent->setVisible(true);
    EXPECT_FALSE(view->touchBegan(make<Touch>(1, Vec2{50, 300})));  // outside the view
    auto first = make<Touch>(1, Vec2{200, 300});
    EXPECT_TRUE(view->touchBegan(first));
    EXPECT_FALSE(view->touchBegan(make<Touch>(2, Vec2{210, 300})));
    // A lost end is survived: the same finger (or a freed touch) may begin again, and a repeated end is harmless.
    EXPECT_TRUE(view->touchBegan(make<Touch>(1, Vec2{200, 300})));
    EXPECT_TRUE(view->touchBegan(make<Touch>(3, Vec2{200, 300})));
    auto last = make<Touch>(4, Vec2{200, 300});
    EXPECT_TRUE(view->touchBegan(last));
    view->touchEnded(last);
    view->touchEnded(last);
    EXPECT_FALSE(view->isDragging());
}

TEST_F(ScrollViewTest, ClipsDrawingAndTouchesOfNestedViewsToItsView) {
    auto inner = ScrollView::create({300, 100});
    inner->setContentSize({600, 100});
    view->addChild(inner);
    inner->setPosition(0, 0);  // the content's bottom: out of sight while the top is shown
    EXPECT_FALSE(inner->touchBegan(make<Touch>(7, Vec2{150, 5})));
    EXPECT_FALSE(ScrollView::isPointVisible(inner, {150, 5}));
    view->setContentOffset({0, 0});
    EXPECT_TRUE(ScrollView::isPointVisible(inner, {150, 105}));

    DrawList list;
    Director::shared().drawScene(list);
    ASSERT_GE(list.clips().size(), 1u);
    EXPECT_EQ(list.clips()[0], (Rect{100, 100, 300, 400}));
}

TEST_F(ScrollViewTest, SnappingSettlesOnTheNearestItemAndScrollsToItems) {
    // A horizontal strip of 10 items, 60 points apart.
    auto strip = ScrollView::create({300, 80});
    strip->setDirection(ScrollDirection::Horizontal);
    strip->setContentSize({300 + 9 * 60, 80});
    strip->setSnapping(60, 10);
    strip->setDelegate(recorder.get());
    scene->addChild(strip);
    EXPECT_EQ(strip->centredItemIndex(), 0);

    auto touch = down({250, 40});
    drag(touch, {150, 40}, 20);  // 100 points, slowly
    frames(0.2f);
    up(touch);
    frames(0.5f);
    EXPECT_EQ(strip->getContentOffset(), (Vec2{-120, 0}));
    EXPECT_EQ(strip->centredItemIndex(), 2);
    EXPECT_EQ(recorder->landedAt, (Vec2{-120, 0}));

    strip->scrollToItem(7);
    frames(0.5f);
    EXPECT_EQ(strip->getContentOffset(), strip->offsetForItem(7));
    EXPECT_EQ(strip->centredItemIndex(), 7);
    strip->scrollToItem(99, false);
    EXPECT_EQ(strip->centredItemIndex(), 9);
}
