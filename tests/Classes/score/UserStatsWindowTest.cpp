/*
 * Checks the player's statistics window from the share of a ring up to the pixels drawn. Tests
 * pass replies straight to the window's callback, switch categories by name, and read the progress
 * circles found in its node tree. The circles sweep for a second, so the director has to run past
 * that before a value is read. The last test draws the window offscreen and measures how much of
 * each track is covered.
 */
#include "score/UserStatsWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <numbers>

#include "../model/ModelFixture.h"
#include "engine/UiTestSupport.h"
#include "engine/net/HttpResponse.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ProgressTimer.h"
#include "kit/BlockingLayer.h"
#include "support/LocalizationManager.h"
#include "tests/engine/RenderTestUtil.h"

using namespace model_test;

namespace {

// The code is fixed at 200, so replies differ by body and, where a test asks for it, by the
// success flag.
eng::Ref<eng::HttpResponse> reply(std::string body, bool succeeded = true) {
    auto request = eng::HttpRequest::create();
    request->setRequestType(eng::HttpRequest::Type::Post);
    return eng::HttpResponse::create(request, succeeded, 200, std::move(body));
}

// Overall: 3 won, 1 lost of 4; the visual category ("puzzle") 2 won of 3; math has no games.
constexpr const char* kStats = R"({"stats": {
  "overall": {"gamesPlayed": 4, "gamesWon": 3, "gamesLost": 1, "gamesDrawn": 0,
              "highestScore": 800, "lowestScore": 200, "averageScore": 500},
  "puzzle":  {"gamesPlayed": 3, "gamesWon": 2, "gamesLost": 0, "gamesDrawn": 1,
              "highestScore": 90, "lowestScore": 30, "averageScore": 60},
  "logic":   {"gamesPlayed": 1, "gamesWon": 1, "gamesLost": 0, "gamesDrawn": 0,
              "highestScore": 10, "lowestScore": 10, "averageScore": 10},
  "memory":  {"gamesPlayed": 1, "gamesWon": 0, "gamesLost": 1, "gamesDrawn": 0,
              "highestScore": 5, "lowestScore": 5, "averageScore": 5},
  "math":    {"gamesPlayed": 0, "gamesWon": 0, "gamesLost": 0, "gamesDrawn": 0,
              "highestScore": 0, "lowestScore": 0, "averageScore": 0}}})";

// A failed assertion in SetUp keeps the test body from running, so tests use the window without
// checking it.
class UserStatsWindowTest : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        eng::Director::shared().runWithScene(eng::Scene::create());
        // The root has to be set before the window is loaded from its UI file below.
        if (const char* res = std::getenv("DEXAMORA_RES")) eng::FileUtils::shared().setResourceRoot(res);
        SyncBuilder builder;
        builder.user("me");
        manager().setData(builder.build().get());
        window = UserStatsWindow::getUserStatsWindowFromUIFile();
        ASSERT_TRUE(window);
        eng::Director::shared().getRunningScene()->addChild(window);
    }
    void TearDown() override {
        // A blocker left up by a failed test would otherwise stay current for the next one.
        if (BlockingLayer* layer = BlockingLayer::current()) layer->removeFromParentAndCleanup(true);
        eng::Director::shared().shutdown();
        ModelFixture::TearDown();
    }
    /// The percentage the circle with this tag is sweeping to, after its second.
    float circle(int tag) {
        // Seventy frames at 1/60 s are about 1.17 s, enough for the sweep to end.
        for (int i = 0; i < 70; ++i)
            eng::Director::shared().mainLoop(1 / 60.0f);
        eng::Node* node = findCircle(window.get(), tag);
        auto* timer = dynamic_cast<eng::ProgressTimer*>(node);
        // A missing circle gives -1, which cannot be mistaken for an empty one at 0.
        return timer ? timer->getPercentage() : -1;
    }
    /// A category's name as the carousel shows it.
    static std::string name(const char* key) { return LocalizationManager::getInstance()->getLocalizedString(key); }
    static eng::Node* findCircle(eng::Node* node, int tag) {
        for (const auto& child : node->getChildren()) {
            // Tag and type must both match, since another kind of node may carry the same number.
            // The search goes down each branch before the next sibling.
            if (child->getTag() == tag && dynamic_cast<eng::ProgressTimer*>(child.get())) return child.get();
            if (eng::Node* found = findCircle(child.get(), tag)) return found;
        }
        return nullptr;
    }
    // Counts at every depth, so circles left behind by an earlier category show up wherever they
    // hang.
    static int countCircles(eng::Node* node) {
        int n = 0;
        for (const auto& child : node->getChildren())
            n += (dynamic_cast<eng::ProgressTimer*>(child.get()) ? 1 : 0) + countCircles(child.get());
        return n;
    }
    // Shared with the scene, and released only with the fixture, after the director has shut down.
    eng::Ref<UserStatsWindow> window;
};

TEST(UserStatsCircle, WholePercentTimesThreeQuarters) {
    const struct {
        double value, total;
        float expected;
    } cases[] = {{3, 4, 56.25f}, {2, 3, 49.5f}, {4, 4, 75}, {1, 0, 0}, {5, 0.5, 0}, {0, 7, 0}, {9, 3, 75}, {-2, 3, 0}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(UserStatsWindow::circlePercentage(c.value, c.total), c.expected) << c.value << "/" << c.total;
}

TEST_F(UserStatsWindowTest, FirstReplyShowsOverallAndCategoriesReplaceTheCircles) {
    window->userStatsRecieved(nullptr, reply(kStats).get());
    ASSERT_TRUE(window->getStatistics());
    EXPECT_FLOAT_EQ(circle(UserStatsWindow::kWinsCircle), 56.25f);
    EXPECT_FLOAT_EQ(circle(UserStatsWindow::kLossesCircle), 18.75f);
    // The average is measured against the highest score, not against the games played: 500 / 800
    // is 62.5, cut to 62, and 62 * 0.75 = 46.5.
    EXPECT_FLOAT_EQ(circle(UserStatsWindow::kAverageCircle), 46.5f);  // 500 of 800: 62 %
    EXPECT_EQ(countCircles(window.get()), 5);

    // Two wins of three give 49.5, and one draw of three gives 33 * 0.75 = 24.75. The count must
    // stay at five, or new circles would lie on top of the old ones.
    window->menuItemDidSelect(name("visual"));  // the reply's "puzzle" figures
    EXPECT_FLOAT_EQ(circle(UserStatsWindow::kWinsCircle), 49.5f);
    EXPECT_FLOAT_EQ(circle(UserStatsWindow::kDrawsCircle), 24.75f);
    EXPECT_EQ(countCircles(window.get()), 5);

    window->menuItemDidSelect(name("math"));  // no games: empty circles
    EXPECT_FLOAT_EQ(circle(UserStatsWindow::kWinsCircle), 0);
    EXPECT_FLOAT_EQ(circle(UserStatsWindow::kLowestCircle), 0);
    EXPECT_EQ(countCircles(window.get()), 5);

    window->menuItemDidSelect("nothing of the kind");  // counts as the first category
    EXPECT_FLOAT_EQ(circle(UserStatsWindow::kWinsCircle), 56.25f);
}

// The bodies run from empty text and broken JSON to valid JSON with the wrong shape, such as a
// number where a category's figures belong. Choosing a category afterwards must also cope with
// having no statistics.
TEST_F(UserStatsWindowTest, UnusableRepliesShowNothingAndLeaveNoBlocker) {
    for (const char* body : {"", "not json", "[1,2]", R"({"errors": ["x"]})", R"({"stats": 3})",
                             R"({"stats": {"overall": 5}})", R"({"stats": {}})"}) {
        BlockingLayer::addBlockingLayerWithText("wait", UserStatsWindow::kStatsBlocker);
        window->userStatsRecieved(nullptr, reply(body).get());
        window->menuItemDidSelect(name("overall"));
        EXPECT_EQ(countCircles(window.get()), 0) << body;
        // False means that there was no blocker left to remove, so the reply had already taken it
        // down.
        EXPECT_FALSE(BlockingLayer::removeBlockingLayer(UserStatsWindow::kStatsBlocker)) << body;
    }
}

}  // namespace

// What the player sees: each ring, drawn over its track, lights the track's whole width up to the same angle. A ring
// narrower than its track leaves the track's inner edge showing, and its share looks short.
TEST_F(UserStatsWindowTest, EveryRingLightsItsTrackAcrossItsWidthToItsShare) {
    // Each of the five rings gets 11 of 100, so a single expected share, 11 * 0.75 = 8.25, serves
    // them all.
    window->userStatsRecieved(nullptr, reply(R"({"stats": {"overall": {"gamesPlayed": 100, "gamesWon": 11,
        "gamesLost": 11, "gamesDrawn": 11, "highestScore": 100, "lowestScore": 11, "averageScore": 11}}})")
                                           .get());
    // This call also runs the sweep to its end, so it has to come before the window is drawn.
    ASSERT_FLOAT_EQ(circle(UserStatsWindow::kLossesCircle), 8.25f);
    eng::DrawList list;
    // The area reaches 10000 units each way from the origin, far beyond the picture, so nothing of
    // the window falls outside it.
    list.reset({-10000, -10000, 20000, 20000});
    window->visit(list, eng::AffineTransform::identity());
    constexpr int kWidth = 640, kHeight = 1136;
    auto renderer = eng::Renderer::offscreen(kWidth, kHeight);
    renderer->render(list, {0, 0, kWidth, kHeight}, {kWidth, kHeight});
    const eng::testing::Pixels shot{renderer->readPixels(), kWidth};
    // A pixel counts as track when its three channel differences add up to less than 40, which
    // leaves room for blending at the edges.
    const auto isTrack = [](eng::Color4B c) {  // the pale track, "#eadcb8", or its darker edge, "#d6c28f"
        const auto near = [&](int r, int g, int b) {
            return std::abs(c.r - r) + std::abs(c.g - g) + std::abs(c.b - b) < 40;
        };
        return near(0xea, 0xdc, 0xb8) || near(0xd6, 0xc2, 0x8f);
    };
    const struct {
        const char* name;
        int x, y;
    } rings[] = {
        {"wins", 138, 560}, {"losses", 320, 560}, {"draws", 502, 560}, {"average", 215, 195}, {"lowest", 425, 195}};
    for (const auto& ring : rings)
        for (const float radius : {61.0f, 66.0f, 71.0f}) {  // near the track's inner edge, its middle, its outer edge
            int lit = 0;
            // Quarter-degree steps make 1440 samples a turn. Any pixel that is not track counts as
            // lit, so the track has to show all the way round outside the ring's share.
            for (int step = 0; step < 1440; ++step) {
                const double angle = step / 4.0 * std::numbers::pi / 180;  // clockwise from 12 o'clock
                const int x = static_cast<int>(ring.x + radius * std::sin(angle));
                // Ring centres are given with y upwards, while rows of the picture count down from
                // the top.
                const int y = kHeight - static_cast<int>(ring.y + radius * std::cos(angle));
                lit += isTrack(shot.at(x, y)) ? 0 : 1;
            }
            // Dividing by 14.4 turns samples into per cent of the circle. The expected 8.25 is
            // about 119 samples, and the tolerance of 0.4 is about 6 samples, or 1.4 degrees.
            EXPECT_NEAR(lit / 14.4, 8.25, 0.4) << ring.name << " at radius " << radius;
        }
}
