/*
 * Draws a part of a sprite's picture as either one shrunken quad or a fan of triangles. The sprite
 * is not a child and is not visited: it lends its texture, rectangle, flips, tint and blend mode,
 * while its own position and scale play no part. draw makes the checks that the two shape
 * functions and vertexAt rely on, then picks the shape by type. Both shapes describe points as
 * fractions of the node's size, and vertexAt turns each into a world position with matching
 * picture coordinates.
 */
#include "engine/scene/ProgressTimer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace eng {

namespace {
Vec2 clamped01(Vec2 v) { return {std::clamp(v.x, 0.0f, 1.0f), std::clamp(v.y, 0.0f, 1.0f)}; }
constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
}  // namespace

Ref<ProgressTimer> ProgressTimer::create(Sprite* sprite) {
    if (!sprite) return nullptr;
    Ref<ProgressTimer> timer{new ProgressTimer};
    return timer->initWithSprite(sprite) ? timer : nullptr;
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    if (!sprite) return false;
    setAnchorPoint({0.5f, 0.5f});
    setSprite(sprite);
    return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    m_sprite = Ref<Sprite>(sprite);
    // The size is taken here once, so after resizing the sprite call setSprite again. Null is
    // allowed: the timer then has no size, draws nothing and reports white at full opacity.
    setContentSize(sprite ? sprite->getContentSize() : Size{});
}

void ProgressTimer::setPercentage(float percentage) {
    // NaN is caught first because clamp would let it through: its comparisons with NaN are false.
    m_percentage = std::isnan(percentage) ? 0.0f : std::clamp(percentage, 0.0f, 100.0f);
}

void ProgressTimer::setMidpoint(const Vec2& midpoint) { m_midpoint = clamped01(midpoint); }
void ProgressTimer::setBarChangeRate(const Vec2& rate) { m_barChangeRate = clamped01(rate); }

const Color3B& ProgressTimer::getColor() const {
    // The function returns a reference, so the fallback must outlive the call.
    static constexpr Color3B white = colors::white;
    return m_sprite ? m_sprite->getColor() : white;
}
void ProgressTimer::setColor(const Color3B& color) {
    // The tint is stored in the sprite itself, so it shows wherever else that sprite is drawn;
    // without a sprite the value is dropped.
    if (m_sprite) m_sprite->setColor(color);
}
uint8_t ProgressTimer::getOpacity() const { return m_sprite ? m_sprite->getOpacity() : 255; }
void ProgressTimer::setOpacity(uint8_t opacity) {
    if (m_sprite) m_sprite->setOpacity(opacity);
}

// Needs a sprite with a texture of non-zero size. For a rectangle at (10, 20), 40 by 40, in a 100
// by 100 texture, the fraction (0, 0) gives u = 0.1 and v = (20 + 40) / 100 = 0.6, the picture's
// lower left.
Vertex ProgressTimer::vertexAt(Vec2 f, const AffineTransform& toWorld) const {
    const Size size = getContentSize();
    const Texture* texture = m_sprite->getTexture();
    const Rect& r = m_sprite->getTextureRect();
    const float tw = static_cast<float>(texture->pixelWidth()), th = static_cast<float>(texture->pixelHeight());
    // Flips mirror only the picture coordinates, so the shape still sweeps or grows the same way.
    const float fu = m_sprite->isFlipX() ? 1 - f.x : f.x;
    const float fv = m_sprite->isFlipY() ? f.y : 1 - f.y;  // picture rows run top down
    return {toWorld.apply(Vec2{f.x * size.width, f.y * size.height}), (r.minX() + fu * r.size.width) / tw,
            (r.minY() + fv * r.size.height) / th, m_sprite->displayedColor()};
}

void ProgressTimer::draw(DrawList& list, const AffineTransform& toWorld) {
    if (!m_sprite || m_percentage <= 0 || m_sprite->getOpacity() == 0) return;
    const Texture* texture = m_sprite->getTexture();
    if (!texture || texture->pixelWidth() <= 0 || texture->pixelHeight() <= 0) return;
    if (getContentSize().width <= 0 || getContentSize().height <= 0) return;
    if (m_type == ProgressType::Radial)
        drawRadial(list, toWorld);
    else
        drawBar(list, toWorld);
}

void ProgressTimer::drawBar(DrawList& list, const AffineTransform& toWorld) {
    const float t = m_percentage / 100;
    // At 25 percent with rate (1, 0) the extent is (0.25, 1): a quarter of the width, the full
    // height.
    const Vec2 extent{1 - m_barChangeRate.x + t * m_barChangeRate.x, 1 - m_barChangeRate.y + t * m_barChangeRate.y};
    // The bar spans `extent` about the midpoint, pushed back inside where it would stick out.
    float lo[2] = {m_midpoint.x - extent.x / 2, m_midpoint.y - extent.y / 2};
    float hi[2] = {m_midpoint.x + extent.x / 2, m_midpoint.y + extent.y / 2};
    for (int axis = 0; axis < 2; ++axis) {
        // With that extent and the midpoint at x = 0, the span -0.125 to 0.125 moves to 0 to 0.25.
        // It is shifted, not cut, so the width still matches the percentage. An extent is at most
        // 1, so it fits.
        if (lo[axis] < 0) hi[axis] -= lo[axis], lo[axis] = 0;
        if (hi[axis] > 1) lo[axis] -= hi[axis] - 1, hi[axis] = 1;
    }
    const Vertex quad[4] = {vertexAt({lo[0], lo[1]}, toWorld), vertexAt({hi[0], lo[1]}, toWorld),
                            vertexAt({lo[0], hi[1]}, toWorld), vertexAt({hi[0], hi[1]}, toWorld)};
    list.addQuad(m_sprite->getTexture(), quad, m_sprite->getBlendMode());
}

void ProgressTimer::drawRadial(DrawList& list, const AffineTransform& toWorld) {
    const Texture* texture = m_sprite->getTexture();
    // At a full turn the last ray falls back onto the first, so the whole picture is drawn as a
    // plain quad.
    if (m_percentage >= 100) {
        const Vertex quad[4] = {vertexAt({0, 0}, toWorld), vertexAt({1, 0}, toWorld), vertexAt({0, 1}, toWorld),
                                vertexAt({1, 1}, toWorld)};
        return list.addQuad(texture, quad, m_sprite->getBlendMode());
    }
    // Angles in points, clockwise from straight up about the midpoint.
    const Size size = getContentSize();
    const Vec2 c{m_midpoint.x * size.width, m_midpoint.y * size.height};
    auto angleOf = [&](Vec2 p) {
        // x comes before y on purpose: this measures from straight up and clockwise, so a point
        // directly to the right gives a quarter turn. The left half comes out negative and is
        // moved up by a full turn.
        const float a = std::atan2(p.x - c.x, p.y - c.y);
        return a < 0 ? a + kTwoPi : a;
    };
    const float sweep = m_percentage / 100 * kTwoPi;
    const Vec2 direction{std::sin(sweep), std::cos(sweep)};
    float reach = std::numeric_limits<float>::max();  // to the edge that the sweep's last ray meets
    // Each test gives the distance to one edge the ray heads for, and the nearest wins. The small
    // thresholds keep a ray almost parallel to an edge from dividing by nearly zero.
    if (direction.x > 1e-6f) reach = std::min(reach, (size.width - c.x) / direction.x);
    if (direction.x < -1e-6f) reach = std::min(reach, -c.x / direction.x);
    if (direction.y > 1e-6f) reach = std::min(reach, (size.height - c.y) / direction.y);
    if (direction.y < -1e-6f) reach = std::min(reach, -c.y / direction.y);

    // At most the midpoint, the 12 o'clock point, four corners and the end of the last ray.
    Vec2 points[7];
    size_t n = 0;
    points[n++] = c;
    points[n++] = {c.x, size.height};  // 12 o'clock
    // Listed clockwise from the top right, so the corners join the fan in the order the sweep
    // passes them.
    const Vec2 corners[4] = {{size.width, size.height}, {size.width, 0}, {0, 0}, {0, size.height}};
    for (const Vec2& corner : corners) {
        const float a = angleOf(corner);
        // A corner at angle 0 lies on the starting ray and adds no area. Example: 200 by 100,
        // midpoint in the centre, 25 percent: only (200, 100) lies inside the sweep, and the
        // points are (100, 50), (100, 100), (200, 100), (200, 50).
        if (a > 0 && a < sweep) points[n++] = corner;
    }
    points[n++] = c + direction * reach;

    Vertex vertices[7];
    for (size_t i = 0; i < n; ++i)
        vertices[i] = vertexAt({points[i].x / size.width, points[i].y / size.height}, toWorld);
    uint32_t indices[15];
    size_t count = 0;
    // Every triangle starts at the midpoint, so n points make n - 2 of them: four give 0-1-2 and
    // 0-2-3, and seven fill the 15 indices.
    for (uint32_t i = 1; i + 1 < n; ++i) {
        indices[count++] = 0;
        indices[count++] = i;
        indices[count++] = i + 1;
    }
    list.addTriangles(texture, vertices, n, indices, count, m_sprite->getBlendMode());
}

}  // namespace eng
