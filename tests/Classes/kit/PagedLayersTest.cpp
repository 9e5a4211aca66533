/*
 * Exercises two paged scrolling layers with simulated swipes, and a sprite animation player with a
 * small file written on the spot. The paging tests share a swipe helper that also waits for the
 * page to settle, so positions can be compared exactly afterwards. Both layers count pages from 1
 * and move their own x position to minus 640 for each page turned. The animation test builds a
 * file with deliberate gaps and steps frames to compare the pose with values worked out by hand.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "KitFixture.h"
#include "engine/render/DrawList.h"
#include "kit/ScrollLayer.h"
#include "kit/ScrollLayerN.h"
#include "kit/SpriterNode.h"

using namespace eng;

namespace {
Ref<Array> pages(int count) {
    auto list = Array::create();
    // The red value grows by 80 a page and stays within a byte for up to four pages.
    for (int i = 0; i < count; ++i)
        list->addObject(LayerColor::create(Color4B{static_cast<uint8_t>(80 * i), 0, 0, 255}));
    return list;
}

struct PageListener : Object, ScrollLayerDelegate {
    void scrollLayerScrolledToPageNumber(ScrollLayerN*, int page) override { heard.push_back(page); }
    std::vector<int> heard;
};

class PagedTest : public KitTest {
protected:
    void swipe(float dx) {
        auto touch = down({320, 500});
        move(touch, {320 + dx, 500});
        up(touch);
        // The wait covers the glide to the chosen page; the tests read positions only after it.
        frames(0.4f);
    }
};
}  // namespace

// A third of 640 is about 213.3, so 213 points spring back to page 1 and 214 turn to page 2.
TEST_F(PagedTest, ScrollLayerTurnsPastAThirdOfAPage) {
    auto layer = ScrollLayer::layerWithLayers(pages(3), 0);
    scene->addChild(layer);
    EXPECT_EQ(layer->getPageWidth(), 640);
    swipe(-213);
    EXPECT_EQ(layer->getCurrentPage(), 1);
    EXPECT_EQ(layer->getPositionX(), 0);
    swipe(-214);
    EXPECT_EQ(layer->getCurrentPage(), 2);
    EXPECT_EQ(layer->getPositionX(), -640);
    swipe(-300);
    swipe(-300);  // no fourth page
    EXPECT_EQ(layer->getCurrentPage(), 3);
    EXPECT_EQ(layer->getPositionX(), -1280);
    // The same threshold works backwards: 250 points to the right return from page 3 to page 2.
    swipe(250);
    EXPECT_EQ(layer->getCurrentPage(), 2);
}

TEST_F(PagedTest, ScrollLayerNBouncesOnTheFirstPageAndStillTells) {
    auto layer = ScrollLayerN::layerWithLayers(pages(2), 0);
    auto listener = make<PageListener>();
    layer->setDelegate(listener.get());
    scene->addChild(layer);
    // Children are tagged from 0 while screens count from 1, so tag 1 is the second screen, one
    // page width along.
    EXPECT_EQ(layer->getChildByTag(1)->getPositionX(), 640);
    // There is no page before the first, so the layer returns to 0. The listener still hears page
    // 1, which is the first entry in the list checked below.
    swipe(300);
    EXPECT_EQ(layer->getCurrentScreen(), 1);
    EXPECT_EQ(layer->getPositionX(), 0);
    swipe(-300);
    EXPECT_EQ(listener->heard, (std::vector<int>{1, 2}));
    EXPECT_EQ(layer->getPositionX(), -640);

    // A page added later lands behind the last one: tag 2 at 2 * 640 = 1280.
    layer->addMoreLayer(LayerColor::create(Color4B{0, 0, 255, 255}));
    EXPECT_EQ(layer->getTotalScreensCount(), 3);
    EXPECT_EQ(layer->getChildByTag(2)->getPositionX(), 1280);
    layer->deleteAllChildern();
    EXPECT_EQ(layer->getChildrenCount(), 0u);
}

TEST_F(PagedTest, ScrollLayerNClipsToItsViewRectangle) {
    auto layer = ScrollLayerN::layerWithLayers(pages(2), 0);
    layer->setViewRect(Rect{0, 100, 640, 300});
    layer->setClippingEnable(true);
    scene->addChild(layer);
    DrawList list;
    Director::shared().drawScene(list);
    // This has to be an ASSERT, since back() on an empty list is undefined.
    ASSERT_FALSE(list.clips().empty());
    EXPECT_EQ(list.clips().back(), (Rect{0, 100, 640, 300}));
}

TEST_F(PagedTest, SpriterNodePlaysItsKeysAndSkipsWhatIsMissing) {
    const auto dir = std::filesystem::temp_directory_path() / "spriter-test";
    std::filesystem::create_directories(dir);
    const auto file = dir / "walk.scml";
    // Keys at 0 and 0 (an empty interval), then 500 ms; a reference to a timeline that does not exist; a file
    // without a picture.
    std::ofstream(file) << R"(<?xml version="1.0"?>
<spriter_data scml_version="1.0" generator="test" generator_version="1">
  <folder id="0"><file id="0" name="zx-popup.png" width="90" height="90"/><file id="1" name="no-such.png"/></folder>
  <entity id="0" name="walker">
    <animation id="0" name="step" length="1000">
      <mainline>
        <key id="0" time="0"><object_ref id="0" timeline="0" key="0"/><object_ref id="1" timeline="9" key="0"/></key>
        <key id="1" time="0"><object_ref id="0" timeline="0" key="1"/><object_ref id="1" timeline="9" key="0"/></key>
        <key id="2" time="500"><object_ref id="0" timeline="0" key="2"/></key>
      </mainline>
      <timeline id="0">
        <key id="0" time="0"><object folder="0" file="0" x="0" y="0" angle="350"/></key>
        <key id="1" time="0"><object folder="0" file="0" x="10" y="0" angle="350" pivot_x="0.5"/></key>
        <key id="2" time="500"><object folder="0" file="1" x="110" y="50" angle="10"/></key>
      </timeline>
    </animation>
    <animation id="1" name="rest" length="200"/>
  </entity>
</spriter_data>)";
    auto node = SpriterNode::create(file.string());
    // The directory goes as soon as the node exists, so playback has to work from what was loaded.
    std::filesystem::remove_all(dir);
    ASSERT_TRUE(node);
    // The arguments are folder and file. File 1 is listed but its picture is missing, and folder 3
    // is not listed; both give null.
    EXPECT_TRUE(node->getSprite(0, 0));
    EXPECT_EQ(node->getSprite(0, 1), nullptr);
    EXPECT_EQ(node->getSprite(3, 0), nullptr);
    scene->addChild(node);

    Sprite* sprite = node->getSprite(0, 0);
    frame();  // the first key pair has no length: t = 0
    // Keys 0 and 1 both stand at 0 ms, so the player must step over the empty interval instead of
    // dividing by its length.
    EXPECT_EQ(node->currentAnimation()->mainKey, 1u);
    frames(0.25f);
    // Sixteen frames into the half second from x 10 to 110, turning counter-clockwise from 350 through 360 to 10.
    const float t = (16 / 60.0f) / 0.5f;
    // One frame above plus fifteen here make t = 0.533, so x is about 63.3. The angle is 350 +
    // 10.7 = 360.7, taking the short way through 360, and the node's rotation is its negative,
    // about -0.7.
    EXPECT_NEAR(sprite->getPositionX(), 10 + 100 * t, 0.01);
    EXPECT_NEAR(sprite->getRotation(), -(350 + 20 * t - 360), 0.01);
    EXPECT_FLOAT_EQ(sprite->getAnchorPoint().y, 1);  // no pivot_y: the top edge
    DrawList list;
    // Nothing is compared here: drawing just has to get through a key that refers to the absent
    // timeline 9.
    Director::shared().drawScene(list);

    node->PlayNext();
    EXPECT_EQ(node->currentAnimation()->name, "rest");
    // "rest" has no keys at all, and 0.3 s runs past its 200 ms length.
    frames(0.3f);
    EXPECT_EQ(SpriterNode::create("no-such-file.scml"), nullptr);
}
