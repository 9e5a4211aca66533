// The path, card sequence, bubbles and picture puzzles, each reached by a new guest's first match: the main menu,
// a random opponent, Play and the category's tile. The seed stands for the game's draw of the category's puzzle.
#include "Walk.h"
#include "engine/core/Random.h"

namespace gallery {

namespace {
/// Past the round-start overlay of the puzzle's first round; false when the road was not there.
bool openRound(Walk& walk, const std::string& categoryTile, uint32_t seed, const std::string& screen) {
    walk.signInAsGuest();
    walk.tapText("start_game");
    walk.wait(1);
    walk.tap(walk.findPicture("zx-mainmenu-random-b.png"));
    walk.wait(2);
    walk.passTutorialBox();
    walk.tap(walk.findPicture("zx-button-play.png"));
    walk.wait(2);
    eng::random().seed(seed);
    if (!walk.tap(walk.findPicture(categoryTile))) return false;
    for (int frame = 0; frame < 600 && walk.findClass(screen).empty(); ++frame) {
        walk.wait(1 / 60.0);
        // A new player first meets the puzzle's how-to window; its play button starts the round.
        if (!walk.findClass("TutorialWindow").empty()) walk.tap(walk.findShown("Play"));
    }
    for (int frame = 0; frame < 600 && !walk.find([](const Json::Value& n) { return n["tag"].asInt() == 603; }).empty();
         ++frame)
        walk.wait(1 / 60.0);
    return !walk.findClass(screen).empty();
}
}  // namespace

void shootPuzzlesA(Album& album) {
    {
        Walk walk(album.dataFolder("puzzle-path"), album.language());
        if (walk.ok() && openRound(walk, "zx-category-memory.png", 1, "CircleSequence")) {
            walk.wait(0.9);
            album.take(walk, "puzzle-path-reveal", "Path puzzle: the path lights up");
            walk.wait(1);
            album.take(walk, "puzzle-path-trace", "Path puzzle: trace it from memory");
        }
    }
    {
        Walk walk(album.dataFolder("puzzle-cardsequence"), album.language());
        if (walk.ok() && openRound(walk, "zx-category-memory.png", 5, "CardSequence")) {
            walk.wait(1);
            album.take(walk, "puzzle-cardsequence-memorise", "Card sequence: remember the row");
            walk.wait(3.5);
            auto options = walk.findClass("MenuItemSprite");
            if (!options.empty()) walk.tap(options.front());
            walk.wait(0.3);
            album.take(walk, "puzzle-cardsequence-pick", "Card sequence: rebuild it from the left");
        }
    }
    {
        Walk walk(album.dataFolder("puzzle-bubbles"), album.language());
        if (walk.ok() && openRound(walk, "zx-category-logic.png", 2, "NumberOrder")) {
            walk.wait(0.5);
            album.take(walk, "puzzle-bubbles", "Bubbles: pop them in order");
        }
    }
    {
        Walk walk(album.dataFolder("puzzle-picture"), album.language());
        if (walk.ok() && openRound(walk, "zx-category-visual.png", 1, "PuzzleLayer")) {
            walk.wait(0.5);
            album.take(walk, "puzzle-picture", "Picture puzzle: the pieces that fill the holes");
        }
    }
}

}  // namespace gallery
