/*
 * Shows a rectangle of a texture as a single quad. Creation by any route ends in initWithTexture,
 * which keeps a reference to the texture and stores the rectangle, whose size becomes the content
 * size. Clipping to the picture waits until draw, so a rectangle reaching outside keeps its full
 * size in layout.
 */
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/render/TextureCache.h"

namespace eng {

Ref<Sprite> Sprite::create() {
    Ref<Sprite> sprite{new Sprite};
    return sprite->init() ? sprite : nullptr;
}

Ref<Sprite> Sprite::create(std::string_view file) {
    Ref<Texture> texture = TextureCache::shared().addImage(file);
    return texture ? createWithTexture(texture) : nullptr;
}

Ref<Sprite> Sprite::create(std::string_view file, const Rect& rect) {
    Ref<Texture> texture = TextureCache::shared().addImage(file);
    return texture ? createWithTexture(texture, rect) : nullptr;
}

Ref<Sprite> Sprite::createWithTexture(Texture* texture) {
    if (!texture) return nullptr;
    return createWithTexture(texture, Rect{{0, 0}, texture->contentSize()});
}

Ref<Sprite> Sprite::createWithTexture(Texture* texture, const Rect& rect) {
    Ref<Sprite> sprite{new Sprite};
    return sprite->initWithTexture(texture, rect) ? sprite : nullptr;
}

bool Sprite::init() { return initWithTexture(nullptr, Rect{}); }

// A null texture is accepted: init uses it for the empty sprite, and draw returns early for it.
bool Sprite::initWithTexture(Texture* texture, const Rect& rect) {
    setAnchorPoint({0.5f, 0.5f});
    m_texture = Ref<Texture>(texture);
    setTextureRect(rect);
    return true;
}

void Sprite::setTexture(Texture* texture, bool keepRect) {
    m_texture = Ref<Texture>(texture);
    // With keepRect the rectangle may reach outside a smaller new picture; draw clips it then.
    if (!keepRect) setTextureRect(texture ? Rect{{0, 0}, texture->contentSize()} : Rect{});
}

void Sprite::setTextureRect(const Rect& rect) {
    m_rect = rect;
    setContentSize(rect.size);
}

bool Sprite::setImage(std::string_view file) {
    Ref<Texture> texture = TextureCache::shared().addImage(file);
    if (!texture) return false;
    setTexture(texture);
    return true;
}

void Sprite::draw(DrawList& list, const AffineTransform& toWorld) {
    if (!m_texture || m_opacity == 0) return;
    const float tw = static_cast<float>(m_texture->pixelWidth()), th = static_cast<float>(m_texture->pixelHeight());
    if (tw <= 0 || th <= 0) return;
    // The part of the rectangle that lies on the picture, in picture pixels (top-left origin).
    const float x0 = std::max(m_rect.minX(), 0.0f), x1 = std::min(m_rect.maxX(), tw);
    const float y0 = std::max(m_rect.minY(), 0.0f), y1 = std::min(m_rect.maxY(), th);
    // Catches an empty rectangle and one wholly off the picture: starting at x = 70 on a picture
    // 64 wide, x0 is 70 and x1 is 64.
    if (x1 <= x0 || y1 <= y0) return;
    // The same part in the node's space (bottom-left origin), honouring flips.
    float left = x0 - m_rect.minX(), right = x1 - m_rect.minX();
    // Picture y grows downwards and node y upwards, so both edges are measured from maxY. A
    // rectangle spanning y 10 to 30 on a picture 25 high is cut to 10 to 25, which gives bottom 5
    // and top 20.
    float bottom = m_rect.maxY() - y1, top = m_rect.maxY() - y0;
    float u0 = x0 / tw, u1 = x1 / tw, v0 = y0 / th, v1 = y1 / th;
    const float w = m_rect.size.width, h = m_rect.size.height;
    if (m_flipX) {
        // Mirrors within the whole rectangle, not just the clipped part: with w = 20, a part from
        // 5 to 20 moves to 0 to 15. The pair is computed before either variable is assigned, so
        // the new left does not spoil the new right.
        std::tie(left, right) = std::pair{w - right, w - left};
        std::swap(u0, u1);
    }
    if (m_flipY) {
        std::tie(bottom, top) = std::pair{h - top, h - bottom};
        std::swap(v0, v1);
    }
    const Color4B c = displayedColor();
    const Vertex quad[4] = {{toWorld.apply(Vec2{left, bottom}), u0, v1, c},
                            {toWorld.apply(Vec2{right, bottom}), u1, v1, c},
                            {toWorld.apply(Vec2{left, top}), u0, v0, c},
                            {toWorld.apply(Vec2{right, top}), u1, v0, c}};
    list.addQuad(m_texture.get(), quad, m_blend);
}

void Sprite::describe(NodeFacts& facts) const {
    if (!m_texture) return;
    facts.hasImage = true;
    facts.image = m_texture->name();
}

}  // namespace eng
