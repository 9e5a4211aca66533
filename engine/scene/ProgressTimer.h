#pragma once
// Shows part of a sprite's picture after a percentage: radial sweeps clockwise from 12 o'clock about the midpoint;
// bar grows from the midpoint along the axes that the change rate lets move (rate (1, 0): left and right only).
// Anchored at its centre; its size is the sprite's. Colour and opacity are the sprite's.

#include "engine/actions/Progressable.h"
#include "engine/scene/Sprite.h"

namespace eng {

enum class ProgressType { Radial, Bar };

class ProgressTimer : public Node, public Progressable, public Tintable {
public:
    /// Null without a sprite.
    static Ref<ProgressTimer> create(Sprite* sprite);
    virtual bool initWithSprite(Sprite* sprite);

    Sprite* getSprite() const { return m_sprite.get(); }
    void setSprite(Sprite* sprite);
    ProgressType getType() const { return m_type; }
    void setType(ProgressType type) { m_type = type; }

    /// 0 to 100; other values are clamped.
    float getPercentage() const override { return m_percentage; }
    void setPercentage(float percentage) override;

    /// In fractions of the size, 0 to 1 each: the centre of the sweep, or where the bar grows from.
    const Vec2& getMidpoint() const { return m_midpoint; }
    void setMidpoint(const Vec2& midpoint);
    /// How much each axis of the bar follows the percentage, 0 to 1 each; an axis at 0 is always full.
    const Vec2& getBarChangeRate() const { return m_barChangeRate; }
    void setBarChangeRate(const Vec2& rate);

    const Color3B& getColor() const override;
    void setColor(const Color3B& color) override;
    uint8_t getOpacity() const override;
    void setOpacity(uint8_t opacity) override;

    void draw(DrawList& list, const AffineTransform& nodeToWorld) override;

protected:
    ProgressTimer() = default;

private:
    void drawRadial(DrawList& list, const AffineTransform& toWorld);
    void drawBar(DrawList& list, const AffineTransform& toWorld);
    /// The vertex at a point of the node given in fractions of its size.
    Vertex vertexAt(Vec2 fraction, const AffineTransform& toWorld) const;

    Ref<Sprite> m_sprite;
    ProgressType m_type = ProgressType::Radial;
    float m_percentage = 0;
    Vec2 m_midpoint{0.5f, 0.5f};
    Vec2 m_barChangeRate{1, 1};
};

}  // namespace eng
