/*
 * Drives the chat window against a scripted server, from polling and sending to alerts,
 * pull-to-refresh and closing. A canned reply is set for a path, the window is made to poll or
 * send, and settle() lets the answers arrive before bubbles, alerts and request counts are
 * compared. Sent text reaches the table only through a later poll, so the order of setting
 * replies, acting and settling decides what each test sees. The last test enters from the match
 * window, whose chat button leads to the chat or, for a finished match, to another screen.
 */
#include "social/ChatWindow.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include "SocialFixture.h"
#include "model/GameTutorialManager.h"
#include "net/GameParser.h"
#include "round/MatchWindow.h"
#include "social/GameOverChatScreen.h"

using namespace eng;

namespace {
// A message record as the server stores it: a JSON text inside the game.
std::string record(const std::string& fields) {
    // Writing the JSON text as a string value adds the quotes and escapes, so {"t": "0"} becomes
    // "{\"t\": \"0\"}". FastWriter ends its output with a newline, which the substr cuts off so
    // that the record can sit inside a list.
    Json::Value text(fields);
    return Json::FastWriter().write(text).substr(0, Json::FastWriter().write(text).size() - 1);
}

// The comma goes in front of every record but the first, so an empty vector gives a valid empty
// list.
std::string gameReply(const std::vector<std::string>& messages) {
    std::string list;
    for (const std::string& m : messages)
        list += (list.empty() ? "" : ",") + record(m);
    return R"({"gameData": {"id": "g-7", "gameusers": ["u-1", "u-2"], "userMessages": [)" + list +
           R"(]}, "gameusersInfo": [{"id": "u-1", "nick": "Ann"}, {"id": "u-2", "nick": "Bea"}]})";
}

/// Whether any of the pull label lies within the table's view, where its content shows.
bool pullLabelInSight(BubbleTableView* table) {
    // Without a label there is nothing in sight, so null gives false. A partial overlap is enough
    // to count as in sight.
    const LabelTTF* label = table->getPullLabel();
    if (!label) return false;
    const Rect box{label->convertToWorldSpace({0, 0}), label->getContentSize()};
    return box.intersectsRect(table->getViewRect());
}

}  // namespace

class ChatWindowTest : public SocialTest {
protected:
    // Default answers for both paths, so a test only scripts what differs. A later reply for the
    // same path replaces the earlier one.
    void SetUp() override {
        SocialTest::SetUp();
        server.reply("/gamedata", gameReply({}));
        server.reply("/message", R"({"status": "ok"})");
    }
    int polls() const { return requests("/gamedata"); }
    /// The window over a match fetched with these messages, its first poll answered.
    Ref<ChatWindow> open(const std::vector<std::string>& messages) {
        // One body feeds both the parser and the server, so the first poll brings the same
        // conversation the window was opened with.
        const std::string body = gameReply(messages);
        server.reply("/gamedata", body);
        auto game = Game::createFromGameData(GameParser::parseGameData(body));
        auto window = ChatWindow::create(game, nullptr);
        // ASSERT_TRUE cannot be used in a function that returns a value, so a failed create is
        // only recorded here and null is returned. Callers have to assert on the result before
        // using it.
        EXPECT_TRUE(window);
        if (window) scene->addChild(window, 10);
        settle();
        return window;
    }
    // Does not settle, so a caller can look at the window while the send is still out, or close it
    // first.
    void type(ChatWindow* window, const std::string& text) {
        window->getTextField()->setText(text);
        window->sendMessage(window->getTextField());
    }
    // Turns each row into a short string: "-" for a padding row, otherwise "me:" or "them:" and
    // the label's text. A "?" marks a bubble whose view is not a label.
    static std::vector<std::string> texts(ChatWindow* window) {
        std::vector<std::string> out;
        for (size_t i = 0; i < window->getSourceArray()->count(); ++i) {
            auto* bubble = window->getSourceArray()->at<BubbleData>(i);
            auto* label = dynamic_cast<LabelTTF*>(bubble->getView());
            out.push_back(bubble->isDummy() ? "-"
                                            : (bubble->getType() == BubbleTypeMine ? "me:" : "them:") +
                                                  (label ? label->getString() : "?"));
        }
        return out;
    }
};

TEST_F(ChatWindowTest, ShortConversationsArePaddedAndHiddenOrEmptyRecordsHandled) {
    auto window = open({R"({"t": "0", "m": "hi", "s": "u-1", "ts": "1700000000.7"})",
                        R"({"t": "1", "m": "system", "s": "u-2", "ts": "1700000001"})",
                        R"({"t": "0", "s": "u-2", "ts": "1700000002"})"});
    ASSERT_TRUE(window);
    // Three records: two empty rows, the hidden one left out, the one without text shown empty.
    EXPECT_EQ(texts(window), (std::vector<std::string>{"-", "-", "me:hi", "them:"}));
    // Index 2 is the first real message, after the two padding rows. Its timestamp "1700000000.7"
    // is cut to whole seconds.
    EXPECT_EQ(window->getSourceArray()->at<BubbleData>(2)->getDate(), 1700000000);
    EXPECT_EQ(window->getBubbleTable()->numberOfCellsInTableView(window->getBubbleTable()), 4);
    EXPECT_TRUE(alertTexts().empty());

    // Six records need no padding, so the first row is the first message. They carry no "ts" at
    // all and must still be shown.
    std::vector<std::string> six;
    for (int i = 0; i < 6; ++i)
        six.push_back(R"({"t": "0", "m": "m)" + std::to_string(i) + R"(", "s": "u-2"})");
    server.reply("/gamedata", gameReply(six));
    // Calling the timer's callback directly polls at once instead of waiting for the interval.
    window->updateChat(0);
    settle();
    EXPECT_EQ(texts(window).size(), 6u);
    EXPECT_EQ(texts(window).front(), "them:m0");
}

TEST_F(ChatWindowTest, OnlyTheFirstMessageNotifiesAndASentOneShowsWithTheNextPoll) {
    auto window = open({});
    ASSERT_TRUE(window);
    const int pollsBefore = polls();
    type(window, "");  // the return key on an empty field
    settle();
    EXPECT_TRUE(posted("/message").empty());

    server.reply("/gamedata", gameReply({R"({"t": "0", "m": "مرحبا \u263A", "s": "u-1", "ts": "5"})"}));
    type(window, "مرحبا \u263A");
    EXPECT_EQ(window->getTextField()->getText(), "");
    // Checked before settle(): the field is already cleared, but no bubble is added locally, so
    // the table is still empty until the poll answers.
    EXPECT_EQ(window->getBubbleTable()->numberOfCellsInTableView(window->getBubbleTable()), 0);
    settle();
    type(window, "second");
    settle();
    const auto sent = posted("/message");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]["doNotify"].asInt(), 1);
    EXPECT_EQ(sent[0]["message"].asString(), "مرحبا \u263A");
    EXPECT_EQ(sent[0]["gameId"].asString(), "g-7");
    EXPECT_EQ(sent[0]["doSave"].asInt(), 1);
    EXPECT_EQ(sent[1]["doNotify"].asInt(), 0);
    // Each stored message is followed by a poll at once, which brings the message back as a bubble.
    EXPECT_EQ(polls(), pollsBefore + 2);
    // The scripted reply still holds only the first message, so that one stays the last bubble
    // even after "second" was sent.
    EXPECT_EQ(texts(window).back(), "me:مرحبا \u263A");
}

TEST_F(ChatWindowTest, ASendRefusedWithErrorsIsAFailure) {
    auto window = open({});
    ASSERT_TRUE(window);
    const int pollsBefore = polls();
    // The transfer itself succeeds here and only the body reports errors. That must still alert,
    // and must not start the poll that follows a stored message.
    server.reply("/message", R"({"errors": [{"code": 5, "message": "no such game"}]})");
    type(window, "hello");
    settle();
    EXPECT_EQ(alertTexts(), std::vector<std::string>{"something_went_wrong_message_not_pushed"});
    EXPECT_EQ(polls(), pollsBefore);

    // Now the transfer fails instead of the body. The first alert was not closed, so the count
    // rises to two: failed sends each alert, unlike failed polls.
    HttpClient::shared().injectFault(HttpClient::Fault::Refused, 1, "/message");
    type(window, "again");
    settle();
    EXPECT_EQ(alertTexts().size(), 2u);
}

TEST_F(ChatWindowTest, APollThatBringsNoGameAlertsOnceUntilClosed) {
    auto window = open({});
    ASSERT_TRUE(window);
    server.reply("/gamedata", R"({"errors": [{"code": 1}]})");
    window->updateChat(0);
    settle();
    // The second bad poll comes while the first one's alert is still open, so it must not add
    // another.
    window->updateChat(0);
    settle();
    EXPECT_EQ(alertTexts(), std::vector<std::string>{"something_went_wrong_chat_not_retrieved"});
    ASSERT_TRUE(window->getOpenAlert());
    // Closing the alert clears the window's hold on it and empties the alert list, so an alert
    // from the failed transfer below would show up.
    window->getOpenAlert()->close(nullptr);
    settle();
    EXPECT_FALSE(window->getOpenAlert());
    // A failed transfer is silent; the next poll tries again.
    HttpClient::shared().injectFault(HttpClient::Fault::ServerError, 1, "/gamedata");
    window->updateChat(0);
    settle();
    EXPECT_TRUE(alertTexts().empty());
}

TEST_F(ChatWindowTest, TheWindowPollsEveryFifteenSecondsUntilItIsClosed) {
    auto window = open({});
    ASSERT_TRUE(window);
    const int pollsBefore = polls();
    // The extra 0.1 seconds carries the clock just past one interval, far short of a second one.
    frames(ChatWindow::kPollInterval + 0.1f);
    settle();
    EXPECT_EQ(polls(), pollsBefore + 1);
    // The test still holds a Ref to the window, so the polls must stop because it was closed, not
    // because it was freed.
    window->backButtonPressed(nullptr);
    frames(2 * ChatWindow::kPollInterval);
    settle();
    EXPECT_EQ(polls(), pollsBefore + 1);
}

TEST_F(ChatWindowTest, AWindowClosedBeforeItsRepliesComeShowsNothing) {
    server.reply("/message", R"({"errors": [{"code": 5}]})");
    Weak<ChatWindow> watched;
    {
        // The inner scope drops the test's own Ref before settle(). After that only the scene or a
        // pending request could keep the window alive, and the weak reference shows whether one
        // does.
        auto window = open({R"({"t": "0", "m": "hi", "s": "u-2"})"});
        ASSERT_TRUE(window);
        watched = window.get();
        // Set only after open() has settled, so the first poll still got a proper game and the bad
        // answer goes to the next one.
        server.reply("/gamedata", "not a game");
        window->updateChat(0);  // a poll in flight that would alert
        type(window, "bye");    // and a send that would alert
        window->backButtonPressed(nullptr);
    }
    settle();
    EXPECT_TRUE(alertTexts().empty());
    EXPECT_FALSE(watched);
}

TEST_F(ChatWindowTest, PullingTheNewestRowsUpAndLettingGoRefreshesOnce) {
    auto window = open({R"({"t": "0", "m": "hi", "s": "u-2"})", R"({"t": "0", "m": "ho", "s": "u-1"})"});
    ASSERT_TRUE(window);
    window->updateChat(0);  // a poll that brings nothing new leaves the rows where the table keeps them
    settle();
    // Five rows are shorter than the view: the label below the lowest row still waits out of sight.
    EXPECT_FALSE(pullLabelInSight(window->getBubbleTable()));
    const int pollsBefore = polls();
    Ref<Touch> touch = down({320, 400});
    // The finger moves up by 160, from 400 to 560, which arms the refresh and brings the label
    // into view.
    drag(touch, {320, 560});  // beyond the pull distance
    EXPECT_TRUE(window->getBubbleTable()->isRefreshArmed());
    EXPECT_TRUE(pullLabelInSight(window->getBubbleTable()));
    // Moving back to 20 above the start does not disarm it. The poll waits for the release and
    // happens once, and the release clears the armed state.
    drag(touch, {320, 420});  // and back before letting go
    up(touch);
    settle();
    EXPECT_EQ(polls(), pollsBefore + 1);
    EXPECT_FALSE(window->getBubbleTable()->isRefreshArmed());
}

namespace {
// A match window of a test's own: it records the bottom-menu presses that reach it.
class TestMatchWindow : public MatchWindow {
public:
    // Construction and init() are separate steps; a failed init() gives null, which the test
    // asserts on.
    static Ref<TestMatchWindow> create() {
        Ref<TestMatchWindow> window{new TestMatchWindow};
        return window->init() ? window : nullptr;
    }
    void goBack() override {}
    void tick(float) override {}
    // Keeps the sender's tag, so the test can tell which button was passed on. A sender that is
    // not a Node is ignored.
    void bottomMenuSelected(Object* sender) override {
        if (auto* node = dynamic_cast<Node*>(sender)) pressed.push_back(node->getTag());
    }
    std::vector<int> pressed;
};
}  // namespace

TEST_F(ChatWindowTest, TheMatchWindowsChatButtonOpensTheChatOrTheFinishedMatchsInvitation) {
    GameManager::sharedManager()->getTutorialMGR()->setTutorialStepCompleted(MatchWindow::kMenuTutorialStep, false);
    for (const bool finished : {false, true}) {
        SCOPED_TRACE(finished ? "finished" : "running");
        std::string body = gameReply({R"({"t": "0", "m": "hi", "s": "u-2", "ts": "1700000000"})"});
        // The 11 characters replaced are exactly "id": "g-7" with its quotes. Doing this before
        // the reply is set and the game parsed makes both the opening game and the polled copy
        // finished.
        if (finished) body.replace(body.find("\"id\": \"g-7\""), 11, "\"id\": \"g-7\", \"status\": \"01-COMPLETED\"");
        server.reply("/gamedata", body);
        auto game = Game::createFromGameData(GameParser::parseGameData(body));
        Ref<TestMatchWindow> window = TestMatchWindow::create();
        ASSERT_TRUE(window);
        window->setGame(game);
        scene->addChild(window);
        // A bare node with the right tag stands in for the real button, as menuCallback is called
        // directly.
        Ref<Node> chatButton = Node::create();
        chatButton->setTag(MatchWindow::kChatTag);
        window->menuCallback(chatButton);
        settle();
        // The Ref keeps the opened screen alive through the removals below, whichever of the two
        // kinds it is.
        Ref<Node> opened;
        for (const Ref<Node>& child : scene->getChildren())
            if (dynamic_cast<ChatWindow*>(child.get()) || dynamic_cast<GameOverChatScreen*>(child.get()))
                opened = child;
        ASSERT_TRUE(opened);
        EXPECT_EQ(dynamic_cast<GameOverChatScreen*>(opened.get()) != nullptr, finished);
        if (!finished) {
            EXPECT_NE(window->getGame(), game.get()) << "the match window works with the polled copy";
        } else {
            // The press is made on the invitation but has to arrive in the match window's
            // bottomMenuSelected with its tag unchanged.
            Ref<Node> playAgain = Node::create();
            playAgain->setTag(GameOverChatScreen::kPlayAgainTag);
            dynamic_cast<GameOverChatScreen*>(opened.get())->playAgainButtonPressed(playAgain);
            EXPECT_EQ(window->pressed, std::vector<int>{GameOverChatScreen::kPlayAgainTag});
        }
        // The window below goes first: the chat outlives it without harm.
        window->removeFromParentAndCleanup(true);
        window.reset();
        settle();
        opened->removeFromParentAndCleanup(true);
        settle();
    }
}
