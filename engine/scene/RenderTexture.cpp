/*
 * Collects drawing commands between a begin and an end, then renders them in one go. Either begin
 * call resets the pending list and raises the drawing flag, visitNode appends to the list only
 * while that flag is up, and end renders the list offscreen and stores the pixels read back in the
 * texture. Nodes are thus visited at once but turned into pixels only at end.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace eng {

namespace {
constexpr int kMaxSide = 8192;

// The corners run bottom left, bottom right, top left, top right. v is 1 at the bottom because the
// pixel rows go top first: for a 100 x 50 picture, local (0, 50) samples (0, 0), the start of the
// first row.
void addPicture(DrawList& list, const Texture* texture, Size size, const AffineTransform& toWorld, Color4B color,
                BlendMode blend) {
    const Vertex quad[4] = {{toWorld.apply(Vec2{0, 0}), 0, 1, color},
                            {toWorld.apply(Vec2{size.width, 0}), 1, 1, color},
                            {toWorld.apply(Vec2{0, size.height}), 0, 0, color},
                            {toWorld.apply(Vec2{size.width, size.height}), 1, 0, color}};
    list.addQuad(texture, quad, blend);
}
}  // namespace

Ref<RenderTexture> RenderTexture::create(int width, int height) {
    Ref<RenderTexture> rt{new RenderTexture};
    return rt->initWithSize(width, height) ? rt : nullptr;
}

bool RenderTexture::initWithSize(int width, int height) {
    // Sides from 1 to 8192 pass. A refused size leaves no texture, which the other methods use
    // unchecked, so create gives the object up and returns null.
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return false;
    m_texture = Texture::create(width, height, {}, "render texture");
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(m_texture->contentSize());
    return true;
}

void RenderTexture::begin() {
    const Size size = m_texture->contentSize();
    m_pending.reset({{0, 0}, size});
    m_clear = {0, 0, 0, 0};
    // Drawing goes over the present pixels, copied as they are.
    addPicture(m_pending, m_texture.get(), size, AffineTransform::identity(), {255, 255, 255, 255}, BlendMode::Opaque);
    m_drawing = true;
}

void RenderTexture::beginWithClear(Color4B color) {
    m_pending.reset({{0, 0}, m_texture->contentSize()});
    m_clear = color;
    m_drawing = true;
}

void RenderTexture::visitNode(Node* node) {
    if (m_drawing && node) node->visit(m_pending, AffineTransform::identity());
}

bool RenderTexture::end() {
    if (!m_drawing) return false;
    // Lowered before anything can fail, so a failed end also closes the drawing and a new begin is
    // needed.
    m_drawing = false;
    const int w = m_texture->pixelWidth(), h = m_texture->pixelHeight();
    auto renderer = Renderer::offscreen(w, h);
    if (!renderer) {
        log("Render texture of {} x {} cannot be drawn", w, h);
        return false;
    }
    const Size size = m_texture->contentSize();
    renderer->render(m_pending, {{0, 0}, size}, size, m_clear);
    // The texture is updated only after this, since a list started by begin draws from that same
    // texture. An empty result leaves the old picture in place.
    auto pixels = renderer->readPixels();
    m_pending.reset({});
    if (pixels.empty()) return false;
    m_texture->update(w, h, std::move(pixels));
    return true;
}

void RenderTexture::clear(Color4B color) {
    beginWithClear(color);
    end();
}

bool RenderTexture::saveToFile(const std::string& path) const { return TextureCache::savePng(*m_texture, path); }

void RenderTexture::draw(DrawList& list, const AffineTransform& toWorld) {
    addPicture(list, m_texture.get(), m_texture->contentSize(), toWorld, {255, 255, 255, 255}, BlendMode::Alpha);
}

}  // namespace eng
