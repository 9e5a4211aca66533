// The leaderboard screen on each tab, a world board with rows and its challenge, the friends' board after
// connecting, and the connect popup that other screens open.
#include <filesystem>

#include "Walk.h"
#include "engine/scene/Director.h"
#include "kit/FacebookConnectPopup.h"
#include "kit/WindowManager.h"
#include "model/GameManager.h"
#include "model/User.h"
#include "server/Db.h"

namespace gallery {

namespace {
/// Round scores for the player and the computer players, counted in every period.
void seedScores(const std::string& dataDir) {
    const User* user = GameManager::sharedManager()->getUser();
    if (!user || !user->getUserID()) return;
    gameserver::Db db;
    db.open((std::filesystem::path(dataDir) / "server" / "server.sqlite").string());
    std::vector<std::string> players{user->getUserID()->value()};
    for (const auto& row : db.query("SELECT id FROM users WHERE is_bot = 1 ORDER BY id LIMIT 6"))
        players.push_back(row.text(0));
    std::int64_t score = 1250;
    for (const std::string& id : players) {
        score -= 90;
        for (std::int64_t category = 1; category <= 4; ++category)
            db.exec("INSERT INTO round_scores (user_id, game_id, category, score, ts) VALUES (?, 'seed', ?, ?, ?)",
                    {id, category, score + 13 * category, 4.0e9});
    }
    db.close();
}
}  // namespace

void shootBoards(Album& album) {
    const std::string data = album.dataFolder("boards");
    Walk walk(data, album.language());
    if (!walk.ok()) return;
    walk.wait(1);
    walk.tapText("play_now_sign_later");
    walk.wait(2);
    seedScores(data);

    eng::Ref<FacebookConnectPopup> popup = FacebookConnectPopup::getFacebookConnectPopupFromUIFile();
    if (eng::Node* scene = eng::Director::shared().getRunningScene(); popup && scene)
        scene->addChild(popup, FacebookConnectPopup::kZOrder);
    walk.wait(0.5);
    album.take(walk, "connect-popup", "Connect popup");
    if (popup) popup->removeFromParentAndCleanup(true);

    // As the main menu's leaderboard button opens it.
    WindowManager::sharedWindowManager()->showLeaderBoardWindow(kTransitionSlideFromRight);
    walk.wait(1);
    album.take(walk, "leaderboard-signin", "Leaderboard, friends, not connected");
    walk.tapText("lb_world");
    walk.wait(1.5);
    album.take(walk, "leaderboard-world", "Leaderboard, world, all categories, today");
    walk.tapText("memory");
    walk.wait(1);
    walk.tapText("overall");
    walk.wait(1);
    album.take(walk, "leaderboard-memory-overall", "Leaderboard, memory, all time");
    walk.tap(walk.findShown("Dare"));
    walk.wait(0.6);
    album.take(walk, "leaderboard-challenge", "Challenge from a row");
    walk.tapText("no");
    walk.wait(0.5);
    walk.tapText("friends");
    walk.wait(1);
    walk.tapText("connect");
    walk.wait(0.5);
    walk.tap(walk.findShown("Log in"));
    walk.wait(2);
    album.take(walk, "leaderboard-friends", "Leaderboard, friends, connected");
}

}  // namespace gallery
