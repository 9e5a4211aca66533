#pragma once
// The stretchable insets of the chat bubbles (top, left, bottom, right, in points), by kind of bubble and by sender:
// type 0 is the player's own message, type 1 the other player's.

#include <array>

struct BubbleInsets {
    float top, left, bottom, right;
};

namespace bubble_insets {
constexpr std::array<BubbleInsets, 2> kText{{{5, 10, 11, 17}, {5, 15, 11, 10}}};
constexpr std::array<BubbleInsets, 2> kPicture{{{11, 13, 16, 22}, {11, 18, 16, 14}}};

/// The table entry of a bubble type; any type other than 1 reads as the player's own.
constexpr BubbleInsets forText(int type) { return kText[type == 1 ? 1 : 0]; }
constexpr BubbleInsets forPicture(int type) { return kPicture[type == 1 ? 1 : 0]; }
}  // namespace bubble_insets
