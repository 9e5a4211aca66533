/*
 * Cuts a rectangle of a picture into a three by three grid and draws it stretched to the node's
 * content size. The create functions end in initWithTexture, which trims the rectangle to the
 * picture and makes it the starting size. The grid is not stored: draw works it out from the
 * rectangle, the cap insets and the current size, so changing either of the last two needs no
 * further step. Picture rows run downward and node rows upward, and draw has to reconcile the two.
 */
#include "engine/scene/NinePatch.h"

#include <algorithm>
#include <array>

#include "engine/render/TextureCache.h"

namespace eng {

namespace {
// Splits `length` points into three spans whose outer two want `first` and `last` points; the middle takes the rest.
std::array<float, 4> edges(float length, float first, float last) {
    length = std::max(length, 0.0f);
    const float fixed = first + last;
    // Example: 40 points with caps of 30 and 50 give k = 0.5, so the caps become 15 and 25, the
    // edges 0, 15, 15, 40, and the middle closes up.
    if (fixed > length && fixed > 0) {
        const float k = length / fixed;
        first *= k, last *= k;
    }
    // After the scaling, rounding could put the third edge a hair before the second; max keeps
    // them in order.
    return {0, first, std::max(length - last, first), length};
}
}  // namespace

Ref<NinePatch> NinePatch::create(std::string_view file, const Rect& capInsets) {
    Ref<Texture> texture = TextureCache::shared().addImage(file);
    return texture ? createWithTexture(texture, Rect{{0, 0}, texture->contentSize()}, capInsets) : nullptr;
}

Ref<NinePatch> NinePatch::create(std::string_view file, const Rect& rect, const Rect& capInsets) {
    Ref<Texture> texture = TextureCache::shared().addImage(file);
    return texture ? createWithTexture(texture, rect, capInsets) : nullptr;
}

Ref<NinePatch> NinePatch::createWithTexture(Texture* texture, const Rect& rect, const Rect& capInsets) {
    if (!texture) return nullptr;
    Ref<NinePatch> patch{new NinePatch};
    return patch->initWithTexture(texture, rect, capInsets) ? patch : nullptr;
}

bool NinePatch::initWithTexture(Texture* texture, const Rect& rect, const Rect& capInsets) {
    if (!texture) return false;
    m_texture = Ref<Texture>(texture);
    // What lies outside the picture draws nothing, so the rectangle keeps to the picture.
    const Size p = texture->contentSize();
    // x0 is already at most the width, so the second clamp gets a valid range. In a picture 100
    // wide, a rectangle from 80 to 130 becomes 80 to 100; one wholly outside ends up with no width
    // and draws nothing.
    const float x0 = std::clamp(rect.minX(), 0.0f, p.width), x1 = std::clamp(rect.maxX(), x0, p.width);
    const float y0 = std::clamp(rect.minY(), 0.0f, p.height), y1 = std::clamp(rect.maxY(), y0, p.height);
    m_rect = {x0, y0, x1 - x0, y1 - y0};
    m_capInsets = capInsets;
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(m_rect.size);
    return true;
}

void NinePatch::draw(DrawList& list, const AffineTransform& toWorld) {
    if (!m_texture || m_opacity == 0) return;
    const float tw = static_cast<float>(m_texture->pixelWidth()), th = static_cast<float>(m_texture->pixelHeight());
    const float rw = m_rect.size.width, rh = m_rect.size.height;
    if (tw <= 0 || th <= 0 || rw <= 0 || rh <= 0) return;
    Rect centre = m_capInsets;
    // One empty side is enough to replace both. A 90 by 60 rectangle then gets a centre from (30,
    // 20) to (60, 40).
    if (centre.size.width <= 0 || centre.size.height <= 0) centre = {rw / 3, rh / 3, rw / 3, rh / 3};
    // The centre keeps within the rectangle, whatever the caller gave.
    const float cx0 = std::clamp(centre.minX(), 0.0f, rw), cx1 = std::clamp(centre.maxX(), cx0, rw);
    const float cy0 = std::clamp(centre.minY(), 0.0f, rh), cy1 = std::clamp(centre.maxY(), cy0, rh);

    // Picture spans: columns left to right, rows top to bottom (picture pixels).
    const float u[4] = {m_rect.minX(), m_rect.minX() + cx0, m_rect.minX() + cx1, m_rect.maxX()};
    const float v[4] = {m_rect.minY(), m_rect.minY() + cy0, m_rect.minY() + cy1, m_rect.maxY()};
    // Node spans: columns left to right, rows bottom to top (points).
    const Size size = getContentSize();
    const auto xs = edges(size.width, cx0, rw - cx1);
    // Insets count from the top but node rows from the bottom, so the bottom cap goes first. With
    // rh = 60, cy0 = 10, cy1 = 45 and a height of 100, the rows fall at 0, 15, 90, 100.
    const auto ys = edges(size.height, rh - cy1, cy0);

    const Color4B c = displayedColor();
    Vertex vertices[16];
    // Neighbouring quads share these 16 vertices. Row 0 is the node's bottom and takes v[3], the
    // picture's lowest edge.
    for (size_t row = 0; row < 4; ++row)
        for (size_t col = 0; col < 4; ++col)
            vertices[row * 4 + col] = {toWorld.apply(Vec2{xs[col], ys[row]}), u[col] / tw, v[3 - row] / th, c};
    // Room for nine quads of two triangles, six indices each.
    uint32_t indices[54];
    size_t count = 0;
    for (uint32_t row = 0; row < 3; ++row) {
        for (uint32_t col = 0; col < 3; ++col) {
            // A cap of zero, or a middle squeezed shut, leaves a span without area.
            if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
            // The row above is four vertices further on. Row 1, column 2 gives 6, 7, 10, 11 and so
            // the triangles 6-7-10 and 10-7-11.
            const uint32_t bl = row * 4 + col, br = bl + 1, tl = bl + 4, tr = bl + 5;
            for (uint32_t i : {bl, br, tl, tl, br, tr})
                indices[count++] = i;
        }
    }
    if (count > 0) list.addTriangles(m_texture.get(), vertices, 16, indices, count);
}

}  // namespace eng
