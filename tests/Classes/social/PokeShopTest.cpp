// The poke shop against a fake game server: its rows, the view-only shop, the send road with its extra-info text and
// reply, and a reply that comes after the shop has gone.
#include <gtest/gtest.h>
#include <httplib.h>
#include <json/json.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include "Classes/bridges/BridgeFixture.h"
#include "Classes/kit/KitFixture.h"
#include "Classes/model/ModelFixture.h"
#include "account/InAppWindowPopup.h"
#include "bridges/FreeVideoManager.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Notifications.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/Json.h"
#include "engine/storage/UserDefault.h"
#include "extras/FreeCoinBoostVideos.h"
#include "extras/FreePokeVideos.h"
#include "kit/AlertMessagePopup.h"
#include "kit/BinaryOptionPopup.h"
#include "kit/BlockingLayer.h"
#include "model/GameManager.h"
#include "model/GameState.h"
#include "net/GameParser.h"
#include "net/Server.h"
#include "social/GiftScreens.h"
#include "social/PokeCell.h"
#include "social/PokeExtraInfo.h"
#include "social/PokeMessageSender.h"
#include "social/PokeRow.h"
#include "social/PokeSentPopup.h"
#include "social/PokeShop.h"
#include "store/StoreManager.h"
#include "support/LocalizationManager.h"
#include "support/ScreenNumbers.h"
#include "support/Settings.h"
#include "tests/Classes/store/CatalogueBuilder.h"

using namespace eng;

namespace {
// Answers every POST with the same reply text, whatever the path, so a test sets reply before it
// triggers a request. Only the bodies sent to /gamebuynstash are kept, in arrival order.
class FakePokeServer {
public:
    FakePokeServer() {
        m_server.Post(R"(/.*)", [this](const httplib::Request& request, httplib::Response& response) {
            // The HTTP library runs handlers on its own worker threads, so two requests may arrive
            // together; the lock keeps their appends to sent apart.
            std::lock_guard lock(m_mutex);
            Json::Value body;
            // The result of the parse is not checked: a body that isn't JSON still adds an entry
            // to sent, so the number of entries counts requests, not well-formed ones.
            Json::Reader().parse(request.body, body);
            if (request.path == "/gamebuynstash") sent.push_back(body);
            response.set_content(reply, "application/json");
        });
        // One request per connection, so no worker is left waiting on an idle client when the
        // server stops.
        m_server.set_keep_alive_max_count(1);
        // The system picks a free port, and it is known before the thread starts, so address() is
        // valid as soon as the constructor returns.
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        // stop() acts only on a server that is already running. Without this wait, a very short
        // test could stop too early and then join a thread that never ends.
        while (!m_server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~FakePokeServer() {
        // Stopping makes listen_after_bind return, which lets the join finish; destroying a thread
        // that is still joinable would end the program.
        m_server.stop();
        m_thread.join();
    }
    std::string address() const { return "http://127.0.0.1:" + std::to_string(m_port); }
    std::string reply = "{}";
    std::vector<Json::Value> sent;

private:
    httplib::Server m_server;
    std::thread m_thread;
    int m_port = 0;
    std::mutex m_mutex;
};

// Depth-first search that tests the node itself before its children and returns the first match. A
// null node gives null. The pointer is borrowed from the tree and is valid only while the found
// node lives.
template <class T>
T* findNode(Node* node) {
    if (!node) return nullptr;
    if (auto* found = dynamic_cast<T*>(node)) return found;
    for (const auto& child : node->getChildren())
        if (T* found = findNode<T>(child.get())) return found;
    return nullptr;
}
}  // namespace

// Two turns make a round, rounded up: 3 turns give round 2 and 5 give round 3, while 0 turns still
// give round 1. An empty message leaves the pokeMsg key out altogether, and the closing newline
// belongs to the text.
TEST(PokeExtraInfoTest, TheRoundAndTheMessageTravelAsCompactJson) {
    struct Case {
        int turns;
        const char* message;
        const char* text;
    };
    for (const Case& c :
         {Case{0, "", "{\"pokeRound\":\"1\"}\n"}, Case{2, "", "{\"pokeRound\":\"1\"}\n"},
          Case{3, "hi", "{\"pokeMsg\":\"aGk=\",\"pokeRound\":\"2\"}\n"}, Case{5, "", "{\"pokeRound\":\"3\"}\n"}}) {
        EXPECT_EQ(poke_info::extraInfoText(c.turns, c.message), c.text) << c.turns;
    }
    // Arabic letters and an emoji take several bytes each in UTF-8, so this shows that the base64
    // round trip keeps the bytes whole.
    EXPECT_EQ(poke_info::messageOf(poke_info::extraInfoText(1, "مرحبا 😀")), "مرحبا 😀");
    // Text that can't be decoded reads as no message, rather than as an error or a partly decoded
    // string.
    EXPECT_EQ(poke_info::messageOf(R"({"pokeMsg": "not base64!"})"), "");
    EXPECT_EQ(poke_info::messageOf("not json"), "");
}

// Gives each test its own server, settings folder, catalogue of two categories and match, and
// undoes the changes to the shared managers afterwards, since those outlive a single test.
class PokeShopTest : public KitTest {
protected:
    void SetUp() override {
        // The video counts are kept in the player's settings: a folder of the test's own, so that counts left by
        // another test, or by an earlier run, never reach this one.
        std::string pattern = (std::filesystem::temp_directory_path() / "poke-shop-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and
        // pattern then holds the real folder name.
        ASSERT_TRUE(::mkdtemp(pattern.data()));
        m_dir = pattern;
        m_writablePath = FileUtils::shared().getWritablePath();
        FileUtils::shared().setWritablePath(m_dir + "/");
        // Dropped after the path has changed and before the base set-up runs, so settings loaded
        // from the previous folder aren't carried into this test.
        UserDefault::purgeShared();
        KitTest::SetUp();
        setLogQuiet(true);
        ASSERT_TRUE(Settings::shared().loadFromText(R"({"signingConstant": "k", "tokenSalt": "s", "buildType": 1})"));
        HttpClient::shared().setSynchronous(true);
        // The server is a member of the fixture, so it is already listening on its final port when
        // SetUp runs.
        Server::sharedServer()->setServerBaseURL(server.address());
        Server::Hooks hooks;
        hooks.playerId = [] { return std::string("u-1"); };
        Server::sharedServer()->setHooks(std::move(hooks));
        model_test::SyncBuilder builder;
        builder.user("u-1");
        GameManager::sharedManager()->setData(builder.build().get());  // 10 coins
        store_test::CatalogueBuilder catalogue("515005");
        catalogue.group("featured", 1, {"515005"}).group("more", 2, {"515005"});
        // Three items fill the first row and four the second. Only the first three are given a
        // video key and the winner type here, which the analytics and download tests rely on when
        // they take cell 0 of row 0.
        for (const char* id : {"11", "12", "13"})
            catalogue.item(id, 1, {"featured"}, [](Json::Value& r) {
                r["resources"] = store_test::resourcesWith("", "video-key");
                r["itemType"] = "00-WINNER";
            });
        for (const char* id : {"21", "22", "23", "24"})
            catalogue.item(id, 1, {"more"});
        // The catalogue body wraps its content in an outer object, so the value under its first
        // key is what the store manager receives.
        const Json::Value reply = json::parseOrNull(catalogue.body());
        StoreManager::sharedManager()->setCompleteStoreData("515005",
                                                            json::toDictionary(reply[reply.getMemberNames().front()]));
        // The player u-1 meets u-2, with 3 turns played; that is why the poke sent below is
        // expected to carry round 2.
        game = Game::createFromGameData(model_test::gameDict("g-1", "u-1", "u-2", 3));
    }
    void TearDown() override {
        // Outstanding replies and callbacks run while the scene, the managers and the server still
        // exist. The second pass, after the nodes are removed, takes care of what their removal
        // set off.
        settle();
        scene->removeAllChildren();
        settle();
        HttpClient::shared().setSynchronous(false);
        Server::sharedServer()->setHooks({});
        Server::sharedServer()->setServerBaseURL({});
        StoreManager::purgeSharedManager();
        GameManager::purgeSharedManager();
        eng::java::setBridge(nullptr);
        setLogQuiet(false);
        KitTest::TearDown();
        // The settings object goes before the path is switched back and the folder deleted, so the
        // next user of the settings starts from the restored path.
        UserDefault::purgeShared();
        FileUtils::shared().setWritablePath(m_writablePath);
        std::filesystem::remove_all(m_dir);
    }
    // Finishes network work, then runs the callbacks queued for the main thread, then lets
    // animations move on. A callback or an animation may start another request, so the sequence is
    // run three times.
    void settle() {
        for (int i = 0; i < 3; ++i) {
            HttpClient::shared().waitForIdle();
            drainMainThreadQueue();
            frames(0.4f);
        }
    }
    // A null match opens the shop as from the main menu. The window is filled before it joins the
    // scene, and the settling lets a test read rows and cells at once. ASSERT can't be used in a
    // function that returns a value, so a failed load returns null and callers check for it.
    Ref<PokeShop> open(Game* match, bool viewOnly) {
        auto shop = PokeShop::getPokeShopFromUIFile();
        EXPECT_TRUE(shop);
        if (!shop) return nullptr;
        shop->setWindowForData(match, match ? PokeShop::kFromScoreScreen : PokeShop::kFromMainMenu, kScreenMainMenu,
                               viewOnly);
        scene->addChild(shop);
        settle();
        return shop;
    }
    // Each row keeps its table as its user object. A row number past the end throws from at(),
    // while a user object that isn't a table, or a cell that isn't there, gives null.
    PokeCell* cell(PokeShop& shop, size_t row, int index) {
        auto* table = dynamic_cast<TableView*>(shop.getRows().at(row)->getUserObject());
        return table ? dynamic_cast<PokeCell*>(table->cellAtIndex(index)) : nullptr;
    }

    FakePokeServer server;
    Ref<Game> game;
    std::string m_dir;
    std::string m_writablePath;
};

TEST_F(PokeShopTest, EachCategoryIsARowAndAViewOnlyShopOffersNoSending) {
    auto shop = open(nullptr, true);
    ASSERT_TRUE(shop);
    ASSERT_EQ(shop->getRows().size(), 2u);
    EXPECT_EQ(shop->getRows()[0]->getContentSize().width, 640) << "three big cells are wider than the screen";
    EXPECT_EQ(shop->getRows()[1]->getContentSize().width, 640);
    EXPECT_EQ(shop->coinPictures(), 10u);
    PokeCell* first = cell(*shop, 0, 0);
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->getSendArea()->isVisible());
    // Called directly, past the hidden send area, to show that the shop itself refuses and doesn't
    // rely on the button being out of reach.
    shop->sendPoke(first->getItem());
    settle();
    EXPECT_FALSE(findNode<PokeMessageSender>(scene.get())) << "a shop without a match sends nothing";
    // The searches start at the scene, so the first shop has to leave before the second one opens.
    // The second has a match, which tests the view-only flag on its own.
    shop->removeFromParentAndCleanup(true);

    auto viewOnly = open(game, true);
    ASSERT_TRUE(viewOnly);
    PokeCell* shown = cell(*viewOnly, 0, 0);
    ASSERT_TRUE(shown);
    EXPECT_FALSE(shown->getSendArea()->isVisible());
    viewOnly->sendPoke(shown->getItem());
    settle();
    EXPECT_FALSE(findNode<PokeMessageSender>(scene.get())) << "a view-only shop sends nothing, even for a match";
}

TEST_F(PokeShopTest, AStoreWithoutPokesSaysSoWhereTheRowsWouldBe) {
    auto shop = open(nullptr, true);
    ASSERT_TRUE(shop);
    EXPECT_EQ(emptyNote(shop.get()), "") << "a shop with pokes shows its rows alone";
    shop->removeFromParentAndCleanup(true);
    // Purged while no shop is open; the next shop then gets a fresh manager without the catalogue
    // from SetUp.
    StoreManager::purgeSharedManager();
    auto empty = open(nullptr, true);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->getRows().empty());
    EXPECT_EQ(emptyNote(empty.get()), LocalizationManager::getInstance()->getLocalizedString("no_poke_abailable"));
}

TEST_F(PokeShopTest, APokeGoesWithItsMessageAndTheShopTurnsViewOnly) {
    auto java = std::make_shared<RecordingJava>();
    eng::java::setBridge(java);
    auto shop = open(game, false);
    ASSERT_TRUE(shop);
    PokeCell* first = cell(*shop, 0, 0);
    ASSERT_TRUE(first && first->getSendArea()->isVisible());
    // Copied now, because the cells are looked up again after the send and this one may no longer
    // be in use.
    const std::string firstId = first->getItem()->idText();
    first->getSendButton()->activate();
    settle();
    auto* popup = findNode<PokeMessageSender>(scene.get());
    ASSERT_TRUE(popup && popup->getMessageBox());
    popup->getMessageBox()->setText("hi");
    // The typing callback is called by hand with the new text. "hi" is two bytes, so 73 of the 75
    // remain.
    popup->editBoxTextChanged(popup->getMessageBox(), "hi");
    EXPECT_EQ(popup->getCountLabel()->getString(), "73/75");
    std::string arabic;
    // 40 letters make 80 bytes, 5 more than allowed. Counting letters would leave 35, so the
    // expected 0 shows both that bytes are counted and that the result never goes negative.
    for (int i = 0; i < 40; ++i)
        arabic += "\u0645";  // two bytes each, past the limit
    popup->editBoxTextChanged(popup->getMessageBox(), arabic);
    EXPECT_EQ(popup->getCountLabel()->getString(), "0/75") << "the counter stops at 0";
    // Back to the short text before sending, since the request is expected to carry "hi".
    popup->editBoxTextChanged(popup->getMessageBox(), "hi");

    // The reply is in place before the send. It reports 5 coins used, which takes the player from
    // 10 to 5, and a stash for u-1 that must end up in the match.
    server.reply = R"({"coinsUsed": 5, "stash": {"u-1": {"stashed": [{"virtualItemId": "11",
                      "extraInfo": "{\"pokeMsg\":\"aGk=\",\"pokeRound\":\"2\"}\n"}], "consumed": []}}})";
    // Held by a Ref, so the item survives its own activation even if that takes the popup off the
    // scene. It is found by its tag, not by its position in the menu.
    Ref<MenuItem> send;
    for (const auto& child : popup->getChildren())
        if (auto* menu = findNode<Menu>(child.get()))
            for (const auto& item : menu->getChildren())
                if (item->getTag() == PokeMessageSender::kSendTag) send = cast<MenuItem>(item);
    ASSERT_TRUE(send);
    send->activate();
    settle();
    // Exactly one purchase request, so a single tap doesn't buy twice.
    ASSERT_EQ(server.sent.size(), 1u);
    EXPECT_EQ(server.sent[0]["virtualItemId"].asString(), firstId);
    EXPECT_EQ(server.sent[0]["gameId"].asString(), "g-1");
    EXPECT_EQ(server.sent[0]["extraInfo"].asString(), "{\"pokeMsg\":\"aGk=\",\"pokeRound\":\"2\"}\n");
    EXPECT_EQ(GameManager::sharedManager()->getGameState()->getCoins(), 5u);
    EXPECT_TRUE(game->getStashData() && game->getStashData()->dictForKey("u-1"));
    PokeSentPopup* sentPopup = findNode<PokeSentPopup>(scene.get());
    ASSERT_TRUE(sentPopup);
    EXPECT_TRUE(shop->getIsViewOnly());
    // The cell is fetched anew instead of through the earlier pointer, since the table may have
    // rebuilt its cells when the shop changed mode.
    ASSERT_TRUE(cell(*shop, 0, 0));
    EXPECT_FALSE(cell(*shop, 0, 0)->getSendArea()->isVisible()) << "no cell offers sending any more";

    // The analytics of a winner's poke sent with a message, with the item id under each event's own parameter.
    std::vector<std::string> events;
    std::map<std::string, std::string> ids;
    for (const auto& call : java->calls) {
        if (call.method != "logFlurryEvent" || call.args.empty()) continue;
        const std::string event = std::get<std::string>(call.args[0]);
        // rfind with position 0 is a prefix test: only the send events count, and other events
        // logged on the way are skipped.
        if (event.rfind("FLURRY_EVENT_SEND_", 0) != 0) continue;
        events.push_back(event);
        // The parameter map is optional, so an event logged with its name alone adds to events but
        // not to ids. The maps are merged into one, where a later value replaces an earlier one
        // under the same key.
        if (const auto* map = call.args.size() == 2 ? std::get_if<eng::java::TextMap>(&call.args[1]) : nullptr)
            for (const auto& [key, value] : *map)
                ids[key] = value;
    }
    eng::java::setBridge(nullptr);
    // Comparing whole vectors fixes the order of the three events and rules out a fourth or a
    // repeated one.
    EXPECT_EQ(events, (std::vector<std::string>{"FLURRY_EVENT_SEND_WIN_POKE", "FLURRY_EVENT_SEND_POKE_WITH_MESSAGE",
                                                "FLURRY_EVENT_SEND_WIN_POKE_WITH_MESSAGE"}));
    EXPECT_EQ(ids["FLURRY_EVENT_SEND_POKE_WITH_MESSAGE_PARAMETER_ID"], firstId);

    // The popup says so over everything until its OK, drawn in front of it, is tapped.
    const MenuItem* ok = findNode<MenuItem>(sentPopup);
    ASSERT_TRUE(ok);
    // A real touch at the button's centre, not a direct activate(), so the test fails if anything
    // in front of the button swallows it. sentPopup must not be used after this.
    tap(centreOf(ok));
    settle();
    EXPECT_FALSE(findNode<PokeSentPopup>(scene.get()));
}

TEST_F(PokeShopTest, TheShareQuestionStaysUntilThereIsSomeoneToPostTo) {
    auto java = std::make_shared<RecordingJava>();
    java->answers["isLoggedIn"] = true;
    eng::java::setBridge(java);
    auto shop = open(game, false);
    ASSERT_TRUE(shop);
    // Stands in for the closing of the sent popup: the shop reacts to the notification, which
    // carries the poke's id and its message.
    auto sent = Dictionary::create();
    sent->setText(cell(*shop, 0, 0)->getItem()->idText(), "pokeId");
    sent->setText("hi", "msg");
    NotificationCenter::shared().postNotification("noti-burn-sent-popup-closed", sent);
    settle();
    // The Ref keeps the question alive after it closes, so its parent can still be checked at the
    // end.
    Ref<BinaryOptionPopup> question{findNode<BinaryOptionPopup>(scene.get())};
    ASSERT_TRUE(question);
    // Counts afresh over all calls recorded so far, so the later 1 also confirms that the first
    // press posted nothing.
    const auto posted = [&] {
        const auto methods = java->methods();
        return std::count(methods.begin(), methods.end(), "uploadVideoOnWallWithMessageAndTagFriends");
    };

    question->getButton(BinaryOptionPopup::kCancellation)->activate();  // "yes"
    settle();
    EXPECT_EQ(posted(), 0) << "the opponent has no social id to tag";
    EXPECT_TRUE(question->getParent()) << "the question stays open";

    // Both players get an id, so the opponent has one whichever side of the match the player is
    // on.
    game->setInitiaterFBID(String::create("fb-1"));
    game->setInvitedFBID(String::create("fb-2"));
    question->getButton(BinaryOptionPopup::kCancellation)->activate();
    settle();
    EXPECT_EQ(posted(), 1);
    EXPECT_FALSE(question->getParent());
    // Nothing is checked afterwards: the call only has to get through with the question already
    // closed.
    shop->fbUploadPhotoUnsuccessfull();
    eng::java::setBridge(nullptr);
}

TEST_F(PokeShopTest, AReplyAfterTheShopHasGoneUpdatesTheMatchAndOpensNothing) {
    auto shop = open(game, false);
    ASSERT_TRUE(shop);
    server.reply = R"({"coinsUsed": 5, "stash": {"u-1": {"stashed": [], "consumed": []}}})";
    // With requests off the synchronous mode, the shop can be taken down between the send and the
    // handling of its reply.
    HttpClient::shared().setSynchronous(false);
    shop->sendPoke(cell(*shop, 1, 0)->getItem());
    settle();
    auto* popup = findNode<PokeMessageSender>(scene.get());
    ASSERT_TRUE(popup);
    shop->sendCurrentPokeWithMsg("");
    popup->removeFromParentAndCleanup(true);
    shop->removeFromParentAndCleanup(true);
    // The test's own reference is the last one it holds and has to go before settle() runs the
    // queued reply; otherwise the shop would still be alive when the reply is handled.
    shop.reset();
    settle();
    // The reply still counts without a shop: 5 of the 10 coins are gone and the match, kept alive
    // by the fixture, has its stash.
    EXPECT_EQ(GameManager::sharedManager()->getGameState()->getCoins(), 5u);
    EXPECT_TRUE(game->getStashData());
    EXPECT_FALSE(findNode<PokeSentPopup>(scene.get()));
}

TEST_F(PokeShopTest, AFreePokeNeedsNoCoinsAndItsVideosComeBackWhenNoAnswerArrives) {
    using Fault = HttpClient::Fault;
    FreeVideoManager* videos = FreeVideoManager::sharedManager();
    GameState* coins = GameManager::sharedManager()->getGameState();
    // No coins at all, with the generation time set to now, so that only the free videos can pay
    // for the poke.
    coins->setCoinAndCoinGenTime(0, coins->getCurrentTime());
    auto shop = open(game, false);
    ASSERT_TRUE(shop);
    PokeCell* first = cell(*shop, 0, 0);
    ASSERT_TRUE(first);
    // Failed before the server saw it, lost on the way back, refused by the server: none confirms the poke.
    for (const Fault fault : {Fault::Refused, Fault::LostAfterSending, Fault::ServerError}) {
        SCOPED_TRACE(static_cast<int>(fault));
        // Tops the count up to 7. A free poke takes 5, leaving 2 while the request is under way,
        // and an unconfirmed send must bring it back to 7.
        while (videos->getFreeBurnVideoWatchCount() < 7)
            videos->incrementFreeBurnVideoWatchCount();
        first->getSendButton()->activate();
        settle();
        auto* popup = findNode<PokeMessageSender>(scene.get());
        ASSERT_TRUE(popup) << "the cell shows FREE: the message popup, not the coin store";
        EXPECT_FALSE(findNode<InAppWindowPopup>(scene.get()));
        // Set only once the message popup is open, so that the fault is there for the send that
        // follows.
        HttpClient::shared().injectFault(fault);
        shop->sendCurrentPokeWithMsg("");
        popup->removeFromParentAndCleanup(true);
        settle();
        EXPECT_EQ(videos->getFreeBurnVideoWatchCount(), 7) << "the five videos it cost came back";
        // More than one alert may be open; all are closed so that the next fault starts from a
        // bare scene.
        while (AlertMessagePopup* alert = findNode<AlertMessagePopup>(scene.get()))
            alert->removeFromParentAndCleanup(true);
    }
    // Without the videos, the same poke asks for coins.
    videos->deccrementFreeBurnVideoWatchCount(7);
    first->getSendButton()->activate();
    settle();
    EXPECT_FALSE(findNode<PokeMessageSender>(scene.get()));
    EXPECT_TRUE(findNode<InAppWindowPopup>(scene.get()));
}

TEST_F(PokeShopTest, OnlyTheAwaitedDownloadEndsTheLoadingPopup) {
    auto shop = open(game, false);
    ASSERT_TRUE(shop);
    auto* row = dynamic_cast<PokeRow*>(shop->getRows().at(0).get());
    ASSERT_TRUE(row);
    VItem* awaited = cell(*shop, 0, 0)->getItem();
    VItem* other = cell(*shop, 0, 1)->getItem();
    row->getPokeFromServer(awaited);
    ASSERT_TRUE(row->getLoadingPopup());
    // The path needs no real file, because a download of a poke that isn't awaited must be ignored
    // before it is played.
    row->zipDownloadSuccess(other, "/nowhere/vid.mp4");
    EXPECT_TRUE(row->getLoadingPopup()) << "another poke's download plays nothing and leaves the popup";
    row->zipDownloadFailed(awaited, kRDErrorNoResourceKey);
    EXPECT_FALSE(row->getLoadingPopup()) << "a poke without a video closes the popup";
    EXPECT_FALSE(findNode<AlertMessagePopup>(scene.get())) << "and says nothing";

    row->getPokeFromServer(awaited);
    // Closing the popup ends the wait, so the failure reported next, which is a real download
    // error and not a missing video, has nobody to tell.
    row->pokeLoadingPopupClosed(row->getLoadingPopup());
    EXPECT_FALSE(row->getLoadingPopup());
    row->zipDownloadFailed(awaited, kRDErrorDownloadFailed);
    EXPECT_FALSE(findNode<AlertMessagePopup>(scene.get())) << "the player stopped waiting";
}

TEST_F(PokeShopTest, TheRewardVideoScreensCountWatchedVideosAndStoreTheBoostsEnd) {
    // Compared as a difference, so the test doesn't depend on the count it starts with.
    const int before = FreeVideoManager::sharedManager()->getFreeBurnVideoWatchCount();
    auto pokes = FreePokeVideos::getFreePokeVideosFromUIFile();
    ASSERT_TRUE(pokes);
    scene->addChild(pokes);
    pokes->adDidDisappear();
    EXPECT_EQ(FreeVideoManager::sharedManager()->getFreeBurnVideoWatchCount(), before + 1);

    server.reply = R"({"boosterEndTs": 1003600})";
    auto boost = FreeCoinBoostVideos::getFreeCoinBoostVideosFromUIFile();
    ASSERT_TRUE(boost);
    scene->addChild(boost);
    // The count starts from zero, so the last pass of the loop is the one that reaches the number
    // needed. The server's reply is already set by then, and its end time is what must be stored.
    FreeVideoManager::sharedManager()->resetFreeBoostVideoCount();
    for (int i = 0; i < FreeCoinBoostVideos::kVideosForBoost; ++i)
        boost->adDidDisappear();
    settle();
    EXPECT_EQ(FreeVideoManager::sharedManager()->getBoostEndTimestamp(), 1003600u) << "the fourth video turned it on";
}

TEST_F(PokeShopTest, AVideoScreensLoweringAfterTheVideoLiftsOnlyItsOwnBlocker) {
    auto java = std::make_shared<RecordingJava>();
    java->answers["isNonRewardedVideoAdsAvailable"] = true;
    eng::java::setBridge(java);
    auto pokes = FreePokeVideos::getFreePokeVideosFromUIFile();
    ASSERT_TRUE(pokes);
    scene->addChild(pokes);
    // A bare node with the watch tag takes the place of the tapped button, as the callback is
    // handed a sender.
    auto watch = eng::Node::create();
    watch->setTag(FreePokeVideos::kWatchTag);
    pokes->menuCallback(watch.get());
    ASSERT_TRUE(BlockingLayer::current()) << "the video plays behind the screen's blocker";
    pokes->adDidDisappear();
    frames(0.2f);
    EXPECT_FALSE(BlockingLayer::current()) << "its own comes down just after the video";

    // A lowering still scheduled when another screen has raised its own blocker leaves that one up.
    pokes->adDidDisappear();
    gift_screens::showBlocker("sending_gift");
    BlockingLayer* gifts = BlockingLayer::current();
    ASSERT_TRUE(gifts);
    frames(0.2f);
    EXPECT_EQ(BlockingLayer::current(), gifts);
    // The gift screen's blocker comes down through its own call, which leaves none behind for the
    // next test.
    gift_screens::lowerBlocker();
    EXPECT_FALSE(BlockingLayer::current());
    eng::java::setBridge(nullptr);
}
