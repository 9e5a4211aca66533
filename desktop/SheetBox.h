#pragma once
// The sheets' shapes: a chunky rounded box, lighter at the top, on a darker lip, in the game's colours.

#include "engine/scene/Node.h"

namespace desktop {

struct BoxColours {
    eng::Color4B top, bottom, lip;
};

namespace palette {
constexpr BoxColours panel{{255, 248, 231, 255}, {255, 240, 210, 255}, {214, 196, 160, 255}};
constexpr BoxColours bar{{0x12, 0x52, 0x7f, 255}, {0x0a, 0x35, 0x57, 255}, {0x06, 0x24, 0x3c, 255}};
constexpr BoxColours go{{0x6f, 0xd4, 0x54, 255}, {0x3f, 0xae, 0x36, 255}, {0x2b, 0x7f, 0x27, 255}};
constexpr BoxColours stop{{0xff, 0x7a, 0x6b, 255}, {0xe5, 0x48, 0x3c, 255}, {0xa8, 0x2f, 0x27, 255}};
constexpr BoxColours coins{{0xff, 0xe2, 0x7a, 255}, {0xff, 0xb8, 0x1f, 255}, {0xc9, 0x82, 0x00, 255}};
constexpr BoxColours logic{{0x5c, 0xc0, 0xff, 255}, {0x2b, 0x8f, 0xe0, 255}, {0x1c, 0x66, 0xa6, 255}};
constexpr BoxColours disabled{{200, 200, 200, 255}, {170, 170, 170, 255}, {120, 120, 120, 255}};
constexpr BoxColours track{{226, 214, 188, 255}, {236, 226, 204, 255}, {200, 184, 150, 255}};
constexpr eng::Color3B ink{0x0a, 0x35, 0x57};
/// Text on the coin colour, which white would not stand out on.
constexpr eng::Color3B coinInk{0x6b, 0x3d, 0x00};
}  // namespace palette

class SheetBox : public eng::Node {
public:
    static eng::Ref<SheetBox> create(eng::Size size, BoxColours colours, float radius = 22, float lip = 8);
    void setColours(BoxColours colours) { m_colours = colours; }
    /// 0 to 1: only that share of the width is filled (a progress bar); 1 by default.
    void setFill(float fill) { m_fill = fill; }
    void draw(eng::DrawList& list, const eng::AffineTransform& nodeToWorld) override;

private:
    SheetBox() = default;
    void addRounded(eng::DrawList& list, const eng::AffineTransform& t, eng::Rect r, eng::Color4B top,
                    eng::Color4B bottom) const;

    BoxColours m_colours{};
    float m_radius = 22, m_lip = 8, m_fill = 1;
};

}  // namespace desktop
