/*
 * Keeps a text request, its measured size and its picture in step. Setters change the request and
 * mark the picture stale; draw() has it rendered again at most once, however many changes came
 * before.
 */
#include "engine/render/Label.h"

namespace eng {

Label::Label() { setAnchorPoint({0.5f, 0.5f}); }

void Label::setString(std::string_view text) {
    if (text == m_request.text) return;
    m_request.text = std::string(text);
    layoutChanged();
}

void Label::setColor(const Color3B& color) {
    if (color == m_color) return;
    // Must come first: applyColor() reads the node's new colour.
    TintState::setColor(color);
    applyColor(m_request);
    lookChanged();
}

void Label::layoutChanged() {
    setContentSize(TextCache::shared().measure(m_request));
    m_stale = true;
}

void Label::refresh() {
    if (!m_stale) return;
    m_rendered = TextCache::shared().render(m_request);
    // The stale flag is cleared even if no texture comes back, so text without a picture is not
    // rendered again each frame.
    m_stale = false;
}

Texture* Label::getTexture() {
    refresh();
    return m_rendered.texture.get();
}

void Label::draw(DrawList& list, const AffineTransform& toWorld) {
    if (m_opacity == 0) return;
    const Texture* texture = getTexture();
    if (!texture) return;
    // The picture reaches beyond the content box by m_rendered.contentOrigin at its top left.
    const float left = -m_rendered.contentOrigin.x;
    // With content 100 x 20, origin (4, 4) and a 108 x 28 texture, x runs from -4 to 104 and y
    // from -4 to 24.
    const float top = m_rendered.contentSize.height + m_rendered.contentOrigin.y;
    const float right = left + static_cast<float>(texture->pixelWidth());
    const float bottom = top - static_cast<float>(texture->pixelHeight());
    const Color4B c{255, 255, 255, m_opacity};
    const Vertex quad[4] = {{toWorld.apply(Vec2{left, bottom}), 0, 1, c},
                            {toWorld.apply(Vec2{right, bottom}), 1, 1, c},
                            {toWorld.apply(Vec2{left, top}), 0, 0, c},
                            {toWorld.apply(Vec2{right, top}), 1, 0, c}};
    list.addQuad(texture, quad, BlendMode::Alpha);
}

}  // namespace eng
