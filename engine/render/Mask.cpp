#include "engine/render/Mask.h"

#include <vector>

namespace eng {

Ref<Texture> cutWithMask(const Texture& picture, const Texture& mask) {
    const int w = mask.pixelWidth(), h = mask.pixelHeight();
    const int pw = picture.pixelWidth(), ph = picture.pixelHeight();
    std::vector<uint8_t> out(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0);
    const uint8_t* m = mask.pixels().data();
    const uint8_t* p = picture.pixels().data();
    // Rows run top down, so bottom-left alignment puts mask row y on picture row y + (ph - h).
    for (int y = 0; y < h; ++y) {
        const int py = y + ph - h;
        if (py < 0 || py >= ph) continue;
        for (int x = 0; x < w && x < pw; ++x) {
            const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
            const size_t j = (static_cast<size_t>(py) * static_cast<size_t>(pw) + static_cast<size_t>(x)) * 4;
            out[i] = p[j];
            out[i + 1] = p[j + 1];
            out[i + 2] = p[j + 2];
            out[i + 3] = static_cast<uint8_t>((p[j + 3] * m[i + 3] + 127) / 255);
        }
    }
    return Texture::create(w, h, std::move(out), picture.name());
}

}  // namespace eng
