#pragma once
// Texts of every language in the boxes their scene files give them.

#include <span>
#include <string_view>

#include "engine/core/Geometry.h"

namespace eng {
class LabelTTF;
class Node;
}  // namespace eng

namespace kit_text {

/// Lowers the label's font size, two points at a time, until its wrapped text fits its box's height (16 at least).
/// A label without a box stays as it is.
void fitToBox(eng::LabelTTF* label);

/// The same for a height of its own, whatever the label's box: for a box that other things overlap.
void fitToHeight(eng::LabelTTF* label, float height);

/// Lowers the font size the same way until the text fits `width` on one line.
void fitToWidth(eng::LabelTTF* label, float width);

/// Fits each label to `width` on one line, then gives them all the smallest size among them: a row of captions
/// reads as one.
void fitRowToWidth(std::span<eng::LabelTTF* const> labels, float width);

/// Where the label's glyphs lie in its own space (origin at its box's bottom left, y up, unscaled): letters of a
/// script that the label's font lacks come from a face of other proportions, so they may reach past the box.
/// The box itself when nothing shows.
eng::Rect inkBox(const eng::LabelTTF* label);

/// Places `follower` `gap` points after the end of `caption` on its line, however long the caption is in the
/// player's language: a countdown after its "next coin in".
void placeAfter(const eng::Node* caption, eng::Node* follower, float gap = 8);

/// Whether the text's first letter is of a script written from right to left (Hebrew, Arabic and their kin).
bool readsRightToLeft(std::string_view text);

/// Every label below the node that is named "localised" shows its text as a language key, fitted to its box.
void localiseLabels(eng::Node* node);

}  // namespace kit_text
