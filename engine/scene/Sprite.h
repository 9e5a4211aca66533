#pragma once
// A picture, or a rectangle of one. Rectangles are in picture pixels with a top-left origin and may reach outside the
// picture; what lies outside draws nothing. Sprites are anchored at their centre.

#include <string_view>

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace eng {

class Sprite : public Node, public TintState {
public:
    /// Null when the picture is missing (it is reported).
    static Ref<Sprite> create(std::string_view file);
    static Ref<Sprite> create(std::string_view file, const Rect& rect);
    static Ref<Sprite> createWithTexture(Texture* texture);
    static Ref<Sprite> createWithTexture(Texture* texture, const Rect& rect);
    /// An empty sprite: no picture, no size.
    static Ref<Sprite> create();

    bool init() override;
    virtual bool initWithTexture(Texture* texture, const Rect& rect);

    Texture* getTexture() const { return m_texture.get(); }
    /// Keeps the rectangle when `keepRect`, else shows the whole new picture.
    virtual void setTexture(Texture* texture, bool keepRect = false);
    const Rect& getTextureRect() const { return m_rect; }
    virtual void setTextureRect(const Rect& rect);
    /// Shows another picture by name; false (and nothing changes) when it is missing.
    bool setImage(std::string_view file);

    bool isFlipX() const { return m_flipX; }
    bool isFlipY() const { return m_flipY; }
    void setFlipX(bool flip) { m_flipX = flip; }
    void setFlipY(bool flip) { m_flipY = flip; }
    BlendMode getBlendMode() const { return m_blend; }
    void setBlendMode(BlendMode blend) { m_blend = blend; }

    void draw(DrawList& list, const AffineTransform& nodeToWorld) override;
    void describe(NodeFacts& facts) const override;

protected:
    Sprite() = default;

private:
    Ref<Texture> m_texture;
    Rect m_rect;
    bool m_flipX = false, m_flipY = false;
    BlendMode m_blend = BlendMode::Alpha;
};

}  // namespace eng
