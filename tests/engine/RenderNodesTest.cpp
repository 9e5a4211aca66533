/*
 * Checks scene nodes at two levels. Geometry tests visit a node into a DrawList and compare its
 * vertex positions, texture coordinates, triangle area, clips and culling with numbers worked out
 * by hand, which needs no renderer. Pixel tests draw offscreen, into a RenderTexture or through a
 * screenshot, and look up single pixels, counting rows from the top although node coordinates
 * start at the bottom left. Tests that run a scene share the one Director, so the fixture shuts it
 * down after each test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <set>

#include "engine/actions/ProgressTo.h"
#include "engine/render/Mask.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/NinePatch.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/storage/FileUtils.h"
#include "tests/engine/RenderTestUtil.h"

using namespace eng;
using namespace eng::testing;

namespace {
constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kClear{0, 0, 0, 0};

// A picture of one colour, with w * h pixels of four bytes each in RGBA order. With a plain colour
// the picture's content cannot affect a result, only the geometry can.
Ref<Texture> solid(int w, int h, Color4B c) {
    std::vector<uint8_t> pixels;
    for (int i = 0; i < w * h; ++i)
        pixels.insert(pixels.end(), {c.r, c.g, c.b, c.a});
    return Texture::create(w, h, std::move(pixels));
}

// Visits the node with no renderer involved. The visible rectangle spans -10000..10000 both ways,
// far beyond the positions used here, so nodes are not culled for lying off screen. Starting from
// the identity transform leaves vertices in the space of the node's parent, which is why a node's
// own position shows up in the expected values.
DrawList drawn(Node* node) {
    DrawList list;
    list.reset({-10000, -10000, 20000, 20000});
    node->visit(list, AffineTransform::identity());
    return list;
}

// Adds up the triangles' areas, each half the cross product of two edges. Taking the absolute
// value makes winding irrelevant. Overlapping triangles count twice, so a total equal to the
// outline's area also speaks against overlaps and gaps.
float area(const DrawList& list) {
    float sum = 0;
    const auto& v = list.vertices();
    const auto& idx = list.indices();
    // Written as i + 2 < size because size is unsigned: size - 2 would wrap round to a huge number
    // on an empty list.
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        const Vec2 a = v[idx[i]].position, b = v[idx[i + 1]].position, c = v[idx[i + 2]].position;
        sum += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return sum;
}

// The distinct values of one vertex field, to a thousandth.
template <class F>
std::set<float> distinct(const DrawList& list, F field) {
    // Sets compare floats exactly, so rounding is what merges vertices differing only by float
    // noise. Expected values must be given to a thousandth too: 30 / 90 * 100 is written 33.333f.
    std::set<float> values;
    for (const Vertex& v : list.vertices())
        values.insert(std::round(field(v) * 1000) / 1000);
    return values;
}
std::set<float> xs(const DrawList& list) {
    return distinct(list, [](const Vertex& v) { return v.position.x; });
}
std::set<float> ys(const DrawList& list) {
    return distinct(list, [](const Vertex& v) { return v.position.y; });
}
std::set<float> us(const DrawList& list) {
    // On a 100-pixel picture covering the full 0..1 range, these values are simply pixel columns.
    return distinct(list, [](const Vertex& v) { return v.u * 100; });  // in hundredths
}
std::set<float> vs(const DrawList& list) {
    return distinct(list, [](const Vertex& v) { return v.v * 100; });
}

class RenderNodesTest : public ::testing::Test {
protected:
    // Runs even after a failed ASSERT, so a scene started by one test is not still running in the
    // next.
    void TearDown() override { Director::shutdown(); }
};
}  // namespace

TEST_F(RenderNodesTest, NinePatchKeepsCornersAndStretchesTheMiddle) {
    auto texture = solid(90, 90, kRed);
    auto panel = NinePatch::createWithTexture(texture, {0, 0, 90, 90}, {30, 30, 30, 30});
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->getContentSize(), (Size{90, 90}));
    panel->setPreferredSize({600, 380});
    panel->setPosition(300, 190);  // anchored at its centre: the panel spans 0..600 x 0..380
    DrawList list = drawn(panel);
    // The outer columns keep their 30 units and the middle takes the rest: 600 - 30 = 570. The
    // picture is still cut at its thirds, 30 / 90 and 60 / 90, as the u values below show.
    EXPECT_EQ(xs(list), (std::set<float>{0, 30, 570, 600}));
    EXPECT_EQ(ys(list), (std::set<float>{0, 30, 350, 380}));
    EXPECT_EQ(us(list), (std::set<float>{0, 33.333f, 66.667f, 100}));
    // Nine cells of two triangles with three indices each: 9 * 2 * 3 = 54.
    EXPECT_EQ(list.indices().size(), 54u);
    EXPECT_FLOAT_EQ(area(list), 600 * 380);

    // Cap insets off centre, on a part of the picture: columns 42 | 2 | 42 and rows 32 | 2 | 30 of an 86 x 64 area.
    auto bubble = NinePatch::createWithTexture(solid(100, 100, kRed), {0, 0, 86, 64}, {42, 32, 2, 2});
    bubble->setAnchorPoint({0, 0});
    bubble->setPreferredSize({200, 100});
    list = drawn(bubble);
    // The right cap is 86 - 42 - 2 = 42 wide, so it starts at 200 - 42 = 158. Vertically y runs up
    // while v runs down the picture: the 32 top rows fill y 68..100 and the 30 bottom rows y
    // 0..30.
    EXPECT_EQ(xs(list), (std::set<float>{0, 42, 158, 200}));
    EXPECT_EQ(ys(list), (std::set<float>{0, 30, 68, 100}));  // the bottom row is the picture's last 30 rows
    EXPECT_EQ(vs(list), (std::set<float>{0, 32, 34, 64}));

    // Smaller than its corners: they shrink evenly and the middle vanishes.
    panel->setPreferredSize({40, 40});
    list = drawn(panel);
    // The two 30-unit caps need 60 but get 40, so each shrinks to 30 * 40 / 60 = 20. Around the
    // centre at 300 that gives 280, 300 and 320, with a single line where the middle was.
    EXPECT_EQ(xs(list), (std::set<float>{280, 300, 320}));
    EXPECT_FLOAT_EQ(area(list), 40 * 40);
}

TEST_F(RenderNodesTest, RadialProgressSweepsClockwiseFromTwelve) {
    auto sprite = Sprite::createWithTexture(solid(100, 60, kRed));
    auto timer = ProgressTimer::create(sprite);
    ASSERT_TRUE(timer);
    timer->setAnchorPoint({0, 0});
    EXPECT_EQ(timer->getContentSize(), (Size{100, 60}));
    EXPECT_TRUE(drawn(timer).vertices().empty());  // 0 %: nothing

    timer->setPercentage(25);
    DrawList quarter = drawn(timer);
    // The fan runs through (50, 30), (50, 60), (100, 60) and (100, 30), a 50 x 30 rectangle of
    // 1500 square units.
    EXPECT_FLOAT_EQ(area(quarter), 100 * 60 / 4.0f);
    // The top right quarter: centre, 12 o'clock, the corner, 3 o'clock.
    EXPECT_EQ(xs(quarter), (std::set<float>{50, 100}));
    EXPECT_EQ(ys(quarter), (std::set<float>{30, 60}));

    timer->setPercentage(62.5f);  // past 6 o'clock, ending on the bottom edge
    // 62.5 % is 225 degrees: the right half, 3000, plus the 45 degrees after 6 o'clock. That ray
    // falls 30 to the bottom edge and so moves 30 left, to (20, 0), adding a triangle of 450. The
    // angle is a true one, not stretched to the picture's shape: a ray into the corner (0, 0)
    // would give 3750 instead of 3450.
    EXPECT_NEAR(area(drawn(timer)), 6000 / 2.0f + 30 * 30 / 2.0f, 0.5f);

    timer->setPercentage(150);  // clamped
    EXPECT_EQ(timer->getPercentage(), 100);
    EXPECT_FLOAT_EQ(area(drawn(timer)), 6000);

    // On screen, 25 % fills the top right quarter of the picture and nothing else.
    timer->setPercentage(25);
    auto renderer = Renderer::offscreen(100, 60);
    renderer->render(drawn(timer), {0, 0, 100, 60}, {100, 60});
    // One unit is one pixel here. Row 15 lies in the upper half because rows count from the top,
    // and what is not drawn reads as opaque black.
    const Pixels shot{renderer->readPixels(), 100};
    EXPECT_EQ(shot.at(75, 15), kRed);
    EXPECT_EQ(shot.at(25, 15), (Color4B{0, 0, 0, 255}));
    EXPECT_EQ(shot.at(75, 45), (Color4B{0, 0, 0, 255}));
}

// A ring like the statistics window's: each share lights the ring from 12 o'clock clockwise to its angle and no
// further, whether the sweep ends before the first corner of the picture, past it or past several.
TEST_F(RenderNodesTest, RadialProgressOnARingLightsExactlyItsAngle) {
    constexpr int kSide = 150;
    // The outer radius of 74 stays inside the half side of 75, so the ring does not touch the
    // picture's edge.
    const auto onRing = [](float x, float y) {
        const float r = std::hypot(x - kSide / 2.0f, y - kSide / 2.0f);
        return r >= 63 && r <= 74;
    };
    std::vector<uint8_t> pixels;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            pixels.insert(pixels.end(), {255, 0, 0, static_cast<uint8_t>(onRing(x + 0.5f, y + 0.5f) ? 255 : 0)});
    auto timer = ProgressTimer::create(Sprite::createWithTexture(Texture::create(kSide, kSide, std::move(pixels))));
    timer->setAnchorPoint({0, 0});
    // The corners of a square lie at 45, 135, 225 and 315 degrees. The shares end at 29.7 (before
    // the first), 67.5 (past one), 162 (past two), 225 (exactly on the third) and 334.8 (past all
    // four).
    for (const float percentage : {8.25f, 18.75f, 45.0f, 62.5f, 93.0f}) {
        SCOPED_TRACE(percentage);
        timer->setPercentage(percentage);
        auto renderer = Renderer::offscreen(kSide, kSide);
        renderer->render(drawn(timer), {0, 0, kSide, kSide}, {kSide, kSide});
        const Pixels shot{renderer->readPixels(), kSide};
        const float sweep = percentage * 3.6f;
        int wrong = 0;
        for (int row = 0; row < kSide; ++row)
            for (int x = 0; x < kSide; ++x) {
                const float px = x + 0.5f, py = kSide - row - 0.5f;  // rows run top down
                const float r = std::hypot(px - kSide / 2.0f, py - kSide / 2.0f);
                if (r < 65 || r > 72) continue;  // inside the ring, clear of its blended rims
                // The arguments are swapped on purpose: atan2(dx, dy) is 0 at 12 o'clock and grows
                // clockwise, so 3 o'clock gives 90. The left half comes out negative and is moved
                // to 180..360 below.
                float angle = std::atan2(px - kSide / 2.0f, py - kSide / 2.0f) * 180 / std::numbers::pi_v<float>;
                if (angle < 0) angle += 360;
                if (angle < 2 || std::abs(angle - sweep) < 2 || angle > 358) continue;  // the edges blend
                // A pixel is wrong if it is lit beyond the sweep or dark within it. Counting them
                // gives one failure per percentage instead of one for each pixel.
                wrong += (shot.at(x, row).r > 128) != (angle < sweep);
            }
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(RenderNodesTest, ProgressActionsDriveTheTimer) {
    auto scene = Scene::create();
    auto timer = ProgressTimer::create(Sprite::createWithTexture(solid(10, 10, kRed)));
    scene->addChild(timer);
    Director::shared().runWithScene(scene);
    Director::shared().mainLoop(0.016f);
    timer->runAction(ProgressTo::create(1, 75));
    for (int i = 0; i < 4; ++i)
        Director::shared().mainLoop(0.25f);
    // Four steps of 0.25 s bring only 0.75 of the way, 75 * 0.75 = 56.25: the first step after
    // runAction starts the action without using up time. The fifth step ends it on exactly 75.
    EXPECT_NEAR(timer->getPercentage(), 56.25f, 0.01f);
    Director::shared().mainLoop(0.25f);
    EXPECT_EQ(timer->getPercentage(), 75);
}

TEST_F(RenderNodesTest, BarProgressGrowsFromItsMidpointAlongItsRate) {
    auto timer = ProgressTimer::create(Sprite::createWithTexture(solid(100, 20, kRed)));
    timer->setType(ProgressType::Bar);
    timer->setAnchorPoint({0, 0});
    timer->setMidpoint({0, 0.5f});
    timer->setBarChangeRate({1, 0});
    timer->setPercentage(30);
    DrawList list = drawn(timer);
    // The rate {1, 0} lets only the width follow the percentage, and the midpoint is the spot that
    // stays put. At x = 0 the bar covers 0..30; at 0.5 the 30 units spread evenly around 50,
    // giving 35..65. The picture is cut, not squeezed, so u ends at 30 as well.
    EXPECT_EQ(xs(list), (std::set<float>{0, 30}));
    EXPECT_EQ(ys(list), (std::set<float>{0, 20}));  // the height does not follow
    EXPECT_EQ(us(list), (std::set<float>{0, 30}));
    timer->setMidpoint({0.5f, 0.5f});
    EXPECT_EQ(xs(drawn(timer)), (std::set<float>{35, 65}));
}

TEST_F(RenderNodesTest, ClippingNodeCutsItsChildrenToItsRectangle) {
    auto clip = ClippingNode::create({10, 10, 30, 20});
    clip->setPosition(100, 100);
    auto child = LayerColor::create(kRed, 200, 200);
    clip->addChild(child);
    DrawList list = drawn(clip);
    ASSERT_EQ(list.clips().size(), 1u);
    // The clip is stored in the list's coordinates, the node's position plus its rectangle: 100 +
    // 10 = 110. The command refers to it by its index in clips().
    EXPECT_EQ(list.clips()[0], Rect(110, 110, 30, 20));
    ASSERT_EQ(list.commands().size(), 1u);
    EXPECT_EQ(list.commands()[0].clip, 0);

    // What lies wholly outside the clip is not drawn at all.
    auto far = LayerColor::create(kRed, 5, 5);
    far->setPosition(500, 500);
    clip->addChild(far);
    // Inside the clip node the layer lands at (600, 600), well within the visible rectangle of the
    // list, so it is the clip alone that culls it.
    EXPECT_EQ(drawn(clip).culledCount(), 1u);
    clip->setClippingEnabled(false);
    EXPECT_TRUE(drawn(clip).clips().empty());
}

TEST_F(RenderNodesTest, RenderTextureDrawsNodesIntoItsPictureAndSavesIt) {
    auto rt = RenderTexture::create(40, 20);
    ASSERT_TRUE(rt);
    EXPECT_FALSE(RenderTexture::create(0, 20));
    auto square = LayerColor::create(kRed, 10, 10);
    square->setPosition(5, 0);  // bottom left of the picture
    rt->beginWithClear({0, 0, 255, 255});
    rt->visitNode(square);
    ASSERT_TRUE(rt->end());
    // Pixels keeps its own copy of the bytes, so it must be filled after end() and again after the
    // second drawing. The square covers columns 5..14 and, in a picture 20 high, rows 10..19.
    Pixels pixels{rt->getTexture()->pixels(), 40};
    EXPECT_EQ(pixels.at(5, 19), kRed);
    EXPECT_EQ(pixels.at(14, 10), kRed);
    EXPECT_EQ(pixels.at(4, 19), (Color4B{0, 0, 255, 255}));
    EXPECT_EQ(pixels.at(14, 9), (Color4B{0, 0, 255, 255}));

    // begin without clearing keeps what was there.
    square->setPosition(30, 10);
    rt->begin();
    rt->visitNode(square);
    rt->end();
    pixels = {rt->getTexture()->pixels(), 40};
    EXPECT_EQ(pixels.at(5, 19), kRed);
    EXPECT_EQ(pixels.at(35, 5), kRed);
    EXPECT_EQ(pixels.at(20, 5), (Color4B{0, 0, 255, 255}));

    // The process id keeps test runs going on at the same time from sharing a file.
    const auto path = std::filesystem::temp_directory_path() / ("rt-" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(rt->saveToFile(path.string()));
    auto bytes = FileUtils::shared().readFile(path.string());
    // The bytes are already in memory, so the file goes before an ASSERT that could leave the test
    // early.
    std::filesystem::remove(path);
    int w = 0, h = 0;
    std::vector<uint8_t> decoded;
    ASSERT_TRUE(bytes && TextureCache::decode(*bytes, w, h, decoded));
    EXPECT_EQ(w, 40);
    EXPECT_EQ(decoded, rt->getTexture()->pixels());
    EXPECT_FALSE(rt->saveToFile("/nonexistent-dir/x.png"));
}

TEST_F(RenderNodesTest, MaskCutKeepsThePictureWhereTheMaskIsOpaque) {
    // Picture 3 x 2: red top row, green bottom row. Mask 2 x 1: opaque, then half.
    auto picture = Texture::create(3, 2, {255, 0,   0, 255, 255, 0,   0, 255, 255, 0,   0, 255,  //
                                          0,   255, 0, 255, 0,   255, 0, 200, 0,   255, 0, 255});
    auto mask = Texture::create(2, 1, {9, 9, 9, 255, 9, 9, 9, 128});
    // The result takes the mask's size, the picture's colours and the product of both alphas: 200
    // * 128 / 255 = 100. The mask's own colour, 9, does not appear.
    auto cut = cutWithMask(*picture, *mask);
    ASSERT_EQ(cut->pixelWidth(), 2);
    ASSERT_EQ(cut->pixelHeight(), 1);
    // Aligned at the bottom left, the mask covers the green row.
    EXPECT_EQ((std::vector<uint8_t>(cut->pixels())), (std::vector<uint8_t>{0, 255, 0, 255, 0, 255, 0, 100}));
    // A mask larger than the picture is transparent where the picture does not reach.
    auto big = cutWithMask(*mask, *picture);
    const Pixels pixels{big->pixels(), 3};
    EXPECT_EQ(pixels.at(0, 0), kClear);
    EXPECT_EQ(pixels.at(2, 1), kClear);
    EXPECT_EQ(pixels.at(1, 1).a, 100);  // 128 x 200 / 255
}

TEST_F(RenderNodesTest, ScreenshotShowsTheRunningSceneLetterboxed) {
    auto scene = Scene::create();
    scene->addChild(LayerColor::create(kRed));
    Director::shared().runWithScene(scene);
    Director::shared().mainLoop(0.016f);
    auto shot = captureScreen();
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->pixelWidth(), 640);
    EXPECT_EQ(shot->pixelHeight(), 1136);
    EXPECT_EQ((Pixels{shot->pixels(), 640}.at(320, 568)), kRed);
    // At a height of 100, a picture of 640 x 1136 proportions is about 56 wide and covers columns
    // 172 to 228. Column 200 is therefore scene and column 10 is bar.
    auto wide = captureScreen(400, 100);  // bars left and right
    ASSERT_TRUE(wide);
    const Pixels pixels{wide->pixels(), 400};
    EXPECT_EQ(pixels.at(200, 50), kRed);
    EXPECT_EQ(pixels.at(10, 50), (Color4B{0, 0, 0, 255}));
}
