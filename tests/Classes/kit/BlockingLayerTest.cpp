/*
 * Checks the single layer that covers the running scene while something is awaited: who may raise
 * it, who may lower it and which popups it holds back. Raising returns the layer, or null while
 * another is up; lowering returns whether the tag or owner matched. These calls are static and
 * share one current layer, which must be forgotten when its scene goes. Screens therefore depend
 * on each other's tags and owners being told apart, and most checks pair a lowering that must fail
 * with one that must work.
 */
#include <gtest/gtest.h>

#include "KitFixture.h"
#include "engine/ui/MenuItemImage.h"
#include "kit/ActivityIndicator.h"
#include "kit/AlertMessagePopup.h"
#include "kit/BlockingLayer.h"

using namespace eng;

namespace {
class BlockerTest : public KitTest {
protected:
    void TearDown() override {
        // The current layer is shared by all tests. One left behind would make the next test's
        // attempt to raise a layer return null.
        if (BlockingLayer* layer = BlockingLayer::current()) layer->removeFromParentAndCleanup(true);
        KitTest::TearDown();
    }
    // The alert counts its closings through the pointer, so closes has to outlive it. The 0.3 s of
    // frames let the alert finish opening before a test taps it.
    Ref<AlertMessagePopup> openAlert(int* closes) {
        auto alert = AlertMessagePopup::create("Title", "Message", [closes](Object*) { ++*closes; });
        scene->addChild(alert, 100);
        frames(0.3f);
        return alert;
    }
    Vec2 okButton(AlertMessagePopup* alert) { return centreOf(alert->getButtonMenu()->getChildren().front()); }
};
}  // namespace

TEST_F(BlockerTest, OnlyTheMatchingTagRemovesItAndOnlyOneIsUp) {
    BlockingLayer* layer = BlockingLayer::addBlockingLayerWithText("Please wait", nullptr, 7);
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->getParent(), scene.get());
    EXPECT_EQ(layer->getZOrder(), BlockingLayer::kZOrder);
    // A different tag makes no difference: while one layer is up, a second is refused and the
    // first stays as it is.
    EXPECT_EQ(BlockingLayer::addBlockingLayerWithText("Again", nullptr, 8), nullptr);
    EXPECT_EQ(BlockingLayer::addInvisibleBlokingLayer(nullptr), nullptr);
    EXPECT_FALSE(BlockingLayer::removeBlockingLayer(5));
    EXPECT_EQ(BlockingLayer::current(), layer);
    EXPECT_TRUE(BlockingLayer::removeBlockingLayer(7));
    EXPECT_EQ(BlockingLayer::current(), nullptr);
    // Nothing is up any more, so even the right tag reports false.
    EXPECT_FALSE(BlockingLayer::removeBlockingLayer(7));

    // The three text-less kinds carry the tag 0.
    ASSERT_TRUE(BlockingLayer::addVisibleBlokingLayer(nullptr, 50));
    EXPECT_TRUE(BlockingLayer::removeBlockingLayer(0));
    // No layer is up at this point, so the null does not come from the rule of one at a time: this
    // call raises nothing for these arguments.
    EXPECT_EQ(BlockingLayer::addBlockingLayer(nullptr, 1), nullptr);
}

TEST_F(BlockerTest, OnlyItsOwnerLowersALayerEvenWhenAnotherOwnerHasTheSameTag) {
    // Both owners carry the tag 0, so only their identity tells them apart. The layer keeps the
    // owner's address, as getOwner shows, so an owner has to outlive its layer; static storage
    // sees to that.
    static constexpr BlockerOwner kMine{0, "mine"}, kTheirs{0, "theirs"};
    BlockingLayer* layer = BlockingLayer::addBlockingLayerWithText("Please wait", kMine);
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->getParentTag(), 0);
    EXPECT_EQ(layer->getOwner(), &kMine);
    EXPECT_FALSE(BlockingLayer::removeBlockingLayer(kTheirs));
    EXPECT_FALSE(BlockingLayer::removeBlockingLayer(0)) << "a lowering by tag alone is another screen's";
    EXPECT_EQ(BlockingLayer::current(), layer);
    EXPECT_TRUE(BlockingLayer::removeBlockingLayer(kMine));

    // The text-less kinds too; and a layer raised by tag alone is not lowered by an owner of that tag.
    ASSERT_TRUE(BlockingLayer::addInvisibleBlokingLayer(nullptr, kTheirs));
    EXPECT_FALSE(BlockingLayer::removeBlockingLayer(kMine));
    EXPECT_TRUE(BlockingLayer::removeBlockingLayer(kTheirs));
    ASSERT_TRUE(BlockingLayer::addVisibleBlokingLayer(nullptr, 50));
    // This layer has no owner, so kMine cannot lower it although the tags are equal; the plain tag
    // 0 can.
    EXPECT_FALSE(BlockingLayer::removeBlockingLayer(kMine));
    EXPECT_TRUE(BlockingLayer::removeBlockingLayer(0));
}

TEST_F(BlockerTest, ShowsASpinningPanel) {
    BlockingLayer* layer = BlockingLayer::addBlockingLayerWithText("Please wait", nullptr, 1);
    ASSERT_TRUE(layer);
    ASSERT_EQ(layer->getChildrenCount(), 1u);
    Node* panel = layer->getChildren().front();
    EXPECT_EQ(panel->getContentSize(), (Size{320, 320}));
    ActivityIndicator* spinner = nullptr;
    for (const Ref<Node>& child : panel->getChildren())
        if (auto* s = dynamic_cast<ActivityIndicator*>(child.get())) spinner = s;
    ASSERT_TRUE(spinner);
    EXPECT_TRUE(spinner->isAnimating());
    frames(0.35f);
    EXPECT_FLOAT_EQ(spinner->getRotation(), 90);
}

TEST_F(BlockerTest, OutranksThePopupsBeneathButNotAnAlertOpenedAfterIt) {
    int beneathCloses = 0, laterCloses = 0;
    auto beneath = openAlert(&beneathCloses);
    ASSERT_TRUE(BlockingLayer::addInvisibleBlokingLayer(nullptr));
    // Neither a tap on the button nor the back key may reach the alert under the blocker. The half
    // second would give a closing that had started time to finish and be counted.
    tap(okButton(beneath));
    back();
    frames(0.5f);
    EXPECT_EQ(beneathCloses, 0);
    EXPECT_FALSE(beneath->isClosing());

    // Rank follows the order of opening: this alert came after the blocker, so it takes taps while
    // the earlier one stays shut off.
    auto later = openAlert(&laterCloses);
    EXPECT_FALSE(BlockingLayer::current()->isVisible());  // out of sight while the alert is up
    tap(okButton(later));
    frames(0.5f);
    EXPECT_EQ(laterCloses, 1);
    EXPECT_EQ(beneathCloses, 0);
    EXPECT_TRUE(BlockingLayer::current()->isVisible());
    // Closing the later alert gives control back to the blocker, not to the alert beneath it.
    tap(okButton(beneath));
    frames(0.5f);
    EXPECT_EQ(beneathCloses, 0);

    // Lowered, it gives the screen back.
    EXPECT_TRUE(BlockingLayer::removeBlockingLayer(0));
    tap(okButton(beneath));
    frames(0.5f);
    EXPECT_EQ(beneathCloses, 1);
}

TEST_F(BlockerTest, IsForgottenWithItsScene) {
    ASSERT_TRUE(BlockingLayer::addBlockingLayerWithText("Please wait", nullptr, 3));
    auto next = Scene::create();
    Director::shared().replaceScene(next);
    // Running a frame lets the new scene take over. The layer goes with the old one without anyone
    // lowering it, and current() must not keep pointing to it.
    frame();
    EXPECT_EQ(BlockingLayer::current(), nullptr);
    BlockingLayer* fresh = BlockingLayer::addBlockingLayerWithText("Please wait", nullptr, 4);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->getParent(), next.get());
    // The tag 3 went with the old scene; only the new layer's own tag counts.
    EXPECT_FALSE(BlockingLayer::removeBlockingLayer(3));
    EXPECT_TRUE(BlockingLayer::removeBlockingLayer(4));
}
