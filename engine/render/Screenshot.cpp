/*
 * Draws the director's current scene into a short-lived offscreen renderer and wraps the pixels
 * read back as a texture, which can then be saved as PNG. A failed step ends in null, or in false
 * when saving.
 */
#include "engine/render/Screenshot.h"

#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace eng {

Ref<Texture> captureScreen(int width, int height) {
    Director& director = Director::shared();
    const Size design = director.getWinSize();
    // One missing side replaces both, so 640 x 0 gives the full design size, not a 640-wide
    // picture.
    if (width <= 0 || height <= 0) {
        width = static_cast<int>(std::lround(design.width));
        height = static_cast<int>(std::lround(design.height));
    }
    auto renderer = Renderer::offscreen(width, height);
    if (!renderer) return nullptr;
    DrawList list;
    director.drawScene(list);
    const Size frame{static_cast<float>(width), static_cast<float>(height)};
    renderer->render(list, letterbox(frame, design), design);
    auto pixels = renderer->readPixels();
    if (pixels.empty()) return nullptr;
    return Texture::create(width, height, std::move(pixels), "screenshot");
}

bool saveScreenshot(const std::string& path, int width, int height) {
    Ref<Texture> shot = captureScreen(width, height);
    return shot && TextureCache::savePng(*shot, path);
}

}  // namespace eng
