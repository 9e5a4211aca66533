/*
 * Draws a rounded box as two triangle fans of the same shape, both built by addRounded. draw()
 * lays the flat lip first, shifted down by m_lip, and then the shaded face over it, so that only a
 * strip of the lip shows below. The setters change plain fields that the next draw() reads.
 */
#include "desktop/SheetBox.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/DrawList.h"

namespace desktop {

namespace {
eng::Color4B mix(eng::Color4B a, eng::Color4B b, float t) {
    // The subtraction is done in int, so a channel may fall as well as rise: from 240 to 210 at
    // 0.5 gives 225.
    const auto channel = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(std::lround(x + (y - x) * t)); };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}
}  // namespace

eng::Ref<SheetBox> SheetBox::create(eng::Size size, BoxColours colours, float radius, float lip) {
    eng::Ref<SheetBox> box{new SheetBox};
    box->init();
    box->setContentSize(size);
    box->setAnchorPoint({0.5f, 0.5f});
    box->m_colours = colours;
    box->m_radius = radius;
    box->m_lip = lip;
    return box;
}

void SheetBox::addRounded(eng::DrawList& list, const eng::AffineTransform& t, eng::Rect r, eng::Color4B top,
                          eng::Color4B bottom) const {
    if (r.size.width <= 0 || r.size.height <= 0) return;
    // A radius over half a side would make the corners cross. A bar filled to a width of 10 gets 5
    // here, not 22.
    const float radius = std::min({m_radius, r.size.width / 2, r.size.height / 2});
    constexpr int kCornerSteps = 6;
    std::vector<eng::Vertex> vertices;
    const auto colourAt = [&](float y) { return mix(bottom, top, (y - r.minY()) / r.size.height); };
    const eng::Vec2 centre{r.minX() + r.size.width / 2, r.minY() + r.size.height / 2};
    vertices.push_back({t.apply(centre), 0, 0, colourAt(centre.y)});
    const eng::Vec2 corners[4] = {{r.maxX() - radius, r.maxY() - radius},
                                  {r.minX() + radius, r.maxY() - radius},
                                  {r.minX() + radius, r.minY() + radius},
                                  {r.maxX() - radius, r.minY() + radius}};
    for (int c = 0; c < 4; ++c) {
        for (int s = 0; s <= kCornerSteps; ++s) {
            // Corner c starts c quarter turns round, so c = 1, s = 3 is 135 degrees. The corners
            // must stay in this anticlockwise order for the rim to join up.
            const double angle = (c + static_cast<double>(s) / kCornerSteps) * std::numbers::pi / 2;
            const eng::Vec2 p{corners[c].x + radius * static_cast<float>(std::cos(angle)),
                              corners[c].y + radius * static_cast<float>(std::sin(angle))};
            vertices.push_back({t.apply(p), 0, 0, colourAt(p.y)});
        }
    }
    std::vector<uint32_t> indices;
    // Vertex 0 is the centre and 1 to 28 the rim; the last triangle wraps back to 1.
    const auto rim = static_cast<uint32_t>(vertices.size() - 1);
    for (uint32_t i = 1; i <= rim; ++i)
        indices.insert(indices.end(), {0u, i, i == rim ? 1u : i + 1});
    list.addTriangles(nullptr, vertices.data(), vertices.size(), indices.data(), indices.size());
}

void SheetBox::draw(eng::DrawList& list, const eng::AffineTransform& nodeToWorld) {
    const eng::Size size = getContentSize();
    // A fill of 0 gives no width, and addRounded then draws nothing.
    const float width = size.width * std::clamp(m_fill, 0.0f, 1.0f);
    addRounded(list, nodeToWorld, {0, -m_lip, width, size.height}, m_colours.lip, m_colours.lip);
    addRounded(list, nodeToWorld, {0, 0, width, size.height}, m_colours.top, m_colours.bottom);
}

}  // namespace desktop
