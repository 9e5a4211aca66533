/*
 * Turns scale factors into content sizes, so the engine's nine-patch stretches instead of scaling.
 * The factors and the picture's size are kept together: each setter computes the new side from
 * both, and setSize works back from the current side to a factor.
 */
#include "kit/NinePatchSprite.h"

#include "engine/render/TextureCache.h"

using eng::Ref;

Ref<NinePatchSprite> NinePatchSprite::create(std::string_view file, const eng::Rect& centre, float fx, float fy) {
    Ref<NinePatchSprite> sprite{new NinePatchSprite};
    return sprite->initWithFileName(file, centre, fx, fy) ? sprite : nullptr;
}

// The insets give both the origin and the size of the centre, so a 90-point picture with insets of
// 30 splits into equal thirds.
Ref<NinePatchSprite> NinePatchSprite::create(std::string_view file, const eng::Size& insets, float fx, float fy) {
    return create(file, eng::Rect{insets.width, insets.height, insets.width, insets.height}, fx, fy);
}

bool NinePatchSprite::initWithFileName(std::string_view file, const eng::Rect& centre, float fx, float fy) {
    Ref<eng::Texture> texture = eng::TextureCache::shared().addImage(file);
    if (!texture) return false;
    // Needed for the flip below: in a picture 90 high, a centre 30 high that starts 10 from the
    // bottom starts 50 from the top.
    m_pictureSize = texture->contentSize();
    // The engine's insets run from the picture's top left.
    const eng::Rect fromTop{centre.origin.x, m_pictureSize.height - centre.origin.y - centre.size.height,
                            centre.size.width, centre.size.height};
    if (!initWithTexture(texture, eng::Rect{{0, 0}, m_pictureSize}, fromTop)) return false;
    m_factorX = m_factorY = 1;
    setScale(fx, fy);
    return true;
}

void NinePatchSprite::setScaleX(float fx) {
    if (fx == m_factorX) return;
    m_factorX = fx;
    setContentSize({fx * m_pictureSize.width, getContentSize().height});
}

void NinePatchSprite::setScaleY(float fy) {
    if (fy == m_factorY) return;
    m_factorY = fy;
    setContentSize({getContentSize().width, fy * m_pictureSize.height});
}

// A panel at factor 2 and 180 wide, set to 270, gets factor 2 * 270 / 180 = 3. A side that is now
// 0 is left alone, as it gives no ratio.
void NinePatchSprite::setSize(float width, float height) {
    const eng::Size now = getContentSize();
    if (now.width > 0) setScaleX(m_factorX * width / now.width);
    if (now.height > 0) setScaleY(m_factorY * height / now.height);
}

void NinePatchSprite::setOpacity(uint8_t opacity) {
    eng::NinePatch::setOpacity(opacity);
    for (const Ref<eng::Node>& child : getChildren())
        if (auto* tintable = dynamic_cast<eng::Tintable*>(child.get())) tintable->setOpacity(opacity);
}
