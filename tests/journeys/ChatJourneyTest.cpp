// Two players chat in their match, both ways: Arabic, emoji and a message as long as the field takes.

#include "Journey.h"
#include "engine/net/HttpResponse.h"
#include "engine/scene/Director.h"
#include "engine/storage/Json.h"
#include "kit/WindowManager.h"
#include "model/Game.h"
#include "model/GameManager.h"
#include "model/User.h"
#include "net/GameParser.h"
#include "net/Server.h"
#include "social/ChatWindow.h"

using journey::Journey;

namespace {

/// Reaches the menu, straight on a relaunch; the player's id.
std::string reachMenuWithId(Journey& game) {
    // playerId takes no game argument, so it has to be read while this launch is the one running,
    // once the menu is up.
    journey::reachMenu(game);
    return journey::playerId();
}

/// The player's first round against the opponent, as the round controller uploads it; the match's id.
std::string startMatchOnServer(Journey& game, const std::string& me, const std::string& opponent) {
    eng::Ref<eng::Dictionary> turn = eng::Dictionary::create();
    turn->setText(opponent, "invitedID");
    turn->setText(R"({"1":120})", "invitedScore");
    turn->setText("1", "turnCount");
    turn->setText("0", "isRandom");
    // Built by plain concatenation, so the id must need no JSON escaping. For id 7 the text starts
    // {"7": [{"question": and holds one answered question under the player's own id.
    const std::string round = R"({")" + me +
                              R"(": [{"question": {"type": "Memory", "subtype": "CardPair", "cards": ["3", "17"],)"
                              R"( "cardswapcount": "0"}, "ans": {"correct": "1"}}]})";
    const std::string other = R"({")" + me + R"(": {"catPlayed": ["1"], "powerUpsUsed": [["0", "0", "0"]]}})";
    std::string gameId;
    // The reply handler fills the local gameId, so the wait below has to let the answer in before
    // the function returns. With no answer in that second the id stays empty, which the test
    // checks for.
    Server::sharedServer()->startGame(
        false, turn.get(), round + "\n", other + "\n", [&](eng::HttpClient*, eng::HttpResponse* response) {
            const Json::Value reply = eng::json::parseOrNull(response ? response->getResponseData() : std::string{});
            gameId = eng::json::asText(eng::json::member(reply, "gameId"));
        });
    game.wait(1);
    return gameId;
}

/// Opens the chat of the match over the running scene, as the match window's chat button does.
void openChat(Journey& game, const std::string& gameId) {
    // The match is rebuilt from its id alone; id 12 gives {"gameData": {"id": "12"}}. Everything
    // else about it is absent from this text.
    const std::string data = R"({"gameData": {"id": ")" + gameId + R"("}})";
    eng::Ref<Game> match = Game::createFromGameData(GameParser::parseGameData(data));
    eng::Ref<eng::Node> chat = WindowManager::sharedWindowManager()->createChatWindow(match.get(), nullptr, false);
    // A fatal check leaves just this helper, not the test: the test body carries on with its next
    // line.
    ASSERT_TRUE(chat);
    eng::Director::shared().getRunningScene()->addChild(chat, 10);
    game.wait(1.5);
}

void say(Journey& game, const std::string& text) {
    const auto boxes = game.findClass("EditBox");
    // Exactly one field must be present, so the text cannot land in some other window's box.
    ASSERT_EQ(boxes.size(), 1u);
    game.typeInto(boxes[0], text);
    ASSERT_TRUE(game.tapNode(game.findShown("SEND")));
    game.wait(1.5);
}

bool shows(Journey& game, const std::string& text) { return game.findShown(text).has_value(); }

TEST(ChatJourneyTest, TwoPlayersChatBothWaysInArabicWithEmojiAndAVeryLongMessage) {
    // Declared before the games, the server is destroyed after the last of them and keeps the
    // match and its messages across all the launches.
    desktop::LaunchOptions serverOptions;
    serverOptions.dataDir = journey::freshFolder("chat-server");
    desktop::LocalSetup server(serverOptions);
    ASSERT_TRUE(server.prepare());
    const std::string ann = journey::freshFolder("chat-ann"), bea = journey::freshFolder("chat-bea");
    std::string beaId;
    {
        // This launch serves to give the second player an id that can be invited. Its folder is
        // used again below, and the braces end it before the next game starts.
        Journey game(bea, server.serverUrl());
        beaId = reachMenuWithId(game);
    }
    ASSERT_FALSE(beaId.empty());
    const std::string arabic = "مرحبا! هل أنت مستعدة للجولة التالية؟";
    const std::string emoji = "Good luck 🎉👍🧠";
    std::string longest;
    // Whole 11-character pieces overshoot and are then cut: for a limit of 150, 14 pieces make 154
    // and the resize drops 4. The text is ASCII, so bytes and characters agree.
    while (longest.size() < ChatWindow::kMaxMessageLength)
        longest += "abcdefghij ";
    longest.resize(ChatWindow::kMaxMessageLength);
    std::string gameId;
    {
        Journey game(ann, server.serverUrl());
        const std::string annId = reachMenuWithId(game);
        gameId = startMatchOnServer(game, annId, beaId);
        ASSERT_FALSE(gameId.empty());
        openChat(game, gameId);
        say(game, arabic);
        say(game, emoji);
        // More is typed than the field takes; the check below looks for the part up to the limit.
        say(game, longest + "and more that the field refuses");
        EXPECT_TRUE(shows(game, arabic));
        EXPECT_TRUE(shows(game, emoji));
        EXPECT_TRUE(shows(game, longest)) << "exactly the field's 150 characters went";
        game.shot("chat-ann");
    }
    {
        Journey game(bea, server.serverUrl());
        reachMenuWithId(game);
        // This player's folder has not held the match so far; the id comes from the other player's
        // launch.
        openChat(game, gameId);
        EXPECT_TRUE(shows(game, arabic));
        EXPECT_TRUE(shows(game, emoji));
        EXPECT_TRUE(shows(game, longest));
        say(game, "شكرا 😀");
        EXPECT_TRUE(shows(game, "شكرا 😀"));
        const Json::Value events = game.driver().events();
        EXPECT_EQ(events["missing"].size(), 0u) << events["missing"].toStyledString();
        game.shot("chat-bea");
    }
    // The first player was closed while the answer was sent, so it has to be there on reopening.
    Journey game(ann, server.serverUrl());
    reachMenuWithId(game);
    openChat(game, gameId);
    EXPECT_TRUE(shows(game, "شكرا 😀")) << "the answer reached the first player";
}

}  // namespace
