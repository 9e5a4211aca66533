#pragma once
// The screen as the window shows it (the running scene and the sheets over it, letterboxed), drawn offscreen.

#include <string>

#include "engine/render/Texture.h"

namespace eng {

/// A picture of `width` x `height` pixels; the design size when either is 0. Null when it cannot be drawn.
Ref<Texture> captureScreen(int width = 0, int height = 0);
/// Writes the capture as PNG, the whole file or nothing.
bool saveScreenshot(const std::string& path, int width = 0, int height = 0);

}  // namespace eng
