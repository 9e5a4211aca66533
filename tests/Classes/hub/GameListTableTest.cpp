#include <filesystem>
#include <functional>
#include "../model/ModelFixture.h"
#include "engine/UiTestSupport.h"
#include "engine/java/JavaBridge.h"
#include "hub/GameOverCell.h"
#include "hub/GameOverTableView.h"
#include "hub/PlayerTableViewCell.h"
#include "hub/TheirTurnCell.h"
#include "hub/TheirTurnTableView.h"
#include "hub/YourTurnTableView.h"
#include "support/Settings.h"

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
    void TearDown() override {
        eng::Director::shared().shutdown();
        ModelFixture::TearDown();
    }
    static eng::Ref<eng::Array> games(int n) {
        auto list = eng::Array::create();
        for (int i = 0; i < n; ++i)
            list->addObject(Game::create(gameDict("g" + std::to_string(i), "me", "Bob Brown", 2, 1, 100 + i)));
        return list;
    }
};

TEST_F(GameListTableTest, AnEmptyListHasNoTable) {
    auto list = YourTurnTableView::create({{0, 0}, {640, 0}}, eng::Array::create());
    ASSERT_TRUE(list);
    EXPECT_EQ(list->getTableView(), nullptr);
    EXPECT_EQ(TheirTurnTableView::create({{0, 0}, {640, 0}}, nullptr, false, nullptr)->getTableView(), nullptr);
}

TEST_F(GameListTableTest, RowsAreBuiltNewestFirstWithTheirPlaces) {
    auto list = TheirTurnTableView::create({{0, 10}, {640, 3 * 154}}, games(3), false, nullptr);
    ASSERT_TRUE(list && list->getTableView());
    EXPECT_EQ(list->getPosition(), (eng::Vec2{0, 10}));
    EXPECT_EQ(list->getGames()->at<Game>(0)->getGameID()->value(), "g2");
    auto cell = eng::cast<TheirTurnCell>(list->tableCellAtIndex(list->getTableView(), 0));
    ASSERT_TRUE(cell) << "the their-turn row's scene file reads";
    EXPECT_EQ(cell->getRoundLabel()->getString(), "Round 2");
    ASSERT_TRUE(cell->getNudgeMenu());
    EXPECT_TRUE(cell->getNudgeMenu()->isVisible());  // never nudged, interval 0
}

TEST_F(GameListTableTest, YourTurnRowsShowWhereTheMatchStands) {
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

// The phone's image loader: remembers the address of each picture it is asked to fetch.
struct PictureRequests : eng::java::Bridge {
    std::vector<std::string> addresses;
    std::optional<eng::java::Value> callStatic(std::string_view, std::string_view method, std::string_view,
                                               const std::vector<eng::java::Value>& args) override {
        if (method == "getIcon" && !args.empty() && std::holds_alternative<std::string>(args[0]))
            addresses.push_back(std::get<std::string>(args[0]));
        if (method == "getCacheFBPicFilePath") return eng::java::Value{std::string("/cache/fb-picture.png")};
        return eng::java::Value{};
    }
};

TEST_F(GameListTableTest, EveryRowShowsThePictureOfTheRightPlayerInsideItsFrame) {
    ASSERT_TRUE(Settings::shared().loadFromText(R"({"socialPictureURL": "https://pics.test/%s/200"})"));
    auto java = std::make_shared<PictureRequests>();
    eng::java::setBridge(java);
    manager().setUserData(dict({{"id", "me"}, {"facebookId", "fb-me"}, {"useFacebookProfilePicFlag", "1"}}));
    const auto match = [](const std::string& initiater, const std::string& invited) {
        auto record = gameDict("g", initiater, invited, 2, 1, 100);
        record->setText("fb-" + initiater, "initiaterFbid");
        record->setText("fb-" + invited, "invitedFbid");
        return Game::create(record);
    };
    const auto one = [](eng::Ref<Game> game) {
        auto list = eng::Array::create();
        list->addObject(game);
        return list;
    };
    auto practice = match("me", "cpu");
    practice->setIsSinglePlayer(true);
    const auto yourRow = [&](eng::Ref<Game> game) {
        auto list = YourTurnTableView::create({{0, 0}, {640, 154}}, one(game));
        return list->tableCellAtIndex(list->getTableView(), 0);
    };
    eng::Ref<TheirTurnTableView> theirs;  // the their-turn row is looked at once more below
    struct Case {
        const char* list;
        std::function<eng::Ref<eng::TableViewCell>()> row;
        std::string owner;  // whose social picture is asked for
    };
    const Case cases[] = {
        {"your turn, the opponent started", [&] { return yourRow(match("ann", "me")); }, "ann"},
        {"your turn, practice", [&] { return yourRow(practice); }, "me"},
        {"their turn, I started",
         [&] {
             theirs = TheirTurnTableView::create({{0, 0}, {640, 154}}, one(match("me", "bea")), false, nullptr);
             return theirs->tableCellAtIndex(theirs->getTableView(), 0);
         },
         "bea"},
        {"finished, I started",
         [&] {
             auto over = GameOverTableView::create({{0, 0}, {640, 154}}, one(match("me", "dan")), false, nullptr);
             return over->tableCellAtIndex(over->getTableView(), 0);
         },
         "dan"},
    };
    eng::Ref<eng::TableViewCell> their;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        java->addresses.clear();
        eng::Ref<eng::TableViewCell> built = c.row();
        auto* row = dynamic_cast<GameListCell*>(built.get());
        ASSERT_TRUE(row && row->getAvatar());
        // The table builds its rows too: every one asks for the same player's picture.
        ASSERT_FALSE(java->addresses.empty());
        for (const std::string& address : java->addresses)
            EXPECT_EQ(address, "https://pics.test/fb-" + c.owner + "/200");
        const eng::Node* avatar = row->getAvatar();
        EXPECT_EQ(avatar->getContentSize().width, 110 - 4) << "inside the frame";
        EXPECT_EQ(avatar->getPosition(), (eng::Vec2{92 - 55 + 2, 77 - 55 + 2}));
        if (dynamic_cast<TheirTurnCell*>(row)) their = built;
    }
    // The their-turn row's picture shakes with the frame's holder.
    ASSERT_TRUE(their);
    EXPECT_NE(dynamic_cast<GameListCell*>(their.get())->getAvatar()->getParent(), their.get());
    eng::java::setBridge(nullptr);
}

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

}  // namespace
