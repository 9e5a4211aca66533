#pragma once
// Texts of every language in the boxes their scene files give them.

namespace eng {
class LabelTTF;
}

namespace login_text {

/// Lowers the label's font size, two points at a time, until its wrapped text fits its box's height (14 at least).
/// A label without a box stays as it is.
void fitToBox(eng::LabelTTF* label);

}  // namespace login_text
