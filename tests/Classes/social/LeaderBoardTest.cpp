// The leaderboard cache, the list's rows, the social-account link and the leaderboard screen against a fake server.
#include <gtest/gtest.h>
#include <json/json.h>

#include "Classes/model/FakeLinks.h"
#include "SocialFixture.h"
#include "bridges/ImageDownloadDelegate.h"
#include "bridges/JavaHandles.h"
#include "engine/core/Clock.h"
#include "engine/core/Notifications.h"
#include "engine/render/LabelTTF.h"
#include "kit/BinaryOptionPopup.h"
#include "kit/SocialAccountLink.h"
#include "model/User.h"
#include "net/LeaderBoardManager.h"
#include "social/LeaderBoardHorizontalRankCell.h"
#include "social/LeaderBoardListLayer.h"
#include "social/LeaderBoardRankCell.h"
#include "social/LeaderBoardWindow.h"
#include "support/LocalizationManager.h"
#include "support/Utility.h"

using namespace eng;

namespace {
// One period's board. The time left is resetMillis minus currentMillis, and in spite of the names
// the list takes it as seconds: 4700 - 1000 gives a countdown of 3700.
std::string board(const std::string& ranks, long long current = 1000, long long reset = 4700) {
    return R"({"currentMillis": )" + std::to_string(current) + R"(, "resetMillis": )" + std::to_string(reset) +
           R"(, "ranksList": [)" + ranks + "]}";
}

// A whole reply, with the same ranks in each period. Without `withWeekly` the weekly board is
// missing, not empty. Only u-1 and u-2 have a profile, so any other id in `ranks` tests a row
// without one.
std::string worldReply(const std::string& ranks, bool withWeekly = true) {
    std::string body = R"({"Daily": )" + board(ranks) + R"(, "Overall": )" + board(ranks);
    if (withWeekly) body += R"(, "Weekly": )" + board(ranks);
    return body + R"(, "usersInfo": {"u-1": {"nick": "Me"}, "u-2": {"nick": "Bea", "facebookId": ""}}})";
}

/// Whether a shown label of the tree under `node` begins with `prefix`.
bool showsLabelStartingWith(Node* node, const std::string& prefix) {
    // A hidden node hides everything beneath it, so the search stops here and does not look at its
    // children.
    if (!node || !node->isVisible()) return false;
    if (auto* label = dynamic_cast<LabelTTF*>(node); label && label->getString().rfind(prefix, 0) == 0) return true;
    for (const auto& child : node->getChildren())
        if (showsLabelStartingWith(child.get(), prefix)) return true;
    return false;
}

// The answer that stands for a social account no player owns: an error to the request, but good
// news to the link.
constexpr const char* kNoSuchAccount = R"({"errors": [[40, {"message": "none"}]]})";
constexpr const char* kLinkedProfile = R"({"id": "u-1", "nick": "Local Player", "facebookId": "fb-b"})";

// Keeps the fake links for all but the leaderboard, which gets a real manager so that its requests
// reach the fake server.
struct BoardLinks : model_test::FakeLinks {
    Ref<Object> makeLeaderBoardManager() override { return LeaderBoardManager::create(); }
};
}  // namespace

class LeaderBoardTest : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        // Has to be in place before a test asks for LeaderBoardManager::shared(), which depends on
        // the links.
        GameManager::sharedManager()->setLinks(std::make_shared<BoardLinks>());
        server.reply("/lb/fetch", worldReply(R"({"id": "u-2", "score": "90"})"));
        server.reply("/checkifuserexists", kNoSuchAccount);
        server.reply("/updateprofile", kLinkedProfile);
    }
    // The tests read the recorded calls and set answers through `java`.
    bool recordsJava() const override { return true; }
    /// The categories of the boards fetched so far.
    std::vector<std::string> fetched() const {
        // Keeps the order in which the requests were made and keeps repeats, so a test can tell
        // one fetch from two.
        std::vector<std::string> out;
        for (const auto& request : server.seen())
            if (request.path == "/lb/fetch") out.push_back(queryValue(request.target, "catId"));
        return out;
    }
    /// The account requests so far: path, social id and nick ("-" for none).
    std::vector<std::string> accountPosts() const {
        std::vector<std::string> out;
        for (const auto& request : server.seen()) {
            if (request.path != "/checkifuserexists" && request.path != "/updateprofile") continue;
            Json::Value json;
            Json::Reader().parse(request.body, json);
            // An absent nick shows as "-", which keeps it apart from one sent empty. A check gives
            // "/checkifuserexists fb-b -" and a link "/updateprofile fb-b Local Player".
            out.push_back(request.path + " " + json.get("facebookId", "").asString() + " " +
                          json.get("nick", "-").asString());
        }
        return out;
    }
    static std::string queryValue(const std::string& target, const std::string& key) {
        const size_t start = target.find(key + "=");
        if (start == std::string::npos) return {};
        const size_t from = start + key.size() + 1;
        // Takes the text from behind "=" to the next "&". For the last value find returns npos,
        // and the huge length that results is cut by substr to the end of the string.
        return target.substr(from, target.find('&', from) - from);
    }
    // A null id makes the player a guest: the facebookId key is left out altogether and
    // isFacebookLogin is "0".
    void linkedTo(const char* socialId) {
        Ref<Dictionary> profile = Dictionary::create();
        profile->setText("u-1", "id");
        profile->setText("Me", "nick");
        if (socialId) profile->setText(socialId, "facebookId");
        profile->setText(socialId ? "1" : "0", "isFacebookLogin");
        GameManager::sharedManager()->setUserData(profile.get());
    }
};

TEST(LeaderBoardFreshness, AnEntryIsHandedOutUpTo29WholeSecondsOld) {
    // The pairs fit a stored time rounded up and a present time rounded down. 1000.01 counts as
    // 1001 against 1030, 29 apart and fresh, while 1000.00 is 30 apart and stale. A stored time
    // later than now, as after a clock change, counts as fresh.
    const struct {
        double stored, now;
        bool fresh;
    } cases[] = {{1000.01, 1030.90, true}, {1000.00, 1030.90, false}, {1040.0, 1030.5, true}, {1000.0, 1031.0, false}};
    for (const auto& c : cases)
        EXPECT_EQ(LeaderBoardManager::isFresh(c.stored, c.now), c.fresh) << c.stored;
}

TEST_F(LeaderBoardTest, WorldRepliesAreFiledByCategoryAndAFailureKeepsTheOldBoard) {
    LeaderBoardManager* boards = LeaderBoardManager::shared();
    ASSERT_TRUE(boards);
    // Receives one entry for each notification: true when it carries a board, false when its
    // object is null, as after a failure.
    std::vector<bool> posted;
    Ref<Node> listener = Node::create();
    NotificationCenter::shared().addObserver(listener, LeaderBoardManager::kFetched,
                                             [&](Object* o) { posted.push_back(o != nullptr); });
    boards->fetchLeaderBoard(kCategoryLogic);
    boards->fetchLeaderBoard(kCategoryVisual);
    settle();
    // The server's names differ from the constants: the visual category is asked for as "puzzle".
    EXPECT_EQ(fetched(), (std::vector<std::string>{"logic", "puzzle"}));
    ASSERT_TRUE(boards->getLeaderBoardForCat(kCategoryLogic));
    EXPECT_EQ(boards->getLeaderBoardForCat(kCategoryVisual)->text(LeaderBoardManager::kCategory), "4");
    // A category that was never fetched gives null, so callers have to check before using the
    // board.
    EXPECT_FALSE(boards->getLeaderBoardForCat(kCategoryMath));

    server.reply("/lb/fetch", R"({"errors": [[1, {"message": "down"}]]})");
    boards->fetchLeaderBoard(kCategoryLogic);
    settle();
    // The failed fetch posts as well, with no object, so that listeners waiting for an answer are
    // not left waiting.
    EXPECT_EQ(posted, (std::vector<bool>{true, true, false}));
    EXPECT_TRUE(boards->getLeaderBoardForCat(kCategoryLogic)) << "the earlier board stays";

    // An empty friends' board is a board, not none.
    NotificationCenter::shared().postNotification(LeaderBoardManager::kFriendsFetched, Array::create().get());
    // The manager takes the friends' board from the notification itself, without a request, and
    // null is kept for "not fetched yet".
    ASSERT_TRUE(boards->getLeaderBoardForFriends());
    EXPECT_TRUE(boards->getLeaderBoardForFriends()->empty());
    // The observer writes to `posted`, a local of this test, and must not outlive it.
    NotificationCenter::shared().removeAllObservers(listener);
}

TEST_F(LeaderBoardTest, RowsFollowTheRanksAndAnIdWithoutAProfileKeepsItsPlace) {
    Ref<LeaderBoardListLayer> list = LeaderBoardListLayer::create(nullptr);
    list->setContentSize({620, 830});
    scene->addChild(list);
    // "ghost" has no entry in usersInfo and sits in the middle, so that dropping it would move u-1
    // from third place to second.
    server.reply("/lb/fetch", worldReply(R"({"id": "u-2", "score": "90"}, {"id": "ghost", "score": "80"},
                                     {"id": "u-1", "score": "70"})"));
    list->loadLeaderBoardData(kCategoryAll, LeaderBoardListLayer::kWorldTab, 1, false);
    settle();
    ASSERT_TRUE(list->getRows());
    ASSERT_EQ(list->getRows()->count(), 3u);
    EXPECT_EQ(list->getRows()->at<Dictionary>(0)->text("nick"), "Bea");
    EXPECT_EQ(list->getRows()->at<Dictionary>(1)->text("id"), "ghost");
    // The missing profile shows as an empty nick; the id and the score are still there.
    EXPECT_EQ(list->getRows()->at<Dictionary>(1)->text("nick"), "");
    EXPECT_EQ(list->getRows()->at<Dictionary>(2)->text("score"), "70")
        << "a row's index is its rank: third stays third";
    EXPECT_EQ(list->getRemaining(), 3700);
    // The category for all games goes out as "mc".
    EXPECT_EQ(fetched(), (std::vector<std::string>{"mc"}));

    // A second list within the freshness window takes the stored board without asking.
    Ref<LeaderBoardListLayer> again = LeaderBoardListLayer::create(nullptr);
    scene->addChild(again);
    again->loadLeaderBoardData(kCategoryAll, LeaderBoardListLayer::kWorldTab, 3, false);
    // Checked without settle(), because a stored board fills the rows within the call. One reply
    // holds all the periods, so period 3 is served by the fetch made for period 1.
    EXPECT_EQ(again->getRows()->count(), 3u);
    EXPECT_EQ(fetched().size(), 1u);
}

TEST_F(LeaderBoardTest, ABoardWithoutThePeriodIsAskedForOnceMoreThenTheListGivesUp) {
    // Leaves out the weekly board, which is the one that period 2 below asks for.
    server.reply("/lb/fetch", worldReply(R"({"id": "u-2", "score": "90"})", false));
    Ref<LeaderBoardListLayer> list = LeaderBoardListLayer::create(nullptr);
    scene->addChild(list);
    // The flag is static and locks the window's controls. It is set here by hand, as no window
    // exists in this test, and the list must clear it even when it gives up.
    LeaderBoardWindow::s_isLoading = true;
    list->loadLeaderBoardData(kCategoryMath, LeaderBoardListLayer::kWorldTab, 2, false);
    settle();
    // The first fetch and one retry. Without a limit, a server that never sends the period would
    // be asked for ever.
    EXPECT_EQ(fetched(), (std::vector<std::string>{"math", "math"}));
    EXPECT_FALSE(LeaderBoardWindow::s_isLoading) << "the controls work again";
    // The player is told once, after the retry, and not for each failed attempt.
    EXPECT_EQ(alertTexts().size(), 1u);

    // Another category's board arriving meanwhile is not shown.
    server.reply("/lb/fetch", worldReply(R"({"id": "u-2", "score": "90"})"));
    Ref<LeaderBoardListLayer> fresh = LeaderBoardListLayer::create(nullptr);
    scene->addChild(fresh);
    fresh->loadLeaderBoardData(kCategoryLogic, LeaderBoardListLayer::kWorldTab, 1, true);
    settle();
    // Two rows instead of one, so the row count shows which category's board the list took.
    server.reply("/lb/fetch", worldReply(R"({"id": "u-2", "score": "90"}, {"id": "u-1", "score": "80"})"));
    // The notification for a fetched board reaches every list, so a list has to compare the
    // category with its own before it shows anything.
    LeaderBoardManager::shared()->fetchLeaderBoard(kCategoryMemory);
    settle();
    ASSERT_TRUE(fresh->getRows());
    EXPECT_EQ(fresh->getRows()->count(), 1u) << "the memory board's two rows are not shown";
}

TEST_F(LeaderBoardTest, AWorldBoardWithNoTimeLeftIsAskedForOnceMoreThenShownWithoutACountdown) {
    // Current and reset time are equal, so 0 seconds are left, in all three periods.
    const std::string expired = board(R"({"id": "u-2", "score": "90"})", 4700, 4700);
    server.reply("/lb/fetch", R"({"Daily": )" + expired + R"(, "Weekly": )" + expired + R"(, "Overall": )" + expired +
                                  R"(, "usersInfo": {"u-2": {"nick": "Bea"}}})");
    Ref<LeaderBoardWindow> window = LeaderBoardWindow::getLeaderBoardWindowFromUIFile();
    ASSERT_TRUE(window);
    scene->addChild(window);
    settle();
    Ref<Node> worldTab = Node::create();
    worldTab->setTag(LeaderBoardWindow::kWorldTab);
    window->tabChanged(worldTab);
    // The test reports the end of the entry animation by hand; the world list's load is awaited
    // only after this step.
    window->completedAnimationSequenceNamed("World Entry");
    settle();
    // Gives a countdown time to tick, so that any further fetch it set off would show up in the
    // count below.
    frames(5.0f);
    EXPECT_EQ(fetched(), (std::vector<std::string>{"mc", "mc"})) << "one more fetch, not one per answer";
    EXPECT_FALSE(LeaderBoardWindow::s_isLoading) << "the controls work again";
    EXPECT_TRUE(alertTexts().empty());
    EXPECT_FALSE(showsLabelStartingWith(window, "Resets in")) << "no countdown for a board that has run out";
}

// Covers a countdown that has to be worked out from the clock and not by taking one away on each
// tick.
TEST_F(LeaderBoardTest, TheResetCountdownFollowsTheClockThroughMissedSeconds) {
    Ref<LeaderBoardWindow> window = LeaderBoardWindow::getLeaderBoardWindowFromUIFile();
    ASSERT_TRUE(window);
    scene->addChild(window);
    settle();
    Ref<Node> worldTab = Node::create();
    worldTab->setTag(LeaderBoardWindow::kWorldTab);
    window->tabChanged(worldTab);
    window->completedAnimationSequenceNamed("World Entry");
    settle();
    // The label holds only formatted text, so each number of seconds from 3700 down is formatted
    // and tried until one matches. Gives -1 when no countdown is shown.
    const auto shown = [&] {  // the seconds the countdown shows
        for (int seconds = 3700; seconds > 0; --seconds)
            if (showsLabelStartingWith(window, "Resets in " + Utility::formatTimeDHMS(seconds))) return seconds;
        return -1;
    };
    const int before = shown();
    // A few seconds may already have passed while the window was settling.
    ASSERT_GE(before, 3690);
    // Moves the clock without running a frame. A countdown that only counted its ticks would now
    // lag by 600 seconds.
    dynamic_cast<ManualClock&>(eng::clock()).advance(600);  // ten minutes without a frame, as in the background
    frames(1.0f);
    // 600 seconds skipped and one second of frames: from 3700 the label should be at 3099. The
    // tolerance of 1 allows for where in a second the tick falls.
    EXPECT_NEAR(shown(), before - 601, 1);
}

TEST_F(LeaderBoardTest, AFriendsBoardThatHasRunOutIsAskedForOnceMoreAndThenResetsIn7Days) {
    java->answers["isLoggedIn"] = true;
    // With a reset time of 0 the friends' board counts as run out from the start.
    GameManager::sharedManager()->getGameState()->setFbLeaderboardResetTime(0);
    Ref<LeaderBoardWindow> window = LeaderBoardWindow::getLeaderBoardWindowFromUIFile();
    ASSERT_TRUE(window);
    scene->addChild(window);
    settle();
    const auto asked = [&] {
        // Held in a local so that begin() and end() belong to the same vector.
        const auto methods = java->methods();
        return std::count(methods.begin(), methods.end(), "getAllFriendsScore");
    };
    Ref<Array> friends = Array::create();
    Ref<Dictionary> bea = Dictionary::create();
    bea->setText("fb-2", "uid");
    bea->setText("Bea", "first_name");
    bea->setText("7", "fb-score");
    friends->addObject(bea);

    // Opening the window asks for the friends' scores once, without a tab being chosen.
    EXPECT_EQ(asked(), 1);
    // The test posts the friends' scores itself, in place of the bridge's answer.
    NotificationCenter::shared().postNotification(LeaderBoardManager::kFriendsFetched, friends.get());
    settle();
    EXPECT_EQ(asked(), 2) << "a board with no time left is asked for again, forced";
    NotificationCenter::shared().postNotification(LeaderBoardManager::kFriendsFetched, friends.get());
    settle();
    // The second answer has no time left either, but it is shown as it is. Asking again on each
    // one would never end.
    EXPECT_EQ(asked(), 2);
    EXPECT_TRUE(showsLabelStartingWith(window, "Resets in 7 days")) << "until the next sync brings a reset time";
    EXPECT_FALSE(LeaderBoardWindow::s_isLoading);
}

TEST_F(LeaderBoardTest, LinkingTakesTheAccountOnlyWhenNoOtherPlayerOwnsIt) {
    using Outcome = SocialAccountLink::Outcome;
    // A profile with another player's id is the answer that marks the account as owned.
    const std::string taken = R"({"id": "u-9", "nick": "Other"})";
    const std::string refused = R"({"errors": [[30, {"message": "taken"}]]})";
    // A guest is linked straight away by "/updateprofile", and the server refuses if the account
    // is owned. A player who already has a social id only asks "/checkifuserexists", and there an
    // error means that the account is free. If the ids match, nothing is sent.
    const struct {
        const char* name;
        const char* linked;   // the player's social id, none for a guest
        std::string exists;   // "/checkifuserexists" answer
        std::string profile;  // "/updateprofile" answer
        Outcome outcome;
        std::vector<std::string> requests;
        bool alert, loggedOut;
    } cases[] = {
        {"same account", "fb-b", "", "", Outcome::Accepted, {}, false, false},
        {"guest links",
         nullptr,
         "",
         kLinkedProfile,
         Outcome::Accepted,
         {"/updateprofile fb-b Local Player"},
         false,
         false},
        {"new account, free",
         "fb-a",
         kNoSuchAccount,
         "",
         Outcome::Accepted,
         {"/checkifuserexists fb-b -"},
         false,
         false},
        {"new account, taken", "fb-a", taken, "", Outcome::Refused, {"/checkifuserexists fb-b -"}, true, true},
        {"guest, taken", nullptr, "", refused, Outcome::Refused, {"/updateprofile fb-b Local Player"}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        linkedTo(c.linked);
        // Empties the server's record, so that accountPosts() lists only the requests of this
        // case.
        server.take();
        server.reply("/checkifuserexists", c.exists);
        server.reply("/updateprofile", c.profile);
        java->calls.clear();
        // The phone is logged in as fb-b in each case; what varies is the account the player
        // already has.
        java->answers["getUserFbID"] = java::Value{std::string("fb-b")};
        java->answers["getUserFullName"] = java::Value{std::string("Local Player")};
        Ref<Node> owner = Node::create();
        scene->addChild(owner);
        std::vector<Outcome> outcomes;
        Ref<SocialAccountLink> link = SocialAccountLink::create(owner, {}, [&](Outcome o) { outcomes.push_back(o); });
        link->start();
        // The blocker goes up with start() and must be down again on each way out, whether
        // accepted or refused.
        EXPECT_TRUE(BlockingLayer::current());
        link->fbLoginSuccessfull();
        settle();
        // Comparing the whole vector also proves that the callback ran exactly once.
        EXPECT_EQ(outcomes, std::vector<Outcome>{c.outcome});
        EXPECT_EQ(accountPosts(), c.requests);
        EXPECT_FALSE(BlockingLayer::current()) << "every blocker came down";
        EXPECT_EQ(alertTexts().size(), c.alert ? 1u : 0u);
        const auto methods = java->methods();
        // A refused account is logged out on the phone as well, so that it does not stay signed in
        // for a player it does not belong to.
        EXPECT_EQ(std::count(methods.begin(), methods.end(), "logout"), c.loggedOut ? 1 : 0);
        if (c.outcome == Outcome::Accepted && !c.linked) {
            // Only a guest gains an id here, taken from the profile in the server's reply.
            EXPECT_EQ(GameManager::sharedManager()->getUser()->getUserFBID()->value(), "fb-b");
        }
        // Goes through a copy, because each removal changes the scene's own list of children. It
        // leaves no alert behind to be counted in the next case.
        for (const Ref<Node>& child : std::vector<Ref<Node>>(scene->getChildren()))
            child->removeFromParentAndCleanup(true);
    }
}

TEST_F(LeaderBoardTest, AScreenClosedBeforeItsReplyOpensNothingButThePlayerIsStillUpdated) {
    linkedTo(nullptr);
    java->answers["getUserFbID"] = java::Value{std::string("fb-b")};
    // Holds the replies back until settle(), so that both screens can be closed while their
    // requests are out.
    HttpClient::shared().setSynchronous(false);
    Ref<Node> owner = Node::create();
    scene->addChild(owner);
    bool told = false;
    Ref<SocialAccountLink> link =
        SocialAccountLink::create(owner, {}, [&](SocialAccountLink::Outcome) { told = true; });
    link->fbLoginSuccessfull();
    owner->removeFromParentAndCleanup(true);
    // With the owner removed and this reference dropped, the test itself keeps nothing of the link
    // alive for the reply.
    link.reset();
    Ref<LeaderBoardWindow> window = LeaderBoardWindow::getLeaderBoardWindowFromUIFile();
    // A plain if and not an ASSERT, so the checks on the link still run when the window cannot be
    // built.
    if (window) {
        scene->addChild(window);
        // Sends a request from the window and closes it at once, the same situation for the second
        // kind of screen.
        window->reloadCurrentWindowData(true);
        window->removeFromParentAndCleanup(true);
        window.reset();
    }
    settle();
    EXPECT_FALSE(told);
    EXPECT_TRUE(alertTexts().empty());
    EXPECT_FALSE(BlockingLayer::current());
    // The profile in the reply belongs to the player and not to the screen, so it is stored even
    // though the callback is never called.
    EXPECT_EQ(GameManager::sharedManager()->getUser()->getUserFBID()->value(), "fb-b");
}

TEST_F(LeaderBoardTest, TheFriendsStripMarksTheOwnCardAndChallengesOnlyFriends) {
    linkedTo("fb-me");
    Ref<Array> rows = Array::create();
    // A friend, the player and a row with no id, in that order; the cells below are fetched by
    // these positions.
    for (const char* uid : {"fb-ann", "fb-me", ""}) {
        Ref<Dictionary> row = Dictionary::create();
        row->setText(uid, "uid");
        row->setText(std::string("name-") + uid, "first_name");
        row->setText("12", "fb-score");
        rows->addObject(row);
    }
    Ref<FBLeaderboardHorizontalView> strip = FBLeaderboardHorizontalView::create({0, 0, 3 * 129, 178});
    ASSERT_TRUE(strip);
    scene->addChild(strip);
    strip->setTableViewData(rows);
    ASSERT_EQ(strip->getTable()->numberOfCells(), 3);
    auto* own = dynamic_cast<LeaderBoardHorizontalRankCell*>(strip->getTable()->cellAtIndex(1));
    auto* other = dynamic_cast<LeaderBoardHorizontalRankCell*>(strip->getTable()->cellAtIndex(0));
    ASSERT_TRUE(own && other);
    EXPECT_TRUE(own->isOwnCard());
    // Called directly to show that the refusal is in the method itself and does not depend on a
    // hidden button.
    own->startGameWithFriend();
    size_t popups = 0;
    for (const Ref<Node>& child : scene->getChildren())
        popups += dynamic_cast<BinaryOptionPopup*>(child.get()) != nullptr;
    EXPECT_EQ(popups, 0u) << "the player's own card challenges nobody";
    // The same call on a friend's card opens one question, so the count of 0 above was not due to
    // the way of counting.
    other->startGameWithFriend();
    popups = 0;
    for (const Ref<Node>& child : scene->getChildren())
        popups += dynamic_cast<BinaryOptionPopup*>(child.get()) != nullptr;
    EXPECT_EQ(popups, 1u);
    // The fake server knows no friend limit: the request fails and says so.
    other->checkFriendsGameLimit(nullptr);
    settle();
    EXPECT_EQ(alertTexts(), std::vector<std::string>{
                                LocalizationManager::getInstance()->getLocalizedString("sorry_unable_load_data")});
    // The failed request must take its blocker down, or the alert could not be dismissed.
    EXPECT_FALSE(BlockingLayer::current());
}

// The rows are rebuilt whenever the board reloads; a challenge asked from a row is answered all the same.
TEST_F(LeaderBoardTest, ADareConfirmedAfterTheBoardReloadedStillStartsTheChallenge) {
    // Finds the open question and skips one that is closing, since that may still be a child of
    // the scene. Gives null when there is none.
    const auto question = [&]() -> BinaryOptionPopup* {
        for (const Ref<Node>& child : scene->getChildren())
            if (auto* popup = dynamic_cast<BinaryOptionPopup*>(child.get()); popup && !popup->isClosing()) return popup;
        return nullptr;
    };
    {
        SCOPED_TRACE("a world row");
        Ref<LeaderBoardListLayer> list = LeaderBoardListLayer::create(nullptr);
        list->setContentSize({620, 830});
        scene->addChild(list);
        list->loadLeaderBoardData(kCategoryAll, LeaderBoardListLayer::kWorldTab, 1, false);
        settle();
        auto* row = dynamic_cast<LeaderBoardRankCell*>(list->getTable()->cellAtIndex(0));
        ASSERT_TRUE(row && row->getInviteButton());
        // Weak, because the reload may destroy the row. A raw pointer to it could by chance equal
        // a new row put at the same address.
        const Weak<LeaderBoardRankCell> asked{row};
        row->menuAction(row->getInviteButton());
        ASSERT_TRUE(question());
        // The board is still fresh, so it comes from the store, and the rows are nevertheless made
        // again while the question stays open.
        list->loadLeaderBoardData(kCategoryAll, LeaderBoardListLayer::kWorldTab, 1, false);  // the stored board
        settle();
        ASSERT_FALSE(list->getTable()->cellAtIndex(0) == asked.get()) << "the reload made new rows";
        // The row that asked is no longer in the table. The question has to carry what it needs to
        // start the challenge.
        question()->getButton(BinaryOptionPopup::kCancellation)->activate();  // "yes"
        // Half a second of frames, enough for the change of screen to take place.
        for (int i = 0; i < 30; ++i)
            Director::shared().mainLoop(1 / 60.0f);
        EXPECT_NE(Director::shared().getRunningScene(), scene.get()) << "the challenge's score screen opens";
        // Puts the fixture's scene back, as the second part adds its nodes to it; the frame after
        // it carries out the change.
        Director::shared().replaceScene(scene);
        Director::shared().mainLoop(1 / 60.0f);
        scene->removeAllChildren();  // the question went with the screen it was asked on
    }
    {
        SCOPED_TRACE("a friend's card on the strip");
        linkedTo("fb-me");
        Ref<Array> rows = Array::create();
        Ref<Dictionary> friendRow = Dictionary::create();
        friendRow->setText("fb-ann", "uid");
        friendRow->setText("Ann", "first_name");
        friendRow->setText("12", "fb-score");
        rows->addObject(friendRow);
        Ref<FBLeaderboardHorizontalView> strip = FBLeaderboardHorizontalView::create({0, 0, 3 * 129, 178});
        scene->addChild(strip);
        strip->setTableViewData(rows);
        auto* card = dynamic_cast<LeaderBoardHorizontalRankCell*>(strip->getTable()->cellAtIndex(0));
        ASSERT_TRUE(card);
        card->startGameWithFriend();
        ASSERT_TRUE(question());
        // The same rows are enough: setting them makes new cards even if no value has changed.
        strip->setTableViewData(rows);
        ASSERT_FALSE(strip->getTable()->cellAtIndex(0) == card) << "the reload made new cards";
        question()->getButton(BinaryOptionPopup::kCancellation)->activate();  // "yes"
        settle();
        // The fake server knows no friend limit: the request goes up, fails and says so.
        const auto seen = server.seen();
        // Exactly one request shows that the answer got through from the replaced card and was not
        // handled twice.
        EXPECT_EQ(std::count_if(seen.begin(), seen.end(),
                                [](const auto& request) { return request.path == "/checkFBGamePlay"; }),
                  1);
        EXPECT_EQ(alertTexts(), std::vector<std::string>{
                                    LocalizationManager::getInstance()->getLocalizedString("sorry_unable_load_data")});
    }
}

TEST_F(LeaderBoardTest, TheCheckAfterAFriendsRequestAcceptsAMissingIdAndRemembersAFreeAccount) {
    std::string remembered;
    // The sink is static and writes to a local of this test, so it is set back to null at the end.
    SocialAccountLink::setOtherSocialIdSink([&](const std::string& id) { remembered = id; });
    SocialAccountLink::Options options;
    // These options suit a check made after the fact, where a missing id is no reason to turn the
    // player away.
    options.acceptWithoutSocialId = true;
    options.rememberFreeAccount = true;
    options.logoutWhenUnreachable = false;
    Ref<Node> owner = Node::create();
    scene->addChild(owner);
    std::vector<SocialAccountLink::Outcome> outcomes;
    auto done = [&](SocialAccountLink::Outcome o) { outcomes.push_back(o); };

    linkedTo("fb-a");
    // No answer for getUserFbID is set yet, so this link finds no id and accepts without a
    // request. Nothing keeps it afterwards.
    SocialAccountLink::create(owner, options, done)->verifyLoggedInAccount();  // the bridge knows no id
    java->answers["getUserFbID"] = java::Value{std::string("fb-b")};
    Ref<SocialAccountLink> link = SocialAccountLink::create(owner, options, done);
    link->verifyLoggedInAccount();
    settle();
    EXPECT_EQ(outcomes, (std::vector<SocialAccountLink::Outcome>{SocialAccountLink::Outcome::Accepted,
                                                                 SocialAccountLink::Outcome::Accepted}));
    // Only the second check can have set this, as the first had no id to remember.
    EXPECT_EQ(remembered, "fb-b");
    EXPECT_EQ(accountPosts(), std::vector<std::string>{"/checkifuserexists fb-b -"});
    SocialAccountLink::setOtherSocialIdSink(nullptr);
}

TEST_F(LeaderBoardTest, TheFriendsBoardAsksForEachFriendsPictureOnce) {
    // The template's %s takes the friend's id, so each row has a picture address of its own.
    ASSERT_TRUE(Settings::shared().loadFromText(
        R"({"signingConstant": "k", "tokenSalt": "s", "buildType": 1,
            "socialPictureURL": "/social/%s/picture?width=200&height=200"})"));
    java->answers["isLoggedIn"] = true;
    java->answers["getCacheFBPicFilePath"] = java::Value{::testing::TempDir() + "friends-picture.png"};
    // An hour is left, so the board is not asked for again as run out, which would disturb the
    // count of downloads.
    GameManager::sharedManager()->getGameState()->setFbLeaderboardResetTime(3600);
    Ref<LeaderBoardWindow> window = LeaderBoardWindow::getLeaderBoardWindowFromUIFile();
    ASSERT_TRUE(window);
    scene->addChild(window);
    settle();
    Ref<Array> friends = Array::create();
    for (const char* id : {"fb-2", "fb-3"}) {
        Ref<Dictionary> row = Dictionary::create();
        row->setText(id, "uid");
        row->setText(id, "first_name");
        row->setText("7", "fb-score");
        friends->addObject(row);
    }
    // Drops the calls made while the window opened, so only the downloads for the posted rows are
    // counted.
    java->calls.clear();
    NotificationCenter::shared().postNotification(LeaderBoardManager::kFriendsFetched, friends.get());
    settle();
    ASSERT_TRUE(showsLabelStartingWith(window, "fb-3")) << "the rows are shown";
    const auto methods = java->methods();
    // Two rows and two downloads: drawing or reloading a row must not ask for its picture a second
    // time.
    EXPECT_EQ(std::count(methods.begin(), methods.end(), "getIcon"), 2) << "one picture download for each row";
    // The phone answers every download; a loader waits for its answer, holding itself.
    for (const RecordingJava::Call& call : java->calls) {
        // The second and third arguments are read below, so a call with fewer is skipped.
        if (call.method != "getIcon" || call.args.size() < 3) continue;
        // The third argument is the number under which the loader was registered. The Ref keeps
        // the loader alive through the callback, in which it may let go of itself.
        const Ref<eng::Object> loader = JavaHandles::shared().objectFor(eng::java::asInt(call.args[2]));
        if (auto* delegate = dynamic_cast<ImageDownloadDelegate*>(loader.get()))
            delegate->ImageDownloadCallback(false, std::get<std::string>(call.args[1]));
    }
}
