#pragma once
// The word on a small badge ("free", "sale") as a label in the player's language: the badge pictures carry none.

#include <string_view>

namespace eng {
class Node;
}  // namespace eng

namespace kit_text {

/// Centres the localised text of `key` on the badge, white, made smaller when it would not fit across it. Once per
/// badge: a second call replaces the first word.
void addBadgeWord(eng::Node* badge, std::string_view key);

}  // namespace kit_text
