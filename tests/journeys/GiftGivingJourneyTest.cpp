// Gifts between the player and a friend on the social network of this computer (one of the local server's computer
// players): the player sends the friend a hint and coins from the gifts popup; the friend's hint and coins come
// back, are accepted, the coins land on the balance and the hint is spent in a round; short of coins in that round,
// the player asks a friend for coins.

#include <filesystem>

#include "Journey.h"
#include "RoundSteps.h"
#include "bridges/FacebookManager.h"
#include "engine/core/Random.h"
#include "model/GameManager.h"
#include "model/GameState.h"
#include "model/User.h"
#include "server/Db.h"

using journey::Journey;
namespace fs = std::filesystem;

namespace {

constexpr const char* kRoundClass = "PuzzleLayer";
constexpr const char* kFriend = "bot-ada";  // a computer player, and a friend of every social account here

/// The front-most button with the tag: a popup's, not the screen's beneath it.
std::optional<Json::Value> buttonTagged(const Journey& game, int tag) {
    const auto found = game.find(
        [&](const Json::Value& n) { return n["class"].asString().starts_with("MenuItem") && n["tag"].asInt() == tag; });
    if (found.empty()) return std::nullopt;
    return found.back();
}

/// The button of the top row of a list: of the buttons with the tag, the highest on screen.
std::optional<Json::Value> topButtonTagged(const Journey& game, int tag) {
    std::optional<Json::Value> top;
    for (const Json::Value& n : game.find([&](const Json::Value& n) {
             return n["class"].asString().starts_with("MenuItem") && n["tag"].asInt() == tag;
         }))
        if (!top || n["box"][1].asDouble() > (*top)["box"][1].asDouble()) top = n;
    return top;
}

unsigned coins() {
    GameState* state = GameManager::sharedManager()->getGameState();
    return state ? state->getCoins() : 0;
}

/// Taps "ok" on the alert that shows the text of `key`.
void confirmAlert(Journey& game, const std::string& key) {
    ASSERT_TRUE(game.showsText(key));
    ASSERT_TRUE(game.tapText("ok"));
    game.wait(0.6);
}

/// Sends the top friend of the gifts popup's sending tab the gift of the button tagged `tag`.
void sendToTopFriend(Journey& game, int tag) {
    ASSERT_TRUE(game.tapNode(topButtonTagged(game, tag)));
    game.wait(0.6);
    ASSERT_TRUE(game.tapText("yes"));
    game.wait(1.5);
    confirmAlert(game, "gift_one_sent_successfully");
}

struct Gift {
    std::string kind, sender, receiver, status;
    long long used = 0;
};

std::vector<Gift> gifts(const std::string& dataDir) {
    gameserver::Db db;
    db.open((fs::path(dataDir) / "server" / "server.sqlite").string());
    std::vector<Gift> out;
    for (const auto& row : db.query("SELECT kind, sender, receiver, status, used FROM gifts ORDER BY id"))
        out.push_back({row.text(0), row.text(1), row.text(2), row.text(3), row.integer(4)});
    db.close();
    return out;
}

bool pauseMenuShows(const Journey& game) { return game.findShown("Resume").has_value(); }

/// A first match teaches the power-ups: the round waits for the prompt's button, copied over the real one.
void answerPrompt(Journey& game) {
    if (!findPicture(game, "zx-tutorial-arrow.png")) return;
    auto buttons = game.find([](const Json::Value& node) {
        const std::string image = node["image"].asString();
        return image == "zx-powerup-time.png" || image == "zx-powerup-hint.png";
    });
    if (!buttons.empty()) game.tapNode(buttons.back());
}

TEST(GiftGivingJourneyTest, HintAndCoinGiftsGoToAFriendAndTheFriendsAreAcceptedSpentAndAskedForAgain) {
    const std::string data = journey::freshFolder("gift-giving");
    std::string me;
    {
        Journey game(data);
        reachMenu(game);
        me = journey::playerId();
        ASSERT_FALSE(me.empty());
        // A guest connects the social account from the gifts button; nothing is pending, so the sending tab opens.
        ASSERT_TRUE(game.tapNode(buttonTagged(game, 66)));
        game.wait(0.6);
        ASSERT_NO_FATAL_FAILURE(journey::connectThroughPopup(game, 2.5));
        ASSERT_TRUE(game.showsText("send_to_all"));
        game.driver().events();
        sendToTopFriend(game, 301);  // the row's hint
        sendToTopFriend(game, 302);  // and its coins
        game.shot("gifts-sent-to-friend");
        const auto sent = gifts(data);
        ASSERT_EQ(sent.size(), 2u);
        EXPECT_EQ(sent[0].kind, "00-HINT");
        EXPECT_EQ(sent[1].kind, "01-COIN");
        EXPECT_EQ(sent[0].sender, me);
        EXPECT_EQ(sent[0].receiver, sent[1].receiver) << "both went to the top friend";
        EXPECT_TRUE(sent[0].receiver.starts_with("bot-"));
        const Json::Value events = game.driver().events();
        EXPECT_EQ(events["missing"].size(), 0u) << events["missing"].toStyledString();

        // The friend answers with a hint and coins of their own, as a computer player does on its turn; the
        // player's purse is empty by then.
        const GameState* state = GameManager::sharedManager()->getGameState();
        const auto now = static_cast<long long>(state ? state->getCurrentTime() : 0);
        gameserver::Db db;
        db.open((fs::path(data) / "server" / "server.sqlite").string());
        for (const char* kind : {"00-HINT", "01-COIN"})
            db.exec("INSERT INTO gifts (kind, sender, receiver, sent_ts) VALUES (?, ?, ?, ?)",
                    {std::string(kind), std::string(kFriend), me, std::int64_t{now}});
        db.exec("UPDATE users SET coins = 0, coin_ts = ? WHERE id = ?", {static_cast<double>(now), me});
        db.close();
    }

    Journey game(data);  // the next launch brings the friend's gifts
    reachMenu(game);
    EXPECT_EQ(coins(), 0u);
    game.driver().events();
    ASSERT_TRUE(game.tapNode(buttonTagged(game, 66)));
    game.wait(1.5);
    ASSERT_TRUE(game.showsText("your_friends_helped_you")) << "pending gifts open the received tab";
    ASSERT_TRUE(game.tapNode(buttonTagged(game, 5)));  // check all
    game.wait(0.3);
    ASSERT_TRUE(game.tapNode(buttonTagged(game, 4)));  // accept
    game.wait(1.5);
    game.shot("gifts-accepted");
    confirmAlert(game, "received_gifts_successfully");
    EXPECT_EQ(coins(), 1u) << "the friend's coin is on the balance";
    EXPECT_TRUE(game.findShown("1")) << "and the coin bar shows it";
    for (const Gift& g : gifts(data))
        if (g.sender == kFriend) {
            EXPECT_EQ(g.status, "01-ACCEPTED") << g.kind;
        }
    ASSERT_TRUE(game.tapNode(buttonTagged(game, 7)));
    game.wait(1);

    // A round of a new match: the accepted hint costs nothing.
    ASSERT_NO_FATAL_FAILURE(journey::openRandomMatch(game));
    ASSERT_NO_FATAL_FAILURE(journey::enterRound(game, "zx-category-visual.png", 1, kRoundClass));
    game.wait(4);  // past the start overlay
    ASSERT_TRUE(game.tapNode(findPicture(game, "zx-powerup-hint.png")));
    game.wait(1);
    game.shot("round-gift-hint");

    // The freeze costs more than the one coin: the coin store, and after it the request to friends.
    ASSERT_TRUE(game.tapNode(findPicture(game, "zx-powerup-time.png")));
    game.wait(1);
    ASSERT_TRUE(game.showsClass("InAppWindowPopup")) << "too few coins for a freeze";
    game.driver().back();
    game.wait(1);
    ASSERT_TRUE(game.showsClass("GiftRequestPopup")) << "a social player short of coins may ask friends";
    game.shot("round-coin-request");
    ASSERT_TRUE(game.tapNode(topButtonTagged(game, 302)));
    game.wait(1.5);
    {
        gameserver::Db db;
        db.open((fs::path(data) / "server" / "server.sqlite").string());
        const auto asked = db.one("SELECT COUNT(*) FROM coin_requests WHERE sender = ?", {me});
        EXPECT_EQ(asked ? asked->integer(0) : 0, 1) << "the request reached the server";
        db.close();
    }
    confirmAlert(game, "request_one_sent_successfully");
    ASSERT_TRUE(game.tapNode(buttonTagged(game, 7)));
    game.wait(1);

    for (int second = 0; second < 120 && game.showsClass(kRoundClass); ++second) {
        game.wait(1);
        if (pauseMenuShows(game)) game.tapNode(game.findShown("Resume"));
        // The first match's freeze prompt meets the same empty purse: the store and the request again, declined.
        if (game.showsClass("InAppWindowPopup")) game.driver().back();
        if (game.showsClass("GiftRequestPopup")) game.tapNode(buttonTagged(game, 7));
        answerPrompt(game);
    }
    EXPECT_FALSE(game.showsClass(kRoundClass)) << "the round hands over once it is uploaded";
    bool spent = false;
    for (const Gift& g : gifts(data))
        if (g.sender == kFriend && g.kind == "00-HINT") spent = g.used == 1;
    EXPECT_TRUE(spent) << "the upload spent the friend's hint";
    const Json::Value events = game.driver().events();
    EXPECT_EQ(events["missing"].size(), 0u) << events["missing"].toStyledString();
}

TEST(GiftGivingJourneyTest, AnotherPersonOnTheSameServerIsASocialFriendWhoCanBeGivenAHint) {
    const std::string data = journey::freshFolder("gift-person");
    Journey game(data);
    reachMenu(game);
    const std::string me = journey::playerId();
    ASSERT_FALSE(me.empty());
    // Someone else plays on this server and has signed in with the social network there.
    {
        gameserver::Db db;
        db.open((fs::path(data) / "server" / "server.sqlite").string());
        db.exec(
            "INSERT INTO users (id, nick, nick_key, facebook_id, seen_ts) VALUES ('person-b', 'Bea Player', "
            "'bea player', '812345678901234', 1)");
        db.close();
    }
    ASSERT_TRUE(game.tapNode(buttonTagged(game, 66)));
    game.wait(0.6);
    ASSERT_NO_FATAL_FAILURE(journey::connectThroughPopup(game, 2.5));
    ASSERT_TRUE(game.showsText("send_to_all"));
    const auto name = game.findShown("Bea");
    ASSERT_TRUE(name) << "the other person is among the friends to give to";
    // The hint button on the person's row.
    std::optional<Json::Value> hint;
    const double y = (*name)["box"][1].asDouble() + (*name)["box"][3].asDouble() / 2;
    for (const Json::Value& n : game.find([](const Json::Value& n) {
             return n["class"].asString().starts_with("MenuItem") && n["tag"].asInt() == 301;
         }))
        if (n["box"][1].asDouble() <= y && y <= n["box"][1].asDouble() + n["box"][3].asDouble()) hint = n;
    ASSERT_TRUE(game.tapNode(hint));
    game.wait(0.6);
    ASSERT_TRUE(game.tapText("yes"));
    game.wait(1.5);
    confirmAlert(game, "gift_one_sent_successfully");
    const auto sent = gifts(data);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].kind, "00-HINT");
    EXPECT_EQ(sent[0].sender, me);
    EXPECT_EQ(sent[0].receiver, "person-b");
}

}  // namespace
