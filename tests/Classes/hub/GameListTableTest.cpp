/*
 * Builds the your-turn, their-turn and finished lists straight from hand-made games, without the
 * menu around them, and checks their rows, their fetches and what becomes of saves that cannot be
 * resumed. The fixture runs an empty scene and signs in as "me", the initiating player of the
 * games made here. Row tests ask for a cell through tableCellAtIndex themselves instead of waiting
 * for a draw. The texts come from the shared LocalizationManager, so a test that configures it
 * also cleans it up.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include "../model/ModelFixture.h"
#include "engine/UiTestSupport.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "hub/GameListCell.h"
#include "hub/GameOverTableView.h"
#include "hub/PlayerTableViewCell.h"
#include "hub/TheirTurnCell.h"
#include "hub/TheirTurnTableView.h"
#include "hub/YourTurnTableView.h"
#include "kit/AlertMessagePopup.h"
#include "support/LocalizationManager.h"

using namespace model_test;

namespace {

class GameListTableTest : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        eng::Director::shared().runWithScene(eng::Scene::create());
        // The rows' scene files, from the built resources.
        if (const char* res = std::getenv("DEXAMORA_RES")) eng::FileUtils::shared().setResourceRoot(res);
        signIn("me");
    }
    // The reverse of SetUp: the director goes down first, while the model fixture is still
    // standing.
    void TearDown() override {
        eng::Director::shared().shutdown();
        ModelFixture::TearDown();
    }
    // Makes n matches named g0, g1 and so on, whose last number rises with the index: for n = 3
    // they carry 100, 101 and 102. The array is thus handed over oldest first, which gives the
    // newest-first test something to reorder.
    static eng::Ref<eng::Array> games(int n) {
        auto list = eng::Array::create();
        for (int i = 0; i < n; ++i)
            list->addObject(Game::create(gameDict("g" + std::to_string(i), "me", "Bob Brown", 2, 1, 100 + i)));
        return list;
    }
};

// An empty array and a null one must end alike: a list object exists, but it has no table view.
// Callers therefore have to check getTableView before using it.
TEST_F(GameListTableTest, AnEmptyListHasNoTable) {
    auto list = YourTurnTableView::create({{0, 0}, {640, 0}}, eng::Array::create());
    ASSERT_TRUE(list);
    EXPECT_EQ(list->getTableView(), nullptr);
    EXPECT_EQ(TheirTurnTableView::create({{0, 0}, {640, 0}}, nullptr, false, nullptr)->getTableView(), nullptr);
}

TEST_F(GameListTableTest, RowsAreBuiltNewestFirstWithTheirPlaces) {
    // The height is 154 for each row, and the y of 10 must come back as the list's own position.
    auto list = TheirTurnTableView::create({{0, 10}, {640, 3 * 154}}, games(3), false, nullptr);
    ASSERT_TRUE(list && list->getTableView());
    EXPECT_EQ(list->getPosition(), (eng::Vec2{0, 10}));
    // g0, g1 and g2 went in with 100, 101 and 102, so g2 in first place shows that the list sorted
    // them.
    EXPECT_EQ(list->getGames()->at<Game>(0)->getGameID()->value(), "g2");
    auto cell = eng::cast<TheirTurnCell>(list->tableCellAtIndex(list->getTableView(), 0));
    ASSERT_TRUE(cell) << "the their-turn row's scene file reads";
    EXPECT_EQ(cell->getRoundLabel()->getString(), "Round 2");
    ASSERT_TRUE(cell->getNudgeMenu());
    EXPECT_TRUE(cell->getNudgeMenu()->isVisible());  // never nudged, interval 0
}

TEST_F(GameListTableTest, YourTurnRowsShowWhereTheMatchStands) {
    // The 6 and 2 make this a finished match although it stands in the your-turn list. Such a row
    // hides its round label, and its turn label invites the player to see who won.
    auto finished = Game::create(gameDict("done", "me", "them", 6, 2, 50));
    auto list = eng::Array::create();
    list->addObject(finished);
    auto table = YourTurnTableView::create({{0, 0}, {640, 154}}, list);
    auto cell = eng::cast<PlayerTableViewCell>(table->tableCellAtIndex(table->getTableView(), 0));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->getNameLabel()->getString(), "Bob");
    EXPECT_FALSE(cell->getRoundLabel()->isVisible());
    EXPECT_EQ(cell->getTurnLabel()->getString(), "Played their turn. See who won!");
}

TEST_F(GameListTableTest, FinishedRowsSayFinishedInTheLanguageNotByTheKey) {
    // The process id in the name keeps test processes that run side by side from writing over each
    // other's language file.
    const auto language =
        std::filesystem::temp_directory_path() / ("game-lists-" + std::to_string(::getpid()) + ".json");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before configure reads it.
    std::ofstream(language) << R"({"game_over": "Finished"})";
    LocalizationManager::getInstance()->configure(language.string());
    auto table = GameOverTableView::create({{0, 0}, {640, 154}}, games(1), false, nullptr);
    auto cell = eng::cast<GameListCell>(table->tableCellAtIndex(table->getTableView(), 0));
    ASSERT_TRUE(cell && cell->getRoundLabel());
    EXPECT_EQ(cell->getRoundLabel()->getString(), "Finished");
    LocalizationManager::getInstance()->cleanUp();
    std::filesystem::remove(language);
}

// Three ids that must all be refused: "mine" is in the list but is marked as a local match, while
// the empty id and "other" belong to no match in it.
TEST_F(GameListTableTest, PushedMatchesAreOpenedOnlyWhenKnownToTheServer) {
    auto list = games(1);
    auto local = gameDict("mine", "me", "them", 0, 1, 5);
    local->setText("1", "isLocalGame");
    list->addObject(Game::create(local));
    auto table = GameOverTableView::create({{0, 0}, {640, 308}}, list, false, nullptr);
    EXPECT_FALSE(table->loadGameFromPushNotification("mine"));
    EXPECT_FALSE(table->loadGameFromPushNotification(""));
    EXPECT_FALSE(table->loadGameFromPushNotification("other"));
}

// Follows one fetch through both of its endings. loadGame makes the match the current one; an
// error reply raises an alert and leaves it current, and a good reply clears it and puts a new
// Game object in the manager in place of the old one.
TEST_F(GameListTableTest, AnErrorReplyToAFetchIsAFailureAndAGoodOneReplacesTheStaleCopy) {
    auto stale = Game::create(gameDict("g1", "me", "them", 1, 1, 5));
    // The manager has to hold the old copy first, or its absence at the end would prove nothing.
    manager().setGameData(stale.get());
    auto list = eng::Array::create();
    list->addObject(stale);
    auto table = TheirTurnTableView::create({{0, 0}, {640, 154}}, list, false, nullptr);
    eng::Scene* scene = eng::Director::shared().getRunningScene();
    scene->addChild(table);
    eng::Director::shared().mainLoop(1 / 60.0f);
    table->loadGame(stale.get());
    ASSERT_EQ(table->getCurrentGame(), stale.get()) << "the fetch is out";
    // Both replies arrive as successful with status 200, so only the body tells an error from a
    // match. They are handed straight to the callback, and no server takes part.
    auto reply = [](std::string body) {
        auto request = eng::HttpRequest::create();
        request->setRequestType(eng::HttpRequest::Type::Post);
        return eng::HttpResponse::create(request, true, 200, std::move(body));
    };
    // Counts alert popups among the scene's direct children; each comparison adds 0 or 1.
    auto alerts = [&] {
        size_t n = 0;
        for (const auto& child : scene->getChildren())
            n += dynamic_cast<AlertMessagePopup*>(child.get()) != nullptr;
        return n;
    };

    table->onHttpRequestCompleted(nullptr, reply(R"({"errors":[{"code":1}]})"));
    EXPECT_EQ(alerts(), 1u) << "an error reply is a failure";
    EXPECT_EQ(table->getCurrentGame(), stale.get());

    table->onHttpRequestCompleted(nullptr, reply(R"({"gameData":{"id":"g1","gameStatus":"1","turnCount":"1",
        "initiaterID":"me","invitedID":"them","initiaterScore":["5"],"invitedScore":[]}})"));
    EXPECT_EQ(table->getCurrentGame(), nullptr) << "the fetch is done";
    // An index of 0 or more means that g1 is found. Since both copies have the same id, the check
    // on the object itself below is needed to tell the fresh one from the stale one.
    EXPECT_GE(manager().getGameIndex(eng::String::create("g1").get(), false), 0) << "the fresh copy is kept";
    const eng::Array* games = manager().getCurrentGames();
    EXPECT_FALSE(games && games->containsObject(stale.get())) << "the stale copy is gone";
}

// Loading a save that cannot be resumed must remove it from the manager, clear the game's saved
// flag and leave the coins alone. Each case runs the whole way from saving to loading on its own.
TEST_F(GameListTableTest, ASaveThatCannotBeResumedCostsNothingAndGoes) {
    manager().setData(SyncBuilder{}.user("me").build());
    GameState* state = manager().getGameState();
    ASSERT_TRUE(state);
    const unsigned coins = state->getCoins();
    // With a balance of zero, an unchanged balance would not show that nothing was charged.
    ASSERT_GT(coins, 0u);
    // An unknown sub-category, none at all, or no round state: a match, local or known to the server, or practice.
    struct Case {
        const char* subCategory;  // null: the save has no round state
        bool local, practice;
    };
    const Case cases[] = {{"0", true, false},     {"10", true, false},     {"x", false, false},
                          {nullptr, true, false}, {nullptr, false, false}, {"12", false, true}};
    int n = 0;
    for (const Case& c : cases) {
        // The cases become paused-0 to paused-5, so none meets the save of an earlier one, and the
        // trace names the case that failed.
        const std::string name = std::string("paused-") + std::to_string(n++);
        SCOPED_TRACE(name);
        auto record = gameDict(name, "me", c.practice ? "" : "them", 2, 1, 5);
        if (c.local) record->setText("1", "isLocalGame");
        auto game = c.practice ? Game::createSinglePlayer(record) : Game::create(record);
        game->setIsLocallySaved(true);
        // Stays null when the case has no sub-category; that null is what makes a save without
        // round state.
        eng::Ref<eng::Dictionary> round;
        if (c.subCategory) round = dict({{"subCatId", c.subCategory}, {"timeRemaining", "30"}});
        manager().saveGameDataLocally(game.get(), round);
        // Taken after saving, so the expected drop by one is this very save leaving.
        const int saves = manager().getSavedGamesCount();
        auto list = eng::Array::create();
        list->addObject(game);
        auto table = YourTurnTableView::create({{0, 0}, {640, 154}}, list);
        table->loadGame(game.get());
        EXPECT_EQ(state->getCoins(), coins);
        EXPECT_FALSE(manager().getLocalSavedData(game->getGameID())) << "an unusable save stays for ever";
        EXPECT_EQ(manager().getSavedGamesCount(), saves - 1) << "nor counts toward the paused limit";
        EXPECT_FALSE(game->getIsLocallySaved());
        // The default of false lets a key that was never written pass too; only a stored true
        // fails.
        EXPECT_FALSE(eng::UserDefault::shared().getBoolForKey("GAME_RESUMED_FROM_MAIN_MENU", false));
    }
    // The file agrees: a later launch restores none of them.
    manager().loadLocallySavedGames();
    EXPECT_EQ(manager().getSavedGamesCount(), 0);
}

}  // namespace

namespace {

TEST_F(GameListTableTest, EveryListsRowsShowAPictureOverTheirFrame) {
    // The frame is an opaque tile, in the row itself or in a node of its own: the picture lies on it, 2 points in.
    const char* res = std::getenv("DEXAMORA_RES");
    // SetUp treats the variable as optional, but here it must be set: building a std::string from
    // a null pointer is undefined, so the test has to stop at this line.
    ASSERT_NE(res, nullptr) << "the texts come from the built resources";
    LocalizationManager::getInstance()->configure(std::string(res) + "/languages/en.json");
    auto mine = YourTurnTableView::create({{0, 0}, {640, 154}}, games(1));
    auto theirs = TheirTurnTableView::create({{0, 0}, {640, 154}}, games(1), false, nullptr);
    auto over = GameOverTableView::create({{0, 0}, {640, 154}}, games(1), false, nullptr);
    // The array holds a reference to each row for as long as the checks run. The finished row must
    // stay third, because rows[2] is read after the loop.
    const std::pair<const char*, eng::Ref<eng::TableViewCell>> rows[] = {
        {"your turn", mine->tableCellAtIndex(mine->getTableView(), 0)},
        {"their turn", theirs->tableCellAtIndex(theirs->getTableView(), 0)},
        {"finished", over->tableCellAtIndex(over->getTableView(), 0)}};
    for (const auto& [list, row] : rows) {
        SCOPED_TRACE(list);
        auto* cell = dynamic_cast<GameListCell*>(row.get());
        ASSERT_TRUE(cell);
        ASSERT_TRUE(cell->getAvatar());
        IconLoader* avatar = cell->getAvatar();
        const eng::Sprite* frame = cell->getAvatarFrame();
        ASSERT_TRUE(frame);
        // Z-order ranks siblings, and positions are relative to the parent, so the comparisons
        // below mean something only if both nodes share one parent.
        EXPECT_EQ(avatar->getParent(), frame->getParent());
        EXPECT_GT(avatar->getZOrder(), frame->getZOrder()) << "and over it";
        // For a frame of 100 by 100 at (20, 30), the picture must lie at (22, 32) and measure 96
        // by 96, which leaves 2 points free on every side.
        const eng::Rect box = frame->boundingBox();
        EXPECT_EQ(avatar->getPosition(), (eng::Vec2{box.minX() + 2, box.minY() + 2}));
        EXPECT_EQ(avatar->getContentSize(), (eng::Size{box.size.width - 4, box.size.height - 4}));
    }
    // The cast needs no check of its own, since the loop has asserted it for this row.
    auto* finished = dynamic_cast<GameListCell*>(rows[2].second.get());
    EXPECT_EQ(finished->getRoundLabel()->getString(), "Finished")
        << "the finished row's caption is a text, not its key";
    LocalizationManager::getInstance()->cleanUp();
}

}  // namespace
