#pragma once
// The account screens' scene files name their fixed texts by key: a text label named "caption" holds a key of the
// language file and shows its text in the player's language, made smaller where it would not fit its box.

namespace eng {
class Node;
}

namespace captions {
/// Every caption at or below the node.
void localise(eng::Node* node);
}  // namespace captions
