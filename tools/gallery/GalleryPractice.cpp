// The practice screens, reached by taps from the main menu of a new guest: the result of a new practice game and the
// category choice.
#include "Walk.h"

namespace gallery {

void shootPractice(Album& album) {
    Walk walk(album.dataFolder("practice"), album.language());
    if (!walk.ok()) return;
    walk.signInAsGuest();
    walk.tapText("start_game");
    walk.wait(1);
    walk.tap(walk.findPicture("zx-mainmenu-practice-b.png"));
    walk.wait(2);
    album.take(walk, "practice-result", "Practice result of a new game");
    walk.tap(walk.findPicture("zx-button-wide-green.png"));
    walk.wait(2);
    album.take(walk, "practice-choice", "Practice category choice");
}

}  // namespace gallery
