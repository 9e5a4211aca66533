// The connect popup's buttons and back key, and the player search's request and its late reply.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <thread>

#include "Classes/bridges/BridgeFixture.h"
#include "Classes/kit/KitFixture.h"
#include "Classes/model/ModelFixture.h"
#include "engine/core/MainThread.h"
#include "engine/net/HttpClient.h"
#include "kit/AlertMessagePopup.h"
#include "kit/BlockingLayer.h"
#include "kit/FacebookConnectPopup.h"
#include "model/GameManager.h"
#include "net/Server.h"
#include "social/FindPlayerPopup.h"
#include "social/PlayerSearch.h"
#include "social/SearchPlayerPopup.h"
#include "support/Settings.h"

using namespace eng;

namespace {
class Host : public Node, public SearchHost {
public:
    void updateActivePopup(Node* popup) override { active = popup; }
    void releaseActivePopup(Object*) override { active.reset(); }
    Weak<Node> active;
};

struct CrossCounter : Object, FacebookConnectPopupDelegate {
    void onFacebookConnectPopupCrossButtonPressed() override { ++crosses; }
    int crosses = 0;
};
}  // namespace

class ConnectAndSearchTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        setLogQuiet(true);
        java = std::make_shared<RecordingJava>();
        java::setBridge(java);
        ASSERT_TRUE(Settings::shared().loadFromText(R"({"signingConstant": "k", "tokenSalt": "s", "buildType": 1})"));
        m_http.Post("/searchuser", [this](const httplib::Request& request, httplib::Response& response) {
            ++searches;
            response.set_content(found, "application/json");
        });
        m_http.set_keep_alive_max_count(1);
        const int port = m_http.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_http.listen_after_bind(); });
        while (!m_http.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Server::sharedServer()->setServerBaseURL("http://127.0.0.1:" + std::to_string(port));
        model_test::SyncBuilder builder;
        GameManager::sharedManager()->setData(builder.user("u-1").build().get());
    }
    void TearDown() override {
        settle();
        scene->removeAllChildren();
        settle();
        BlockingLayer::removeBlockingLayer(0);
        m_http.stop();
        m_thread.join();
        Server::sharedServer()->setServerBaseURL({});
        GameManager::purgeSharedManager();
        java::setBridge(nullptr);
        setLogQuiet(false);
        KitTest::TearDown();
    }
    void settle() {
        for (int i = 0; i < 4; ++i) {
            HttpClient::shared().waitForIdle();
            drainMainThreadQueue();
            frames(0.4f);
        }
    }
    template <class T>
    size_t count() const {
        size_t n = 0;
        for (const Ref<Node>& child : scene->getChildren())
            if (auto* node = dynamic_cast<T*>(child.get())) {
                auto* popup = dynamic_cast<ZXPopup*>(node);
                n += !popup || !popup->isClosing();
            }
        return n;
    }

    std::shared_ptr<RecordingJava> java;
    std::string found =
        R"({"dataList": [{"id": "u-2", "nick": "Bea"}, {"id": "u-3", "nick": "Cy", "facebookId": ""}]})";
    int searches = 0;

private:
    httplib::Server m_http;
    std::thread m_thread;
};

TEST_F(ConnectAndSearchTest, TheConnectPopupsCloseAndBackKeyRemoveItAndOnlyTheButtonsTellTheDelegate) {
    for (const bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey ? "back key" : "close button");
        Ref<FacebookConnectPopup> popup = FacebookConnectPopup::getFacebookConnectPopupFromUIFile();
        ASSERT_TRUE(popup);
        Ref<CrossCounter> delegate = make<CrossCounter>();
        popup->setPopupDelegate(delegate.get());
        scene->addChild(popup, FacebookConnectPopup::kZOrder);
        sounds.clear();
        if (byBackKey) {
            back();
        } else {
            Ref<Node> close = Node::create();
            close->setTag(FacebookConnectPopup::kCloseTag);
            popup->menuSelector(close);
        }
        EXPECT_FALSE(popup->getParent());
        EXPECT_EQ(delegate->crosses, byBackKey ? 0 : 1);
        EXPECT_EQ(sounds.size(), byBackKey ? 0u : 1u);
    }
}

TEST_F(ConnectAndSearchTest, ConnectingHidesThePopupBehindTheBlockerAndAFailedLoginOnlyLowersIt) {
    Ref<FacebookConnectPopup> popup = FacebookConnectPopup::getFacebookConnectPopupFromUIFile();
    ASSERT_TRUE(popup);
    bool succeeded = false;
    popup->setLoginSuccessCallback([&] { succeeded = true; });
    scene->addChild(popup, FacebookConnectPopup::kZOrder);
    Ref<Node> connect = Node::create();
    connect->setTag(FacebookConnectPopup::kConnectTag);
    popup->menuSelector(connect);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_TRUE(BlockingLayer::current());
    ASSERT_TRUE(popup->getLink());
    popup->getLink()->fbLoginUnSuccessfull();
    EXPECT_FALSE(BlockingLayer::current());
    EXPECT_FALSE(succeeded);

    // The player already linked to this social account is accepted without a request.
    Ref<Dictionary> profile = Dictionary::create();
    profile->setText("u-1", "id");
    profile->setText("fb-me", "facebookId");
    profile->setText("1", "isFacebookLogin");
    GameManager::sharedManager()->setUserData(profile.get());
    java->answers["getUserFbID"] = java::Value{std::string("fb-me")};
    Ref<FacebookConnectPopup> again = FacebookConnectPopup::getFacebookConnectPopupFromUIFile();
    again->setLoginSuccessCallback([&] { succeeded = true; });
    scene->addChild(again, FacebookConnectPopup::kZOrder);
    again->menuSelector(connect);
    again->getLink()->fbLoginSuccessfull();
    EXPECT_TRUE(succeeded);
    EXPECT_FALSE(again->getParent());
    EXPECT_FALSE(BlockingLayer::current());
}

TEST_F(ConnectAndSearchTest, AnEmptyNameSendsNothingAFoundListOpensAndALateReplyOpensNothing) {
    Ref<Host> host = make<Host>();
    scene->addChild(host);
    const auto search = [&](const std::string& name) {
        PlayerSearch::openFindPopup(host.get());
        Ref<FindPlayerPopup> find = cast<FindPlayerPopup>(host->active.lock());
        ASSERT_TRUE(find);
        find->getEditBox()->setText(name);
        find->searchPressed(nullptr);
        EXPECT_TRUE(find->isClosing());
    };
    search("   ");
    settle();
    EXPECT_EQ(searches, 0);
    EXPECT_EQ(count<AlertMessagePopup>(), 1u);

    search("bea");
    settle();
    EXPECT_EQ(searches, 1);
    EXPECT_FALSE(BlockingLayer::current());
    ASSERT_EQ(count<SearchPlayerPopup>(), 1u);
    for (const Ref<Node>& child : scene->getChildren()) {
        if (auto* list = dynamic_cast<SearchPlayerPopup*>(child.get())) {
            EXPECT_EQ(list->getTable()->numberOfCells(), 2);
        }
    }

    // The host leaves before the reply: the blocker goes and nothing opens.
    search("bea");
    host->removeFromParentAndCleanup(true);
    settle();
    EXPECT_EQ(searches, 2);
    EXPECT_FALSE(BlockingLayer::current());
    EXPECT_EQ(count<SearchPlayerPopup>(), 1u);
}
