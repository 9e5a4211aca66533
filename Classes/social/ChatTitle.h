#pragma once
// The bar across the top of both chat screens, with the opponent's nick.

class Game;

namespace eng {
class Node;
}

namespace chat_title {

constexpr int kTag = 1024;

/// The top bar and, over it, the opponent's nick ("No Chat Data!" without a match); an earlier title goes.
void show(eng::Node* screen, const Game* game);

}  // namespace chat_title
