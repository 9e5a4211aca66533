/*
 * Drives the coin store popup from the pack list to the credited balance, against an HTTP server
 * running on a thread of the same process. The fixture points Server at that fake and puts a
 * recording bridge in place of the Java store, so the tests play the store themselves by calling
 * InAppManager's callbacks. A purchase runs from the pack button to the bridge, back through
 * didCompletePurchase, out to "/updatecoins" and into the GameState's coins. Replies reach the
 * game through the main-thread queue, so a test calls settle() before it looks at their effect.
 */
#include "account/InAppWindowPopup.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "Classes/bridges/BridgeFixture.h"
#include "Classes/kit/KitFixture.h"
#include "Classes/model/ModelFixture.h"
#include "account/InAppCache.h"
#include "bridges/InAppManager.h"
#include "engine/core/MainThread.h"
#include "engine/core/Notifications.h"
#include "engine/net/HttpClient.h"
#include "kit/AlertMessagePopup.h"
#include "kit/CoinsRecievedAnimation.h"
#include "net/Server.h"
#include "support/Settings.h"

using namespace eng;

namespace {
// One pack that is on sale and one that is disabled; the first one's reward equals the 100 that
// the fake server adds for a credit.
constexpr const char* kPacks =
    R"({"dataList":[{"productId":"pack.100","reward":"100","isEnabled":"1","reuseableType":"01-CONSUMEABLE",)"
    R"("salePercentage":"0","displayPrice":"0.99"},{"productId":"pack.old","reward":"5","isEnabled":"0",)"
    R"("reuseableType":"01-CONSUMEABLE"}]})";

// The game server's two coin-store requests. A credit is made once per store transaction; a resent one is answered
// with the same balance, as the real server answers resent bytes.
class FakeGameServer {
public:
    // The port is bound before the thread starts, so address() is known at once. The constructor
    // returns only when the server is running, so that the first request finds it listening and
    // the destructor has a running server to stop.
    FakeGameServer() {
        m_server.Post("/inapp", [this](const httplib::Request&, httplib::Response& response) {
            // Handlers run on the HTTP library's own threads; the lock keeps two requests from
            // changing the counters and the balance at the same time.
            std::lock_guard lock(m_mutex);
            ++inAppRequests;
            response.set_content(inAppReply, "application/json");
        });
        m_server.Post("/updatecoins", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(m_mutex);
            creditBodies.push_back(request.body);
            Json::Value body;
            Json::Reader().parse(request.body, body);
            // emplace reports false for a transaction id already seen, so a resent credit leaves
            // the balance alone: T-1 sent twice goes from 10 to 110 and stays there. The body is
            // recorded before this, so creditBodies counts requests and credited counts
            // transactions.
            if (credited.emplace(body["inAppTransId"].asString(), 100).second) balance += 100;
            response.set_content(
                R"({"coinCount":)" + std::to_string(balance) + R"(,"coinGenTs":1000000,"userId":"u-42"})",
                "application/json");
        });
        // A connection closes after one request, so no server thread sits waiting for a further
        // one when the server is to stop.
        m_server.set_keep_alive_max_count(1);
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~FakeGameServer() {
        m_server.stop();
        m_thread.join();
    }
    std::string address() const { return "http://127.0.0.1:" + std::to_string(m_port); }

    std::string inAppReply = kPacks;
    int inAppRequests = 0;
    int balance = 10;
    std::map<std::string, int> credited;
    std::vector<std::string> creditBodies;

private:
    httplib::Server m_server;
    std::thread m_thread;
    int m_port = 0;
    std::mutex m_mutex;
};

class CoinStoreTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        // mkdtemp replaces the X's in place, which is why it gets the string's own buffer. A
        // folder for each test keeps the cache file and stored values of one test out of the next;
        // UserDefault is purged after the path changes so that values already in memory do not
        // carry over.
        std::string pattern = (std::filesystem::temp_directory_path() / "coinstore-XXXXXX").string();
        ASSERT_TRUE(::mkdtemp(pattern.data()));
        m_dir = pattern;
        FileUtils::shared().setWritablePath(pattern + "/");
        UserDefault::purgeShared();
        java = std::make_shared<RecordingJava>();
        java::setBridge(java);
        setLogQuiet(true);
        ASSERT_TRUE(Settings::shared().loadFromText(
            R"({"signingConstant": "k", "tokenSalt": "s", "inAppCacheConstant": "cache-k", "buildType": 1})"));
        HttpClient::shared().setSynchronous(true);
        Server::sharedServer()->setServerBaseURL(server.address());
        Server::Hooks hooks;
        hooks.playerId = [] { return std::string("u-42"); };
        Server::sharedServer()->setHooks(std::move(hooks));
        InAppManager::purgeSharedManager();
        sync(1);
    }
    void TearDown() override {
        // Outstanding replies are delivered first, while the scene, the hooks and the managers
        // they may use still exist.
        settle();
        scene->removeAllChildren();
        HttpClient::shared().clearFaults();
        HttpClient::shared().setSynchronous(false);
        Server::sharedServer()->setHooks({});
        Server::sharedServer()->setServerBaseURL({});
        GameManager::purgeSharedManager();
        InAppManager::purgeSharedManager();
        java::setBridge(nullptr);
        UserDefault::purgeShared();
        setLogQuiet(false);
        KitTest::TearDown();
        std::filesystem::remove_all(m_dir);
    }

    // Gives GameManager new data for the player with this pack list version. Another number than
    // the last makes the popup fetch the list again.
    void sync(int inAppVersion) {
        model_test::SyncBuilder builder;
        builder.user("u-42").other->setText(std::to_string(inAppVersion), "inapp-v");
        GameManager::sharedManager()->setData(builder.build().get());
    }
    /// Replies delivered and animations run to their end.
    void settle() {
        // The wait comes before the drain because finished requests leave their replies in the
        // main-thread queue. One pass is not enough: a delivered reply or a finished animation can
        // start the next request or alert.
        for (int i = 0; i < 4; ++i) {
            HttpClient::shared().waitForIdle();
            drainMainThreadQueue();
            frames(0.4f);
        }
    }
    Ref<InAppWindowPopup> open() {
        auto popup = InAppWindowPopup::create(false);
        EXPECT_TRUE(popup);
        scene->addChild(popup);
        settle();
        return popup;
    }
    // Plays the store's answer to the price query, with a price for the enabled pack only. The
    // tests call it before buyFirstPack, which needs the pack menu.
    void answerPrices() {
        auto prices = Dictionary::create();
        prices->setObject(model_test::dict({{"currency", "USD"}, {"price", "0.99"}}), "pack.100");
        InAppManager::sharedInAppManager()->didReceiveProductsVerfication(true, prices.get(), true);
    }
    // Tag 0 is the pack's place in the list. A failed ASSERT leaves only this helper, and the
    // calling test goes on.
    void buyFirstPack(InAppWindowPopup* popup) {
        ASSERT_TRUE(popup->getPackMenu());
        auto* button = dynamic_cast<MenuItem*>(popup->getPackMenu()->getChildByTag(0));
        ASSERT_TRUE(button);
        button->activate();
        const auto methods = java->methods();
        ASSERT_NE(std::find(methods.begin(), methods.end(), "purchase"), methods.end());
    }
    // An alert that is closing can still be a child of the scene; leaving it out lets a test count
    // the alerts the player still has to answer.
    std::vector<AlertMessagePopup*> alerts() const {
        std::vector<AlertMessagePopup*> out;
        for (const Ref<Node>& child : scene->getChildren())
            if (auto* alert = dynamic_cast<AlertMessagePopup*>(child.get()); alert && !alert->isClosing())
                out.push_back(alert);
        return out;
    }
    int coins() { return static_cast<int>(GameManager::sharedManager()->getGameState()->getCoins()); }

    // A new fixture object is made for each test, so the server is up before SetUp, outlives
    // TearDown and starts with a balance of 10.
    FakeGameServer server;
    std::shared_ptr<RecordingJava> java;

private:
    std::filesystem::path m_dir;
};
}  // namespace

TEST_F(CoinStoreTest, GoodListIsCachedForItsVersionAndATamperedCacheIsFetchedAgain) {
    auto first = open();
    EXPECT_EQ(server.inAppRequests, 1);
    EXPECT_EQ(java->methods(), (std::vector<std::string>{"varifyProducts"}));
    answerPrices();
    ASSERT_TRUE(first->getPackMenu());
    EXPECT_TRUE(first->getPackMenu()->getChildByTag(0));
    EXPECT_FALSE(first->getPackMenu()->getChildByTag(1));  // disabled pack
    EXPECT_TRUE(InAppWindowPopup::isPopupShowing());

    first->removeFromParent();
    EXPECT_FALSE(InAppWindowPopup::isPopupShowing());
    auto second = open();
    EXPECT_EQ(server.inAppRequests, 1);  // from the cache
    ASSERT_TRUE(second->getPackList());
    EXPECT_EQ(second->getPackList()->count(), 2u);

    second->removeFromParent();
    sync(2);
    open()->removeFromParent();
    EXPECT_EQ(server.inAppRequests, 2);  // a new version fetches once

    // The file is well-formed JSON, but its hash is made up and not computed from the list. The
    // version is still 2, so the third request comes from the cache being turned down.
    ASSERT_TRUE(FileUtils::shared().writeFileAtomically(
        InAppCache::path(), R"({"dataList":"{\"dataList\":[]}","hash":"0123456789abcdef0123456789abcdef"})"));
    open();
    EXPECT_EQ(server.inAppRequests, 3);
}

TEST_F(CoinStoreTest, BadOrEmptyListIsNotCachedAndAsksNoPrices) {
    struct Case {
        const char* reply;
        bool cached;
        bool notice;  // an empty list says so; no list leaves the popup empty
    };
    // An empty list is a valid answer: it is cached and shown as a notice. An error reply or one
    // without "dataList" is neither, and none of the three leads to a price query.
    for (const Case& c : {Case{R"({"errors":[{"code":12,"message":"no"}]})", false, false},
                          Case{R"({"other":1})", false, false}, Case{R"({"dataList":[]})", true, true}}) {
        SCOPED_TRACE(c.reply);
        server.inAppReply = c.reply;
        // Without this, a file left by an earlier pass or case could answer in place of the
        // server.
        std::filesystem::remove(InAppCache::path());
        java->calls.clear();
        auto popup = open();
        EXPECT_TRUE(java->calls.empty());  // no price query
        ASSERT_EQ(popup->getNoticeLabel() != nullptr, c.notice);
        if (c.notice) {
            EXPECT_EQ(popup->getNoticeLabel()->getString(), InAppWindowPopup::kNoDataText);
        }
        EXPECT_EQ(std::filesystem::exists(InAppCache::path()), c.cached);
        popup->removeFromParent();
    }
}

TEST_F(CoinStoreTest, PackIsCreditedOnceThroughALostReplyAndARetryAndCannotBeClosedMeanwhile) {
    auto popup = open();
    answerPrices();
    buyFirstPack(popup.get());
    // The server handles the request and adds the 100, but the client sees a failure: for now the
    // server's balance is 110 and the game's is 10.
    HttpClient::shared().injectFault(HttpClient::Fault::LostAfterSending, 1, "/updatecoins");
    InAppManager::sharedInAppManager()->didCompletePurchase("pack.100", "T-1", "receipt", "");
    settle();
    EXPECT_EQ(coins(), 10);  // the reply was lost
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_TRUE(popup->isCreditPending());

    // Both ways out, the close call and the back key, must do nothing while the credit is pending.
    popup->closePopup(nullptr);
    popup->keyBackClicked();
    settle();
    EXPECT_TRUE(popup->isRunning());

    alerts().front()->close(nullptr);  // retry
    settle();
    ASSERT_EQ(server.creditBodies.size(), 2u);
    // The retry has to repeat the first request exactly; its unchanged transaction id is what
    // makes the balance 110 and not 210.
    EXPECT_EQ(server.creditBodies[0], server.creditBodies[1]);
    Json::Value credit;
    Json::Reader().parse(server.creditBodies[0], credit);
    EXPECT_EQ(credit["extraInfo"].asString(), "{\"receipt-data\":\"cmVjZWlwdA==\"}\n")
        << "as the JSON text writer writes it";
    EXPECT_EQ(server.credited.size(), 1u);
    EXPECT_EQ(coins(), 110);
    EXPECT_FALSE(popup->isCreditPending());
    ASSERT_EQ(alerts().size(), 1u);  // success
    alerts().front()->close(nullptr);
    settle();
    EXPECT_FALSE(popup->isRunning());
    // The purchase's analytics carry the pack under each event's own parameter names.
    const std::map<std::string, std::string> expected{
        {"FLURRY_EVENT_INAPP_REQUESTED", "FLURRY_EVENT_INAPP_REQUEST_PARAMETER_ID"},
        {"FLURRY_EVENT_INAPP_SUCCESS", "FLURRY_EVENT_INAPP_SUCCESS_PARAMETER_ID"}};
    std::map<std::string, std::string> seen;
    // Picks out the analytics calls that have an event name and a map of parameters, and notes
    // under which parameter the pack's id was sent.
    for (const auto& call : java->calls) {
        const auto* map = call.args.size() == 2 ? std::get_if<java::TextMap>(&call.args[1]) : nullptr;
        if (call.method != "logFlurryEvent" || !map) continue;
        for (const auto& [key, value] : *map)
            if (value == "pack.100") seen[std::get<std::string>(call.args[0])] = key;
    }
    // An event that was never logged reads as an empty string here and so fails the comparison.
    for (const auto& [event, key] : expected)
        EXPECT_EQ(seen[event], key) << event;
}

TEST_F(CoinStoreTest, APaidPackIsCreditedWithoutAListAndOnceAfterAKillUnderItsRetry) {
    // A store that has no pack list (its "/inapp" carried none) still credits what was paid for.
    server.inAppReply = R"({"other":1})";
    auto popup = open();
    ASSERT_FALSE(popup->getPackList());
    InAppManager::sharedInAppManager()->didCompletePurchase("pack.100", "T-1", "receipt", "");
    settle();
    EXPECT_EQ(server.credited.size(), 1u);
    EXPECT_EQ(coins(), 110);
    EXPECT_EQ(InAppManager::sharedInAppManager()->heldPurchaseCount(), 0u);
    for (AlertMessagePopup* alert : alerts())
        alert->close(nullptr);
    settle();

    // The next credit reaches the server but its answer is lost; the game is killed under the retry alert.
    popup = open();
    HttpClient::shared().injectFault(HttpClient::Fault::LostAfterSending, 1, "/updatecoins");
    InAppManager::sharedInAppManager()->didCompletePurchase("pack.100", "T-2", "receipt-2", "");
    settle();
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_EQ(coins(), 110);
    // Stands for the kill: the screens, both managers and the loaded user defaults go, so the
    // purchase held afterwards must have come from storage. The fake server lives on and remembers
    // T-2.
    scene->removeAllChildren();
    GameManager::purgeSharedManager();
    InAppManager::purgeSharedManager();
    UserDefault::purgeShared();

    // Opened again: the log-in sends the kept credit, the same bytes, and the balance is the server's.
    sync(1);
    EXPECT_EQ(InAppManager::sharedInAppManager()->heldPurchaseCount(), 1u);
    InAppManager::sharedInAppManager()->sendHeldCredits();
    settle();
    ASSERT_EQ(server.creditBodies.size(), 3u);
    // The bodies are T-1, T-2 with its answer lost, and T-2 sent again. Three requests but two
    // transactions make 10 + 100 + 100 = 210.
    EXPECT_EQ(server.creditBodies[2], server.creditBodies[1]);
    EXPECT_EQ(server.credited.size(), 2u) << "credited once";
    EXPECT_EQ(coins(), 210);
    EXPECT_EQ(InAppManager::sharedInAppManager()->heldPurchaseCount(), 0u);
}

TEST_F(CoinStoreTest, TheCoinsReceivedCountFromTheServersBalanceNotFromCoinsSetAside) {
    auto popup = open();
    answerPrices();
    // A round's start cost is taken here; the server charges it only with the round's upload.
    ASSERT_TRUE(GameManager::sharedManager()->getGameState()->setAsideCoins(1));
    buyFirstPack(popup.get());
    InAppManager::sharedInAppManager()->didCompletePurchase("pack.100", "T-3", "receipt", "");
    settle();
    ASSERT_EQ(alerts().size(), 1u);
    alerts().front()->close(nullptr);
    std::string shown;
    // The animation comes some time after the alert closes and its label does not last, so the
    // scene is searched after each small step. The limit of 60 steps makes a missing animation a
    // failure and not an endless loop.
    for (int i = 0; i < 60 && shown.empty(); ++i) {
        frames(0.05f);
        for (const Ref<Node>& child : scene->getChildren())
            if (auto* animation = dynamic_cast<CoinsRecievedAnimation*>(child.get());
                animation && animation->getCoinsLabel())
                shown = animation->getCoinsLabel()->getString();
    }
    // One of the 10 coins is set aside, so counting from the 9 left up to the server's 110 would
    // show + 101; counting from the server's earlier 10 gives 100.
    EXPECT_EQ(shown, "+ 100") << "a pack of 100 shows + 100";
}

TEST_F(CoinStoreTest, CancelledPurchaseCreditsNothingAndCloses) {
    int closed = 0;
    auto watcher = make<Object>();
    NotificationCenter::shared().addObserver(watcher.get(), InAppWindowPopup::kClosedNotification,
                                             [&](Object*) { ++closed; });
    auto popup = open();
    answerPrices();
    buyFirstPack(popup.get());
    // A cancel, unlike a lost credit, raises no alert: the popup closes by itself and posts its
    // closed notification once.
    InAppManager::sharedInAppManager()->didNotCompletePurchase("pack.100", InAppWindowPopup::kCancelled);
    settle();
    EXPECT_TRUE(server.creditBodies.empty());
    EXPECT_EQ(coins(), 10);
    EXPECT_TRUE(alerts().empty());
    EXPECT_FALSE(popup->isRunning());
    EXPECT_EQ(closed, 1);
    // The observer holds a reference to the local counter, so it must be gone before the test
    // returns.
    NotificationCenter::shared().removeObserver(watcher.get(), InAppWindowPopup::kClosedNotification);
}
