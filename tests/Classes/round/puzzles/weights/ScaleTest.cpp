// One balance: where its objects stand on the pans, and which way it moves.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/UiTestSupport.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/storage/FileUtils.h"
#include "round/puzzles/weights/Scale.h"

namespace {

// Builds scales directly, without a puzzle screen around them. Those that are animated are added
// to the test's scene first.
class ScaleTest : public eng::testing::UiTest {
protected:
    void SetUp() override {
        // Logging, the resource folder and the audio device are settled before the base class sets
        // up. If the environment variable is not set, the resource root stays as it was.
        eng::setLogQuiet(true);
        if (const char* res = std::getenv("DEXAMORA_RES"))
            eng::FileUtils::shared().setResourceRoot(std::string(res) + "/");
        eng::AudioEngine::setDeviceAllowed(false);
        UiTest::SetUp();
    }
    void TearDown() override {
        // The base class is torn down while the log is still quiet, in the reverse order of
        // SetUp().
        UiTest::TearDown();
        eng::setLogQuiet(false);
    }
    /// How far the sprite's centre stands in from the outer edge of its pan, and its height above the pan's centre.
    static eng::Vec2 placeOnPan(const eng::Sprite& sprite, const eng::Sprite& plate, bool left) {
        // The outer edge is the left one for the left pan and the right one for the right pan. The
        // sign below makes inward positive on both: with a plate 80 wide centred at 100, a sprite
        // at 110 on a left pan and one at 90 on a right pan both stand 50 in.
        const float edge = plate.getPosition().x + (left ? -1 : 1) * plate.getContentSize().width / 2;
        return {(left ? 1 : -1) * (sprite.getPosition().x - edge), sprite.getPosition().y - plate.getPosition().y};
    }
};

TEST_F(ScaleTest, PansFillFromTheirOuterEdgeAndStandObjectsOnThePlate) {
    const std::vector<WeightObject> one = {{3, 100}};
    const std::vector<WeightObject> three = {{4, 25}, {5, 25}, {6, 50}};
    eng::Ref<Scale> scale = Scale::create(one, three);
    ASSERT_NE(scale, nullptr);
    EXPECT_EQ(scale->leftWeight(), 100);
    EXPECT_EQ(scale->rightWeight(), 100);
    ASSERT_EQ(scale->leftSprites().size(), 1u);
    ASSERT_EQ(scale->rightSprites().size(), 3u);
    const eng::Sprite* leftPlate = scale->leftPlate();
    const eng::Sprite* rightPlate = scale->rightPlate();
    EXPECT_EQ(placeOnPan(*scale->leftSprites()[0], *leftPlate, true), eng::Vec2(50, 12)) << "one object: 50 in";
    // The first sprite's half width serves for the whole row, so the check relies on the three
    // sprites being equally wide.
    const float half = scale->rightSprites()[0]->getContentSize().width / 2;
    float offset = 25;
    for (const auto& sprite : scale->rightSprites()) {
        EXPECT_EQ(placeOnPan(*sprite, *rightPlate, false), eng::Vec2(offset, 12));
        // Rounded down at each step, not once at the end: a half width of 20.5 gives 25, 45, 65,
        // where rounding at the end would give 66.
        offset = std::floor(offset + half);
    }
}

TEST_F(ScaleTest, TheRodLeansTowardsTheHeavierPanAndABalancedOneRocks) {
    // The differences are 50 and 25, yet the angles are equal in size: the lean shows which side
    // is heavier, not by how much.
    struct {
        std::vector<WeightObject> left, right;
        float rod, needle;
    } cases[] = {{{{1, 100}}, {{2, 50}}, -20, -15}, {{{1, 25}}, {{2, 50}}, 20, 15}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rod);
        eng::Ref<Scale> scale = Scale::create(c.left, c.right);
        scene->addChild(scale.get());
        scale->playScaleAnimation();
        frames(1);
        EXPECT_NEAR(scale->rod()->getRotation(), c.rod, 0.01);
        EXPECT_NEAR(scale->needle()->getRotation(), c.needle, 0.01);
        scale->removeFromParent();
    }
    eng::Ref<Scale> level = Scale::create({{1, 50}, {2, 50}}, {{3, 100}});
    scene->addChild(level.get());
    level->playScaleAnimation();
    // Both extremes start at 0, so the rod has to swing to either side to pass. Sampling each
    // frame may miss the exact peak, which is why the tolerance is wider than above.
    float lowest = 0, highest = 0;
    for (int i = 0; i < 240; ++i) {
        frame();
        lowest = std::min(lowest, level->rod()->getRotation());
        highest = std::max(highest, level->rod()->getRotation());
    }
    EXPECT_NEAR(lowest, -2, 0.05);
    EXPECT_NEAR(highest, 2, 0.05);
}

}  // namespace
