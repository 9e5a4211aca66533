// The player's statistics, and the road into a match: the start panel unfolded, a random match's score screen with
// the tutorial's first box, and its category selection.
#include "Walk.h"
#include "kit/WindowManager.h"
#include "tools/driver/StoredMatch.h"

namespace gallery {

namespace {

/// The statistics, over the profile that opens them, of a player with two matches won and one lost: the circles
/// show their shares.
void shootStatistics(Album& album) {
    const std::string data = album.dataFolder("statistics");
    const std::string me = signInNewGuest(data, album.language());
    if (me.empty()) return;
    // The opener of a stored match wins it.
    const drive::StoredMatch matches[] = {
        {me, "bot-ada", {1, 4, 7}, 21}, {me, "bot-max", {2, 5, 8}, 22}, {"bot-lea", me, {3, 6, 9}, 23}};
    for (const drive::StoredMatch& match : matches)
        if (!match.store(data)) return;
    Walk walk(data, album.language());
    if (!walk.ok()) return;
    walk.wait(3);
    walk.open([] { WindowManager::sharedWindowManager()->showAccountSettingsWindow(kTransitionSlideFromRight); });
    walk.wait(0.5);
    walk.tap(walk.findPicture("zx-profile-stats.png"));
    walk.wait(2);
    album.take(walk, "match-statistics", "Player statistics");
}

}  // namespace

void shootMatch(Album& album) {
    shootStatistics(album);

    Walk walk(album.dataFolder("match"), album.language());
    if (!walk.ok()) return;
    walk.signInAsGuest();
    walk.open([] { WindowManager::sharedWindowManager()->showMainMenu(kTransitionReplace, false, ""); });
    walk.wait(1);

    walk.tapText("start_game");
    walk.wait(1);
    album.take(walk, "match-start-panel", "Main menu, the start panel unfolded");
    walk.tap(walk.findPicture("zx-mainmenu-random-b.png"));
    walk.wait(2);
    // A new player's tutorial: the box of the three rounds, then an arrow at Play.
    album.take(walk, "match-score-tutorial", "Score screen of a new player's first match, the three-rounds box");
    walk.tapText("continue");
    walk.wait(1);
    album.take(walk, "match-score-new", "Score screen of a new random match");
    walk.passTutorialBox();
    walk.tap(walk.findPicture("zx-button-play.png"));
    walk.wait(2);
    album.take(walk, "match-category", "Category selection");
}

}  // namespace gallery
