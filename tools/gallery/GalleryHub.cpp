// The main menu: the new player's guide in its two states, the menu itself afterwards, and its news drop-down.
#include "Walk.h"

namespace gallery {

void shootHub(Album& album) {
    Walk walk(album.dataFolder("hub"), album.language());
    if (!walk.ok()) return;
    walk.signInAsGuest(false);
    album.take(walk, "menu-guide", "Main menu, the new player's guide");
    walk.tap(walk.findPictureIn("MainMenuGameTutorial", "zx-startgame-button.png"));
    walk.wait(1.2);
    album.take(walk, "menu-guide-random", "Main menu guide, pointing at the random opponent");
    walk.passMenuGuide();
    album.take(walk, "menu-after-guide", "Main menu once the first match is made");

    walk.tap(walk.findPictureIn("MainMenuLayer", "zx-mainmenu-news.png"));
    walk.wait(1.5);
    album.take(walk, "menu-news", "News drop-down from the menu");
}

}  // namespace gallery
