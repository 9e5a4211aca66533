#pragma once
// The line a list shows where it has no rows, so that an empty list says so instead of showing a bare panel.

#include <string_view>

#include "engine/core/Geometry.h"

namespace eng {
class Node;
}  // namespace eng

namespace kit_list {

/// The tag of the note within its holder.
inline constexpr int kEmptyNoteTag = 7301;
/// Dark ink, for a list on a cream panel.
inline constexpr eng::Color3B kNoteInk{10, 53, 87};

/// While `empty`, `holder` shows the localised text of `key` wrapped and centred in `area` (the holder's own
/// coordinates); otherwise the note is removed. Calling it again replaces the note.
void showEmptyNote(eng::Node* holder, const eng::Rect& area, std::string_view key, bool empty,
                   eng::Color3B colour = kNoteInk);

}  // namespace kit_list
