// The leaderboard screen on each tab, a world board with rows and its challenge, the friends' board after
// connecting, and the connect popup that other screens open.
#include <filesystem>

#include "Walk.h"
#include "engine/net/HttpResponse.h"
#include "engine/scene/Director.h"
#include "engine/storage/Json.h"
#include "kit/FacebookConnectPopup.h"
#include "kit/WindowManager.h"
#include "model/Game.h"
#include "model/GameManager.h"
#include "model/User.h"
#include "net/Server.h"
#include "server/Db.h"
#include "social/GameOverChatScreen.h"
#include "social/PlayerSearch.h"
#include "social/SearchPlayerPopup.h"

namespace gallery {

namespace {
/// Round scores for the player and the computer players, counted in every period.
void seedScores(const std::string& dataDir) {
    // The player must already be signed in. With no user or no ID the function returns before the
    // database is opened, and no score is written.
    const User* user = GameManager::sharedManager()->getUser();
    if (!user || !user->getUserID()) return;
    gameserver::Db db;
    db.open((std::filesystem::path(dataDir) / "server" / "server.sqlite").string());
    // The player goes in first, and the scores below fall from one entry to the next, so the
    // player leads the board in every category.
    std::vector<std::string> players{user->getUserID()->value()};
    // Sorting by ID picks the same computer players on every run over the same data. Fewer than
    // six in the table just means a shorter board.
    for (const auto& row : db.query("SELECT id FROM users WHERE is_bot = 1 ORDER BY id LIMIT 6"))
        players.push_back(row.text(0));
    std::int64_t score = 1250;
    for (const std::string& id : players) {
        // The drop comes before the insert, so the first player's base is 1160, which gives 1173
        // in category 1 and 1212 in category 4. The next base is 1070, with 1083 to 1122. A step
        // of 90 exceeds the largest spread between categories, 39, so players keep their order
        // even across categories.
        score -= 90;
        for (std::int64_t category = 1; category <= 4; ++category)
            db.exec("INSERT INTO round_scores (user_id, game_id, category, score, ts) VALUES (?, 'seed', ?, ?, ?)",
                    {id, category, score + 13 * category, 4.0e9});
    }
    db.close();
}

// A screen that offers the search, as the main menu and the practice result do.
class SearchScreen : public eng::Node, public SearchHost {
public:
    // Both hooks are empty, so this host keeps no track of the popup opened for it.
    // shootSearchAndChat therefore looks for the popup among the scene's children and removes it
    // there.
    void updateActivePopup(eng::Node*) override {}
    void releaseActivePopup(eng::Object*) override {}
};

/// A first round against a computer player on the local server, as the round controller uploads it; the match's id.
std::string startMatch(Walk& walk, const std::string& dataDir) {
    // An empty result means no match: it is returned here without a user, and at the end if no
    // reply has filled in the game's ID. The caller stops on it.
    const User* user = GameManager::sharedManager()->getUser();
    if (!user || !user->getUserID()) return {};
    const std::string me = user->getUserID()->value();
    std::string opponent;
    {
        gameserver::Db db;
        db.open((std::filesystem::path(dataDir) / "server" / "server.sqlite").string());
        // postOpponentMessage repeats this query to find the sender. Keep the two alike, or the
        // message would come from someone who is not in the match.
        for (const auto& row : db.query("SELECT id FROM users WHERE is_bot = 1 ORDER BY id LIMIT 1"))
            opponent = row.text(0);
    }
    eng::Ref<eng::Dictionary> turn = eng::Dictionary::create();
    // setText takes the value first and the key second. All three values are passed as text, the
    // count included.
    turn->setText(opponent, "invitedID");
    turn->setText(R"({"1":120})", "invitedScore");
    turn->setText("1", "turnCount");
    // The raw string pieces join around the player's ID, which becomes the key of the object: an
    // ID of 42 gives {"42": [{"question": ...}]}. The second payload is built the same way.
    const std::string round = R"({")" + me +
                              R"(": [{"question": {"type": "Memory", "subtype": "CardPair", "cards": ["3", "17"],)"
                              R"( "cardswapcount": "0"}, "ans": {"correct": "1"}}]})";
    const std::string other = R"({")" + me + R"(": {"catPlayed": ["1"], "powerUpsUsed": [["0", "0", "0"]]}})";
    std::string gameId;
    // The callback fills the local gameId by reference, so the wait has to stay between the
    // request and the return. Without it the function could return before the reply is handled.
    Server::sharedServer()->startGame(
        false, turn.get(), round + "\n", other + "\n", [&](eng::HttpClient*, eng::HttpResponse* response) {
            const Json::Value reply = eng::json::parseOrNull(response ? response->getResponseData() : std::string{});
            gameId = eng::json::asText(eng::json::member(reply, "gameId"));
        });
    walk.wait(1);
    return gameId;
}

// The pointers refer to string literals, which live as long as the program, so the struct can be
// returned by value and owns nothing.
struct ChatLines {
    const char* opponent;
    const char* player;
};

// The language code must match exactly; any other code, such as "fr-CA", gets the English pair at
// the end.
ChatLines chatLines(const std::string& language) {
    if (language == "fr") return {"Bonne chance ! \U0001f340", "Pr\u00eat pour la prochaine manche ? \U0001f9e0"};
    if (language == "it") return {"Buona fortuna! \U0001f340", "Pronto per il prossimo round? \U0001f9e0"};
    if (language == "de") return {"Viel Gl\u00fcck! \U0001f340", "Bereit f\u00fcr die n\u00e4chste Runde? \U0001f9e0"};
    if (language == "ar")
        return {"\u0628\u0627\u0644\u062a\u0648\u0641\u064a\u0642! \U0001f340",
                "\u0645\u0633\u062a\u0639\u062f \u0644\u0644\u062c\u0648\u0644\u0629 "
                "\u0627\u0644\u062a\u0627\u0644\u064a\u0629\u061f \U0001f9e0"};
    return {"Good luck! \U0001f340", "Ready for the next round? \U0001f9e0"};
}

/// The match's computer player writes first, as the server keeps a message sent from its device.
void postOpponentMessage(const std::string& dataDir, const std::string& gameId, const std::string& text) {
    gameserver::Db db;
    db.open((std::filesystem::path(dataDir) / "server" / "server.sqlite").string());
    // With no computer player in the table the loop body never runs and no message is stored.
    // Otherwise the sender is the opponent that startMatch invited.
    for (const auto& row : db.query("SELECT id FROM users WHERE is_bot = 1 ORDER BY id LIMIT 1"))
        db.exec("INSERT INTO messages (game_id, sender, kind, text, ts, saved) VALUES (?, ?, 0, ?, ?, 1)",
                {gameId, row.text(0), text, 4.0e9});
    db.close();
}

/// The match as the server sends it to the players' devices, with their real names; null when it is not there.
eng::Ref<Game> fetchMatch(Walk& walk, const std::string& gameId) {
    // Stays null unless a successful response arrives. Each call builds a new Game from the reply,
    // so changing one result leaves an earlier one alone.
    eng::Ref<Game> match;
    Server::sharedServer()->getGame(gameId, [&](eng::HttpClient*, eng::HttpResponse* response) {
        if (response && response->isSucceed()) match = Game::create(response->getResponseData());
    });
    walk.wait(1);
    return match;
}
}  // namespace

void shootBoards(Album& album) {
    const std::string data = album.dataFolder("boards");
    Walk walk(data, album.language());
    if (!walk.ok()) return;
    walk.signInAsGuest();
    // Needs the sign-in above, because the player's ID is read from the GameManager, and comes
    // before the leaderboard opens so that the rows exist when it loads.
    seedScores(data);

    eng::Ref<FacebookConnectPopup> popup = FacebookConnectPopup::getFacebookConnectPopupFromUIFile();
    if (eng::Node* scene = eng::Director::shared().getRunningScene(); popup && scene)
        scene->addChild(popup, FacebookConnectPopup::kZOrder);
    walk.wait(0.5);
    album.take(walk, "connect-popup", "Connect popup");
    // Taken off the scene so that it does not cover the leaderboard shots that follow.
    if (popup) popup->removeFromParentAndCleanup(true);

    // As the main menu's leaderboard button opens it.
    WindowManager::sharedWindowManager()->showLeaderBoardWindow(kTransitionSlideFromRight);
    walk.wait(1);
    album.take(walk, "leaderboard-signin", "Leaderboard, friends, not connected");
    walk.tapText("lb_world");
    walk.wait(1.5);
    album.take(walk, "leaderboard-world", "Leaderboard, world, all categories, today");
    // The category's caption lies under its button.
    walk.tap(walk.findPictureIn("LeaderBoardWindow", "zx-lb-cat-memory.png"));
    walk.wait(1);
    walk.tapText("overall");
    walk.wait(1);
    album.take(walk, "leaderboard-memory-overall", "Leaderboard, memory, all time");
    walk.tap(walk.findShown("Dare"));
    walk.wait(0.6);
    album.take(walk, "leaderboard-challenge", "Challenge from a row");
    walk.tapText("no");
    walk.wait(0.5);
    // Connecting is left until last because the first leaderboard shot needs a player who is not
    // connected.
    walk.tapText("friends");
    walk.wait(1);
    walk.tapText("connect");
    walk.wait(0.5);
    walk.tapText("sheet_log_in");
    walk.wait(2);
    album.take(walk, "leaderboard-friends", "Leaderboard, friends, connected");
}

void shootSearchAndChat(Album& album) {
    const std::string data = album.dataFolder("search-chat");
    Walk walk(data, album.language());
    if (!walk.ok()) return;
    walk.signInAsGuest();
    eng::Node* scene = eng::Director::shared().getRunningScene();
    if (!scene) return;
    // The reference held here keeps the host alive while the search popup works with the raw
    // pointer it is given.
    eng::Ref<SearchScreen> host = eng::make<SearchScreen>();
    scene->addChild(host);
    PlayerSearch::openFindPopup(host.get());
    walk.wait(1);
    const auto boxes = walk.findClass("EditBox");
    if (!boxes.empty()) walk.tap(boxes.front());
    walk.type("bot");
    album.take(walk, "search-find", "Find a player");
    walk.tapText("search");
    walk.wait(1.5);
    album.take(walk, "search-results", "Players found");
    // Loops over a copy of the child list, since removing a child changes the scene's own list
    // during the loop. The copied references also keep each child alive through its removal.
    for (const eng::Ref<eng::Node>& child : std::vector<eng::Ref<eng::Node>>(scene->getChildren()))
        if (dynamic_cast<SearchPlayerPopup*>(child.get())) child->removeFromParentAndCleanup(true);
    host->removeFromParentAndCleanup(true);

    const std::string gameId = startMatch(walk, data);
    if (gameId.empty()) return;
    // A conversation in the player's language: the opponent wishes luck, the player answers.
    const ChatLines lines = chatLines(album.language());
    // The opponent's line is stored before the match is fetched and the chat is built, so it comes
    // ahead of the player's answer.
    postOpponentMessage(data, gameId, lines.opponent);
    eng::Ref<Game> match = fetchMatch(walk, gameId);
    if (!match) return;
    eng::Ref<eng::Node> chat = WindowManager::sharedWindowManager()->createChatWindow(match.get(), nullptr, false);
    // The scene is read again because the running one may have changed since the start of the
    // function. The assignment happens only when the chat window was created.
    if (!chat || !(scene = eng::Director::shared().getRunningScene())) return;
    scene->addChild(chat, 10);
    walk.wait(1.5);
    // Without an edit box the reply is skipped, and the shot still shows the chat as it stands.
    if (const auto field = walk.findClass("EditBox"); !field.empty()) {
        walk.tap(field.front());
        walk.type(lines.player);
        walk.tap(walk.findShown("SEND"));
        walk.wait(1.5);
    }
    album.take(walk, "chat", "Match chat");
    chat->removeFromParentAndCleanup(true);

    // A second fetch gives a separate Game to mark as completed, so the match behind the first
    // chat keeps its status. The status is set before the window is built from it, and the last
    // argument changes from false to true for the finished match.
    eng::Ref<Game> finished = fetchMatch(walk, gameId);
    if (!finished) return;
    finished->setGameStatus(kGameStatusCompleted);
    eng::Ref<eng::Node> over = WindowManager::sharedWindowManager()->createChatWindow(finished.get(), nullptr, true);
    if (!over || !(scene = eng::Director::shared().getRunningScene())) return;
    scene->addChild(over, 10);
    walk.wait(0.5);
    album.take(walk, "chat-finished", "Chat of a finished match");
}

}  // namespace gallery
