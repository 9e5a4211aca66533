#pragma once
// What both chat screens share: the backdrop, and the bar across the top with the opponent's nick.

class Game;

namespace eng {
class Node;
}

namespace chat_title {

constexpr int kTag = 1024;

/// The screens' own backdrop, over the window's shade and under everything else: add it first.
void addBackdrop(eng::Node* screen);

/// The top bar and, over it, the opponent's nick ("No Chat Data!" without a match); an earlier title goes.
void show(eng::Node* screen, const Game* game);

}  // namespace chat_title
