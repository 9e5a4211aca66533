#pragma once
// The layout rule of the gallery's check, applied to what the screen draws at the moment of a shot. The rule and
// its figures are written down in docs/architecture.md ("The layout rule").

#include <string>
#include <vector>

namespace eng {
class Node;
}

namespace gallery {

struct LayoutRule {
    float minimumSize = 16;  // design points: the smallest em size that reads on a phone held at arm's length
    float slack = 2;         // design points that a text may stray past its box or its panel
    float edgeSlack = 0.5f;  // design points that a text may stray past the screen, whose edge cuts the glyphs off
    float buttonGap = 6;     // design points that a button's caption keeps clear of what another button draws
    int touchPoints = 1;     // square points of a caption that may lie closer than that to another button
    int overlapPoints = 4;  // square points of ink that two texts may share before they read as written over each other
    float shownShare = 0.25f;   // a text counts as shown when at least this share of its ink is left uncovered
    float coveredShare = 0.1f;  // a shown text may lose this share of its ink under a picture drawn over it
};

/// What breaks the rule on the screen drawn from `roots` (drawn in that order, each over the last), one line each.
std::vector<std::string> checkLayout(const std::vector<eng::Node*>& roots, const LayoutRule& rule = {});

}  // namespace gallery
