#pragma once
// A picture of one screen as it shows, for sharing.

#include <string>

namespace eng {
class Node;
}

namespace kit_screenshot {

/// The node alone, drawn over black at the window's size, written as PNG to the path; false when it is not saved.
bool saveWindow(eng::Node* node, const std::string& path);

}  // namespace kit_screenshot
