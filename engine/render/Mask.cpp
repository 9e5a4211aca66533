/*
 * Three per-pixel operations on RGBA pictures held in memory. Each builds a fresh byte buffer,
 * fills it row by row and hands it to Texture::create under the name of one input. The inputs are
 * only read.
 */
#include "engine/render/Mask.h"

#include <algorithm>
#include <vector>

namespace eng {

namespace {
// Byte offset of a pixel's red; alpha is 3 further on. Widening before multiplying keeps large
// pictures from overflowing int. Coordinates must not be negative.
size_t at(int x, int y, int width) {
    return (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
}
}  // namespace

Ref<Texture> cutWithMask(const Texture& picture, const Texture& mask, bool negative) {
    const int w = mask.pixelWidth(), h = mask.pixelHeight();
    const int pw = picture.pixelWidth(), ph = picture.pixelHeight();
    std::vector<uint8_t> out(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0);
    const uint8_t* m = mask.pixels().data();
    const uint8_t* p = picture.pixels().data();
    // Rows run top down, so bottom-left alignment puts mask row y on picture row y + (ph - h).
    for (int y = 0; y < h; ++y) {
        // With ph 40 and h 60, mask row 20 reads picture row 0, and rows 0 to 19 stay transparent.
        const int py = y + ph - h;
        if (py < 0 || py >= ph) continue;
        for (int x = 0; x < w && x < pw; ++x) {
            const size_t i = at(x, y, w);
            const size_t j = at(x, py, pw);
            out[i] = p[j];
            out[i + 1] = p[j + 1];
            out[i + 2] = p[j + 2];
            const int through = negative ? 255 - m[i + 3] : m[i + 3];
            // Adding 127 rounds to nearest: alphas 200 and 128 give 25727 / 255 = 100.
            out[i + 3] = static_cast<uint8_t>((p[j + 3] * through + 127) / 255);
        }
    }
    return Texture::create(w, h, std::move(out), picture.name());
}

Ref<Texture> drawOver(const Texture& below, const Texture& above) {
    const int w = below.pixelWidth(), h = below.pixelHeight();
    const int aw = above.pixelWidth(), ah = above.pixelHeight();
    // Starting from a copy leaves pixels that `above` does not reach unchanged.
    std::vector<uint8_t> out = below.pixels();
    const uint8_t* a = above.pixels().data();
    for (int y = 0; y < h; ++y) {
        const int ay = y + ah - h;
        if (ay < 0 || ay >= ah) continue;
        for (int x = 0; x < w && x < aw; ++x) {
            uint8_t* d = &out[at(x, y, w)];
            const uint8_t* s = &a[at(x, ay, aw)];
            const int sa = s[3], da = d[3];
            const int oa = sa + (da * (255 - sa) + 127) / 255;
            // Both pixels are transparent, and the division below would be by zero.
            if (oa == 0) continue;
            for (int k = 0; k < 3; ++k) {
                const int premultiplied = s[k] * sa + (d[k] * da * (255 - sa) + 127) / 255;
                // Rounding can pass 255: white alpha 1 over white alpha 128 gives oa 128 and
                // (32767 + 64) / 128 = 256, which would wrap to 0.
                d[k] = static_cast<uint8_t>(std::min(255, (premultiplied + oa / 2) / oa));
            }
            d[3] = static_cast<uint8_t>(oa);
        }
    }
    return Texture::create(w, h, std::move(out), below.name());
}

Ref<Texture> negativeOfShape(const Texture& shape, int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    std::vector<uint8_t> out(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 255);
    const int sw = shape.pixelWidth(), sh = shape.pixelHeight();
    // Negative when the shape is larger, which crops it on both sides.
    const int left = (width - sw) / 2, top = (height - sh) / 2;
    const uint8_t* s = shape.pixels().data();
    for (int y = 0; y < sh; ++y) {
        for (int x = 0; x < sw; ++x) {
            const int ox = x + left, oy = y + top;
            if (ox < 0 || oy < 0 || ox >= width || oy >= height) continue;
            out[at(ox, oy, width) + 3] = static_cast<uint8_t>(255 - s[at(x, y, sw) + 3]);
        }
    }
    return Texture::create(width, height, std::move(out), shape.name());
}

}  // namespace eng
