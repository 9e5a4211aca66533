/*
 * Checks how a popup layer forwards touches and opacity to its children. Small logging buttons
 * record what they hear, and taps go straight into the director's touch dispatcher. The popup asks
 * its touch-enabled children in the order they were added, remembers which ones claimed the touch
 * and passes the end only to those. Whether an unclaimed touch reaches layers underneath depends
 * on a switch on the popup.
 */
#include <gtest/gtest.h>

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "kit/UILayer.h"
#include "kit/UILayerColour.h"

using namespace eng;

namespace {
struct Button : Layer {
    static Ref<Button> create(std::vector<std::string>* log, std::string name, bool claim) {
        // The fields are set by hand after init(), and the log belongs to the fixture, which
        // outlives the buttons.
        Ref<Button> b(new Button);
        b->init();
        b->log = log, b->name = std::move(name), b->claim = claim;
        b->setTouchEnabled(true);
        return b;
    }
    bool touchBegan(Touch*) override {
        log->push_back(name + ":began");
        // The answer decides whether this button later hears the end of the touch.
        return claim;
    }
    void touchEnded(Touch*) override { log->push_back(name + ":ended"); }
    std::vector<std::string>* log;
    std::string name;
    bool claim;
};

class UILayerColourTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = Scene::create();
        Director::shared().runWithScene(scene);
        // One pass of the loop runs with the scene in place before a test sends any touch.
        Director::shared().mainLoop(0.016f);
    }
    void TearDown() override { Director::shutdown(); }
    // Only a beginning and an end are sent, with the same touch object, so the dispatcher can
    // match the two.
    void tap() {
        auto touch = make<Touch>(1, Vec2{100, 100});
        Director::shared().touchDispatcher().touchBegan(touch.get());
        Director::shared().touchDispatcher().touchEnded(touch.get());
    }
    Ref<Scene> scene;
    std::vector<std::string> log;
};
}  // namespace

TEST_F(UILayerColourTest, EveryEligibleChildIsAskedAndClaimersHearTheEnd) {
    auto popup = UILayerColour::create();
    popup->setTouchEnabled(true);
    popup->addChild(Button::create(&log, "a", true));
    popup->addChild(Button::create(&log, "b", false));
    popup->addChild(Button::create(&log, "c", true));
    auto disabled = Button::create(&log, "off", true);
    disabled->setTouchEnabled(false);
    popup->addChild(disabled);
    scene->addChild(popup);
    tap();
    // A claim by "a" does not stop "b" and "c" from being asked, but "b" declined and so hears no
    // end. The disabled button is skipped entirely.
    EXPECT_EQ(log, (std::vector<std::string>{"a:began", "b:began", "c:began", "a:ended", "c:ended"}));
}

TEST_F(UILayerColourTest, SwallowUnclaimedDecidesWhetherTouchesPassBelow) {
    auto below = Button::create(&log, "below", true);
    scene->addChild(below);
    auto popup = UILayerColour::create();
    popup->setTouchEnabled(true);
    scene->addChild(popup);
    tap();
    // By default the popup keeps even a touch no child wanted, so the layer under it hears
    // nothing.
    EXPECT_TRUE(log.empty());
    popup->shouldSwallow(false);
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"below:began", "below:ended"}));
}

TEST_F(UILayerColourTest, OpacityReachesChildrenAndSelfOnlyWhenAsked) {
    auto popup = UILayerColour::create(Color4B{0, 0, 0, 150});
    auto inner = UILayerColour::create(Color4B{10, 10, 10, 200});
    auto leaf = LayerColor::create(Color4B{1, 1, 1, 255});
    inner->addChild(leaf);
    popup->addChild(inner);
    // The value travels from the popup through the inner layer to the leaf. Both popup layers pass
    // it on but keep their own 150 and 200; only the plain colour layer changes.
    popup->setOpacity(0);
    EXPECT_EQ(popup->getOpacity(), 150);
    EXPECT_EQ(inner->getOpacity(), 200);
    EXPECT_EQ(leaf->getOpacity(), 0);
    popup->setOpacityAppliedToSelf(true);
    popup->setOpacity(0);
    EXPECT_EQ(popup->getOpacity(), 0);
}

TEST_F(UILayerColourTest, ChildRemovingItselfDuringForwardingIsSafe) {
    auto popup = UILayerColour::create();
    popup->setTouchEnabled(true);
    // It leaves its parent while that parent is still going through its children, and uses no
    // member after doing so.
    struct Leaver : Button {
        bool touchBegan(Touch* t) override {
            Button::touchBegan(t);
            removeFromParent();
            return true;
        }
    };
    // Built by hand because Button::create would make a plain Button.
    Ref<Leaver> leaver(new Leaver);
    leaver->init();
    leaver->log = &log, leaver->name = "leaver", leaver->claim = true;
    leaver->setTouchEnabled(true);
    popup->addChild(leaver);
    // Dropping this reference leaves the child to its parent, so removal during the touch can
    // release the last hold on it. With the reference kept, the test would not reach that case.
    leaver.reset();
    scene->addChild(popup);
    tap();
    // The child claimed the touch, but having left the popup it hears no end.
    EXPECT_EQ(log, (std::vector<std::string>{"leaver:began"}));
    EXPECT_EQ(popup->getEntryByTag(kInvalidTag), nullptr);
}

// The layer is asked directly, without scene or dispatcher, so visibility is the only thing that
// changes the answer.
TEST_F(UILayerColourTest, HiddenUILayerDeclines) {
    auto layer = UILayer::create();
    auto touch = make<Touch>(1, Vec2{});
    EXPECT_TRUE(layer->touchBegan(touch.get()));
    layer->setVisible(false);
    EXPECT_FALSE(layer->touchBegan(touch.get()));
}
