/*
 * Renders a node into an off-screen texture and succeeds only when both ending the drawing and
 * writing the file succeed.
 */
#include "kit/Screenshot.h"

#include <cmath>

#include "engine/scene/Director.h"
#include "engine/scene/RenderTexture.h"

namespace kit_screenshot {

bool saveWindow(eng::Node* node, const std::string& path) {
    const eng::Size size = eng::Director::shared().getWinSize();
    // Rounded, since a plain cast would cut 639.9 to 639.
    auto picture = eng::RenderTexture::create(static_cast<int>(std::lround(size.width)),
                                              static_cast<int>(std::lround(size.height)));
    if (!picture || !node) return false;
    picture->beginWithClear({0, 0, 0, 255});
    picture->visitNode(node);
    return picture->end() && picture->saveToFile(path);
}

}  // namespace kit_screenshot
