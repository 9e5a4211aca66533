// Every social window closed while its request is out: the server holds each reply until the window has gone, then
// answers with what would have opened an alert or a list. Nothing opens, no blocker stays up, and the window is
// freed. Run under the sanitizers as well.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include "Classes/model/FakeLinks.h"
#include "SocialFixture.h"
#include "engine/core/Notifications.h"
#include "kit/FacebookConnectPopup.h"
#include "model/User.h"
#include "net/GameParser.h"
#include "net/LeaderBoardManager.h"
#include "social/ChatWindow.h"
#include "social/FindPlayerPopup.h"
#include "social/GiftPopup.h"
#include "social/GiftPopupWithLeaderboard.h"
#include "social/GiftReceivedContainer.h"
#include "social/GiftRequestPopup.h"
#include "social/GiftRequestSentCell.h"
#include "social/GiftStartUpPopup.h"
#include "social/LeaderBoardWindow.h"
#include "social/PlayerSearch.h"
#include "social/SearchPlayerPopup.h"

using namespace eng;

namespace {
constexpr long long kNow = 1000000;  // the sync's server time, seconds
// An answer that transfers well but carries an error, given as a pair of code and details.
constexpr const char* kRefused = R"({"errors": [[500, {"message": "no"}]]})";

// Replaces the fake's leaderboard manager with the real one, so that fetching a board sends a
// request the gated server can hold.
struct BoardLinks : model_test::FakeLinks {
    Ref<Object> makeLeaderBoardManager() override { return LeaderBoardManager::create(); }
};

// Stands in for the screen that opens a search. It refers to the active popup weakly, so it does
// not keep the popup alive and cannot hide a leak.
class Host : public Node, public SearchHost {
public:
    void updateActivePopup(Node* popup) override { active = popup; }
    void releaseActivePopup(Object*) override { active.reset(); }
    Weak<Node> active;
};

const char* kGame = R"({"gameData": {"id": "g-7", "gameusers": ["u-1", "u-2"], "userMessages": []},
    "gameusersInfo": [{"id": "u-1", "nick": "Ann"}, {"id": "u-2", "nick": "Bea"}]})";
}  // namespace

class ClosedBeforeReplyTest : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        GameManager::sharedManager()->setLinks(std::make_shared<BoardLinks>());
        // Each request waits here on the server's side until the gate opens. The wait gives up the
        // mutex while blocked, so the test can still change the gate and the answers. The
        // predicate lets a request through at once if the gate is already open and guards against
        // spurious wakeups. A path without an answer gets a 404.
        server.respond([this](const httplib::Request& request) {
            std::unique_lock lock(m_gateMutex);
            m_gateOpened.wait(lock, [this] { return m_gateOpen; });
            const auto found = m_answers.find(request.path);  // read under the gate's lock
            return found == m_answers.end() ? test_support::Answer{404, ""} : test_support::Answer{200, found->second};
        });
    }
    void TearDown() override {
        // The gate opens before the base class tears down, since a handler still waiting there
        // would never return.
        openGate();
        SocialTest::TearDown();
    }
    bool recordsJava() const override { return true; }

    void closeGate() {
        std::lock_guard lock(m_gateMutex);
        m_gateOpen = false;
    }
    void openGate() {
        {
            std::lock_guard lock(m_gateMutex);
            m_gateOpen = true;
        }
        // Wakes every waiting handler, because a window may have more than one request out; the
        // chat case has two. The lock is released first, so the woken threads do not run straight
        // into it.
        m_gateOpened.notify_all();
    }
    /// Waits until the server holds a request for `path`, the reply not yet given.
    bool waitForRequest(const std::string& path) {
        // Polls about once a millisecond for at least two seconds and then gives up with false, so
        // a request that is never sent fails the test instead of hanging it. No frames run
        // meanwhile, so the window stays as the caller left it.
        for (int i = 0; i < 2000; ++i) {
            if (requests(path) > 0) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    // Builds the signed-in state the gift windows read: user u-1, the given hint gifts as JSON
    // text inside the profile, no coin gifts, and two friends to send to.
    void signIn(const std::string& hints) {
        model_test::SyncBuilder builder;
        builder.user("u-1");
        builder.other->setText("60", "timeTillNextGift");
        builder.other->dictForKey("userProfile")
            ->setText(R"({"00-HINT": {"received": [)" + hints + R"(]}, "01-COIN": {"received": []}})", "giftJson");
        GameManager::sharedManager()->setData(builder.build().get());
        auto friends = Array::create();
        for (const char* id : {"f-1", "f-2"})
            friends->addObject(model_test::dict({{"uid", id}, {"first_name", id}}));
        GameManager::sharedManager()->setFbFriends(friends);
    }
    static std::string pendingHint() {
        // Received ten seconds before the server's time, at 999990. The sender's profile is JSON
        // inside a string, hence the escaped quotes.
        return R"({"senderId": "s-1", "giftStatus": "00-PENDING", "receivedTime": )" + std::to_string(kNow - 10) +
               R"(, "senderProfile": "{\"nick\": \"s-1\"}"})";
    }
    // ASSERT_TRUE returns only from press(), so a missing button fails the test without being
    // dereferenced, and the caller carries on.
    void press(MenuItem* item) {
        ASSERT_TRUE(item);
        item->activate();
    }

    // Guards both the gate's flag and the answers, which the test thread writes and the server's
    // handlers read.
    std::mutex m_gateMutex;
    std::map<std::string, std::string> m_answers;  // path -> reply body, guarded by the gate's lock

private:
    std::condition_variable m_gateOpened;
    bool m_gateOpen = false;
};

TEST_F(ClosedBeforeReplyTest, EachSocialWindowClosedBeforeItsReplyOpensNothingAndIsFreed) {
    // Requests must not run on the test's thread: a synchronous send would wait at the closed
    // gate, and the test could never reach the line that opens it.
    HttpClient::shared().setSynchronous(false);
    signIn(pendingHint());
    java->answers["getUserFbID"] = java::Value{std::string("fb-b")};
    java->answers["getUserFullName"] = java::Value{std::string("Local Player")};

    // Each case opens its window, sends its requests and closes it; its answers name the requests it must make.
    const struct {
        const char* name;
        std::map<std::string, std::string> answers;
        // Returns a weak reference, so once the function's own Ref is gone, only something else
        // still holding the window can keep it alive.
        std::function<Weak<Node>()> openSendAndClose;
    } cases[] = {
        {"chat",
         {{"/gamedata", "not a game"}, {"/message", kRefused}},
         [&] {
             auto game = Game::createFromGameData(GameParser::parseGameData(kGame));
             Ref<ChatWindow> window = ChatWindow::create(game, nullptr);
             scene->addChild(window, 10);
             window->getTextField()->setText("bye");
             window->sendMessage(window->getTextField());
             // Only the send is waited for here; the loop over the answers at the end also
             // requires the poll to have gone out.
             EXPECT_TRUE(waitForRequest("/message"));
             window->backButtonPressed(nullptr);
             return Weak<Node>(window.get());
         }},
        {"boards",
         {{"/lb/fetch", kRefused}},
         [&] {
             // The flag is static and outlives any one window, so it is cleared to start this case
             // from a known state.
             LeaderBoardWindow::s_isLoading = false;
             Ref<LeaderBoardWindow> window = LeaderBoardWindow::getLeaderBoardWindowFromUIFile();
             scene->addChild(window);
             frames(0.5f);
             Ref<Node> world = Node::create();
             world->setTag(LeaderBoardWindow::kWorldTab);
             // Switching to the world tab brings on the fetch; the frames after it give the window
             // time to send.
             window->tabChanged(world);
             frames(1);
             EXPECT_TRUE(waitForRequest("/lb/fetch"));
             window->removeFromParentAndCleanup(true);
             return Weak<Node>(window.get());
         }},
        {"search",
         {{"/searchuser", R"({"dataList": [{"id": "u-2", "nick": "Bea"}]})"}},
         [&] {
             Ref<Host> host = make<Host>();
             scene->addChild(host);
             PlayerSearch::openFindPopup(host.get());
             // The popup is reached through the host's weak reference, which is empty if no popup
             // opened, hence the check before typing.
             Ref<FindPlayerPopup> find = cast<FindPlayerPopup>(host->active.lock());
             EXPECT_TRUE(find);
             if (find) {
                 find->getEditBox()->setText("bea");
                 find->searchPressed(nullptr);
             }
             EXPECT_TRUE(waitForRequest("/searchuser"));
             host->removeFromParentAndCleanup(true);
             // The host is what gets watched here. The answer holds a match, which would open a
             // result popup if the reply were still acted on.
             return Weak<Node>(host.get());
         }},
        {"gifts",
         {{"/updateGiftsStatus", kRefused}},
         [&] {
             Ref<GiftPopupWithLeaderboard> popup = GiftPopupWithLeaderboard::getGiftPopupWithLeaderboard("Received");
             scene->addChild(popup, 10);
             frames(0.5f);
             auto* list = dynamic_cast<GiftReceivedContainer*>(popup->getList());
             EXPECT_TRUE(list);
             if (list) {
                 // The gifts are ticked before accepting, so that the accept button has a
                 // selection to send.
                 press(list->getCheckAllBox());
                 press(list->getAcceptButton());
             }
             EXPECT_TRUE(waitForRequest("/updateGiftsStatus"));
             popup->removeFromParentAndCleanup(true);
             return Weak<Node>(popup.get());
         }},
        {"gifts to send",
         {{"/checkGiftStatusOfFbFriends", kRefused}},
         [&] {
             // The friends are announced before the popup is built. No button is pressed in this
             // case: opening the popup on "Sent" has to send the request by itself.
             NotificationCenter::shared().postNotification(LeaderBoardManager::kFriendsFetched,
                                                           GameManager::sharedManager()->getFbFriends());
             Ref<GiftPopupWithLeaderboard> popup = GiftPopupWithLeaderboard::getGiftPopupWithLeaderboard("Sent");
             scene->addChild(popup, 10);
             frames(0.5f);
             EXPECT_TRUE(waitForRequest("/checkGiftStatusOfFbFriends"));
             popup->removeFromParentAndCleanup(true);
             return Weak<Node>(popup.get());
         }},
        {"coin requests",
         {{"/requestCoinGift", kRefused}},
         [&] {
             Ref<GiftRequestPopup> popup = GiftRequestPopup::getGiftRequestPopupFromUIFile("Send");
             scene->addChild(popup, 10);
             frames(0.5f);
             // The table may be missing and the first cell may be of another type; both give null,
             // which fails the check instead of crashing.
             auto* row =
                 popup->getTable() ? dynamic_cast<GiftRequestSentCell*>(popup->getTable()->cellAtIndex(0)) : nullptr;
             EXPECT_TRUE(row);
             if (row) press(row->getCoinButton());
             EXPECT_TRUE(waitForRequest("/requestCoinGift"));
             // This popup closes by the back key instead of being removed directly, so frames run
             // afterwards to let it go while the reply is still held.
             popup->keyBackClicked();
             frames(1);
             return Weak<Node>(popup.get());
         }},
        {"connect",
         {{"/updateprofile", R"({"errors": [[30, {"message": "taken"}]]})"}},
         [&] {
             Ref<FacebookConnectPopup> popup = FacebookConnectPopup::getFacebookConnectPopupFromUIFile();
             scene->addChild(popup, FacebookConnectPopup::kZOrder);
             Ref<Node> connect = Node::create();
             connect->setTag(FacebookConnectPopup::kConnectTag);
             popup->menuSelector(connect);
             // Calling the login callback directly takes the place of a real Facebook login. What
             // follows is the profile update, which the server answers as already taken.
             if (SocialAccountLink* link = popup->getLink()) link->fbLoginSuccessfull();
             EXPECT_TRUE(waitForRequest("/updateprofile"));
             popup->removeFromParentAndCleanup(true);
             return Weak<Node>(popup.get());
         }},
        {"hint gifts",
         {{"/updateGiftsStatus", kRefused}},
         [&] {
             Ref<GiftPopup> popup = GiftPopup::getGiftPopupFromUIFile("Received");
             scene->addChild(popup, 10);
             frames(0.5f);
             press(popup->getButton(GiftPopup::kCheckAllTag));
             press(popup->getButton(GiftPopup::kAcceptTag));
             EXPECT_TRUE(waitForRequest("/updateGiftsStatus"));
             popup->removeFromParentAndCleanup(true);
             return Weak<Node>(popup.get());
         }},
        {"gift suggestion",
         {{"/gameuserinfo", kRefused}},
         [&] {
             Ref<GiftStartUpPopup> popup = GiftStartUpPopup::getGiftStartUpPopupFromUIFile("Sent");
             scene->addChild(popup, 10);
             frames(0.5f);
             // The invite button asks for the user's information first, and that is the request
             // held at the gate.
             press(popup->getButton(GiftStartUpPopup::kInviteTag));
             EXPECT_TRUE(waitForRequest("/gameuserinfo"));
             popup->removeFromParentAndCleanup(true);
             return Weak<Node>(popup.get());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The gate closes before the case sends anything, so no reply can slip through while its
        // window is still open.
        closeGate();
        {
            std::lock_guard lock(m_gateMutex);
            m_answers = c.answers;
        }
        // Discards the requests logged so far. Two cases wait for /updateGiftsStatus, and the
        // later one would otherwise be satisfied by the earlier one's request.
        server.take();
        Weak<Node> window = c.openSendAndClose();
        // Only now, with the window closed, may the replies go out; settle() then delivers them to
        // whatever is still listening.
        openGate();
        settle();
        // Proves that each request was really made, since a window that sent nothing would pass
        // the checks below without testing anything.
        for (const auto& [path, answer] : c.answers)
            EXPECT_GE(requests(path), 1) << path;
        // The streamed front() is evaluated only when the check fails, so it is not reached with
        // an empty list.
        EXPECT_TRUE(alertTexts().empty()) << alertTexts().front();
        EXPECT_FALSE(findNode<SearchPlayerPopup>(scene.get()));
        EXPECT_FALSE(BlockingLayer::current()) << "every blocker came down";
        EXPECT_FALSE(window) << "the window was freed";
        // Clears whatever a failed case may have left in the scene, so that it does not disturb
        // the next one.
        scene->removeAllChildren();
        settle();
    }
}
