/*
 * Runs the category selection screen on a hand-driven clock, from the tap on a category to the
 * request for a round. A tap sets the price aside and starts a flight; when that ends, the screen
 * shows a how-to window or asks for the round directly. A recording subclass notes each round
 * asked for in a shared record, which is reset before each test, so no puzzle is opened. The tests
 * compare that record with the player's coins to show that a round is charged once, or refunded.
 * Two further groups check the draw of a subcategory and the coin bar with its countdown.
 */
#include "round/CategorySelectionLayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "Classes/kit/KitFixture.h"
#include "Classes/model/ModelFixture.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/storage/UserDefault.h"
#include "model/GameManager.h"
#include "model/GameState.h"
#include "model/GameTutorialManager.h"
#include "score/ScoreLayer.h"

using namespace eng;

namespace {

// What the screen opened: the rounds asked for; its how-to window is a plain node, or missing.
struct Opened {
    // Makes createHowToWindow() return null, so a test can follow the path on which the window
    // can't be built.
    bool howToMissing = false;
    bool realHowTo = false;  // the puzzle's own how-to window from its scene file
    std::vector<int> rounds;
};
// Lives outside the fixture because the layer is created by a static function that takes no
// arguments and so can't be handed a record of its own. SetUp() resets it, or rounds from one test
// would show up in the next.
Opened g_opened;

// Stands in for the screen at the two points where it would open something else. The real how-to
// window can still be asked for through realHowTo, which falls back to the base class.
class RecordingLayer : public CategorySelectionLayer {
public:
    // The loader for the scene file is a template that is given this class, so the class brings
    // its own create(). It returns null when init() fails, and the half-built layer is released
    // with its Ref.
    static Ref<RecordingLayer> create() {
        Ref<RecordingLayer> layer{new RecordingLayer};
        return layer->init() ? layer : nullptr;
    }

protected:
    void showRound(Array*) override { g_opened.rounds.push_back(getSubCategory()); }
    Ref<Node> createHowToWindow(Array* questions) override {
        if (g_opened.realHowTo) return CategorySelectionLayer::createHowToWindow(questions);
        return g_opened.howToMissing ? nullptr : Node::create();
    }
};

class CategorySelectionTest : public KitTest {
protected:
    void SetUp() override {
        // The template has to be a writable array, because mkdtemp() replaces the X characters in
        // place with the name it picked.
        char pattern[] = "/tmp/catsel-test-XXXXXX";
        m_dir = mkdtemp(pattern);
        setLogQuiet(true);
        FileUtils::shared().setWritablePath(m_dir);
        // The singletons are purged after the writable path has changed, so they are built afresh
        // over the test's own empty directory and take nothing over from an earlier test.
        UserDefault::purgeShared();
        GameManager::purgeSharedManager();
        m_clock = std::make_shared<ManualClock>(1'000'000.0);
        setClock(m_clock);
        KitTest::SetUp();
        model_test::SyncBuilder builder;
        // A round costs 2 coins in this setup, which is the figure behind each "before - 2" below.
        builder.user("me").other->setText("2", "coinsToStartGame");
        GameManager::sharedManager()->setData(builder.build().get());
        // The player has played before: no guided tutorial step is due.
        GameManager::sharedManager()->getTutorialMGR()->setTutorialStepCompleted(16, false);
        g_opened = Opened{};
        game = Game::create(model_test::gameDict("g-1", "me", "them", 0).get());
        ASSERT_TRUE(game);
    }
    void TearDown() override {
        // The layers go first, while the manager and the clock they work with still exist. The
        // directory is deleted last, once the objects that use it have been purged.
        scene->removeAllChildren();
        KitTest::TearDown();
        GameManager::purgeSharedManager();
        UserDefault::purgeShared();
        setClock(nullptr);
        std::filesystem::remove_all(m_dir);
        setLogQuiet(false);
    }

    Ref<CategorySelectionLayer> open(int subCategory = 0) {
        Ref<CategorySelectionLayer> layer = CategorySelectionLayer::getCategorySelectionLayerFromCCB<RecordingLayer>();
        // A function that returns a value can't use ASSERT, so a failed load is recorded here and
        // handed on as null. That is why each caller asserts the layer again before using it.
        EXPECT_TRUE(layer);
        if (!layer) return nullptr;
        layer->setWindowForData(game.get(), subCategory, nullptr, CategorySelectionLayer::kFromScore);
        scene->addChild(layer);
        frames(1.0f);  // the entering timeline
        return layer;
    }
    Node* button(CategorySelectionLayer* layer, int tag) { return layer->getCategoryMenu()->getChildByTag(tag); }
    /// Score screens on screen once a transition would have ended.
    int scoreWindows() {
        // The wait matters when the expected count is 0: a score screen that was still on its way
        // in would otherwise be missed.
        frames(0.5f);
        int count = 0;
        if (Scene* running = Director::shared().getRunningScene())
            for (const auto& child : running->getChildren())
                if (dynamic_cast<ScoreLayer*>(child.get())) ++count;
        return count;
    }
    static Ref<Node> tagged(int tag) {
        Ref<Node> node = Node::create();
        node->setTag(tag);
        return node;
    }
    int coins() { return static_cast<int>(GameManager::sharedManager()->getGameState()->getCoins()); }

    std::string m_dir;
    std::shared_ptr<ManualClock> m_clock;
    Ref<Game> game;
};

// Category 1 has three outcomes, so the random values 3, 4 and 5 give 1, 3 and 2. Categories 2 and
// 3 have two each, and the other rows check one value apiece. Category 0 yields 0, meaning no
// subcategory.
TEST(CategorySelectionDraw, SubCategoryForEachCategoryAndRandomValue) {
    struct Case {
        int category;
        unsigned random;
        int expected;
    };
    const Case cases[] = {{1, 3, 1}, {1, 4, 3}, {1, 5, 2}, {2, 0, 5}, {2, 1, 4},
                          {3, 0, 9}, {3, 1, 8}, {4, 7, 6}, {7, 0, 7}, {0, 1, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(CategorySelectionLayer::drawSubCategory(c.category, c.random), c.expected) << c.category;
    // Missing Answer is never drawn from a tap.
    for (unsigned r = 0; r < 8; ++r)
        EXPECT_NE(CategorySelectionLayer::drawSubCategory(3, r), 7);
    // The way back from a subcategory covers more than the draw does: 7 belongs to category 3
    // although drawing from 3 doesn't produce it. A number outside the table, such as 10, gives 0.
    EXPECT_EQ(CategorySelectionLayer::categoryOfSubCategory(7), 3);
    EXPECT_EQ(CategorySelectionLayer::categoryOfSubCategory(6), 4);
    EXPECT_EQ(CategorySelectionLayer::categoryOfSubCategory(10), 0);
}

TEST_F(CategorySelectionTest, PlayBeforeAChoiceTakesNoCoins) {
    auto layer = open();
    ASSERT_TRUE(layer);
    const int before = coins();
    layer->bottomMenuSelected(tagged(CategorySelectionLayer::kPlayTag).get());
    EXPECT_EQ(coins(), before);
    EXPECT_TRUE(g_opened.rounds.empty());
}

TEST_F(CategorySelectionTest, AChoiceStartsOneRoundChargedOnceEvenWithPlayDuringTheFlight) {
    // With this flag set for subcategory 6 the how-to window is skipped and the round follows the
    // flight directly. Category 4 is used because its draw is 6, the subcategory the flag is for.
    UserDefault::shared().setBoolForKey("d-show-6", true);
    auto layer = open();
    ASSERT_TRUE(layer);
    const int before = coins();
    layer->categorySelected(button(layer.get(), 4));
    EXPECT_TRUE(layer->isAnimating());
    // Play is pressed both during the flight and after it. Either press could start or charge a
    // second round, so the test expects exactly one entry and exactly 2 coins gone.
    layer->bottomMenuSelected(tagged(CategorySelectionLayer::kPlayTag).get());
    layer->categorySelected(button(layer.get(), 1));  // a second tap changes nothing
    frames(2.0f);
    layer->bottomMenuSelected(tagged(CategorySelectionLayer::kPlayTag).get());
    EXPECT_EQ(coins(), before - 2);
    EXPECT_EQ(g_opened.rounds, std::vector<int>{6});
    // Once the puzzle is on its way, back does nothing.
    layer->goBack();
    EXPECT_EQ(scoreWindows(), 0);
    EXPECT_FALSE(layer->getCategoryMenu()->isVisible());
}

// The coins are already taken while the how-to window is up, so going back from it has to return
// them. It closes only the window; during the flight before that, back has no effect.
TEST_F(CategorySelectionTest, BackUnderTheHowToWindowRefundsTheRound) {
    auto layer = open();
    ASSERT_TRUE(layer);
    const int before = coins();
    layer->categorySelected(button(layer.get(), 4));
    layer->goBack();  // during the flight: refused
    EXPECT_EQ(scoreWindows(), 0);
    frames(2.0f);
    ASSERT_TRUE(layer->getHowToWindow());
    EXPECT_EQ(coins(), before - 2);
    layer->goBack();
    EXPECT_EQ(coins(), before);
    EXPECT_FALSE(layer->getHowToWindow());
    EXPECT_TRUE(g_opened.rounds.empty());
}

TEST_F(CategorySelectionTest, TheHowToWindowDimsTheScreenBeneathIt) {
    g_opened.realHowTo = true;
    auto layer = open();
    ASSERT_TRUE(layer);
    layer->categorySelected(button(layer.get(), 4));
    frames(2.0f);
    Node* window = layer->getHowToWindow();
    ASSERT_TRUE(window);
    const LayerColor* dim = nullptr;
    // The dimming layer must have a negative z-order, which draws it behind the window's own
    // content but still over the screen underneath.
    for (const auto& child : window->getChildren())
        if (auto* colour = dynamic_cast<const LayerColor*>(child.get()); colour && child->getZOrder() < 0) dim = colour;
    ASSERT_NE(dim, nullptr) << "the category screen shows through undimmed";
    EXPECT_EQ(dim->getOpacity(), 150);
    EXPECT_EQ(dim->getContentSize().width, Director::shared().getWinSize().width);
}

TEST_F(CategorySelectionTest, AMissingHowToWindowOpensTheRoundDirectly) {
    g_opened.howToMissing = true;
    auto layer = open();
    ASSERT_TRUE(layer);
    layer->categorySelected(button(layer.get(), 4));
    frames(2.0f);
    EXPECT_EQ(g_opened.rounds, std::vector<int>{6});
}

// The status is checked again when the flight ends, not just at the tap. The coins set aside must
// be given back by then, and a later tap on the same resigned match must not reserve any.
TEST_F(CategorySelectionTest, NoRoundStartsOnAResignedMatch) {
    UserDefault::shared().setBoolForKey("d-show-6", true);
    auto layer = open();
    ASSERT_TRUE(layer);
    const int before = coins();
    layer->categorySelected(button(layer.get(), 4));
    game->setGameStatus(3);  // the resign's reply arrives during the flight
    frames(2.0f);
    EXPECT_EQ(coins(), before);
    EXPECT_TRUE(g_opened.rounds.empty());
    layer->categorySelected(button(layer.get(), 1));
    EXPECT_EQ(layer->getCoinsReserved(), 0);
}

TEST_F(CategorySelectionTest, ShortOfCoinsTheChoiceIsNotMade) {
    // Leaves the player with a single coin, one less than the price of 2.
    GameManager::sharedManager()->getGameState()->dedectCoins(coins() - 1);
    auto layer = open();
    ASSERT_TRUE(layer);
    layer->categorySelected(button(layer.get(), 1));
    EXPECT_EQ(layer->getCoinsReserved(), 0);
    EXPECT_FALSE(layer->isAnimating());
}

TEST_F(CategorySelectionTest, AChoiceSetsItsCoinsAsideOnTheBar) {
    g_opened.howToMissing = true;
    auto layer = open();
    ASSERT_TRUE(layer);
    const int pictures = layer->coinPictureCount();
    layer->categorySelected(button(layer.get(), 2));
    frames(0.1f);
    EXPECT_EQ(layer->getCoinsReserved(), 2);
    // The bar shows the reserved coins as gone while the choice is still in flight, one picture
    // less for each coin.
    EXPECT_EQ(layer->coinPictureCount(), pictures - 2);
    frames(2.0f);
    EXPECT_EQ(g_opened.rounds.size(), 1u);
}

// One coin falls due during the 25 simulated seconds, taking the balance from 5 to 6. In every
// frame checked, the layer's countdown must equal the state's own and the pictures must equal the
// coins, so a countdown that merely subtracts frame time would show up as late.
TEST_F(CategorySelectionTest, TheCoinCountdownShowsTheCoinClockAndTheCoinArrivesWithIt) {
    GameState& state = *GameManager::sharedManager()->getGameState();
    dynamic_cast<ManualClock&>(eng::clock()).advance(0.4);  // between two whole seconds of the device's clock
    state.setCoinAndCoinGenTime(5, state.getCurrentTime() - 290.5);
    auto layer = open();
    ASSERT_TRUE(layer);
    int late = 0;
    for (int frame = 0; frame < 60 * 25; ++frame) {
        frames(1 / 60.0f);
        const double wall = eng::clock().wallTime();
        // The first tenth of each wall-clock second is left out, which grants the screen that long
        // to take over a new value. Without it a reading one frame behind would count as an error.
        if (wall - std::floor(wall) < 0.1) continue;  // the clock has just turned: the next reading is due
        late += layer->getSecondsToNextCoin() != static_cast<float>(state.getCoinGenerationTime()) ||
                layer->coinPictureCount() != static_cast<int>(state.getCoins());
    }
    EXPECT_EQ(late, 0) << "the countdown and the coins follow the coin clock";
    EXPECT_EQ(state.getCoins(), 6u);
}

TEST_F(CategorySelectionTest, AFreedWindowThatNeverEnteredTheSceneNoLongerObservesCoins) {
    {
        // The layer lives only in this block and is never added to a scene, so no exit callback
        // can unregister it. Its destruction alone must remove the observer before the
        // notification below is posted.
        Ref<CategorySelectionLayer> layer = CategorySelectionLayer::create();
        ASSERT_TRUE(layer);
    }
    NotificationCenter::shared().postNotification(MatchWindow::kCoinNotification);  // would reach a freed window
    SUCCEED();
}

}  // namespace
