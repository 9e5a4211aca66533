#pragma once
// Draws node trees into a picture of its own, offscreen and at once, on the software renderer. The picture's space is
// its pixels, one point each, origin bottom left: a node visited here is placed as if the picture were its parent.
// The pixels are rows top first like every picture's, so a sprite of them shows upright without a flip. Shown in the
// scene, the render texture draws its picture centred on its position.
//
//     rt->beginWithClear({0, 0, 0, 0});
//     rt->visitNode(window);
//     rt->end();
//     rt->saveToFile(path);

#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace eng {

class RenderTexture : public Node {
public:
    /// Null for an empty or huge size.
    static Ref<RenderTexture> create(int width, int height);
    virtual bool initWithSize(int width, int height);

    /// Starts drawing over what the picture holds.
    void begin();
    /// Starts drawing over a picture filled with `color` (straight alpha).
    void beginWithClear(Color4B color);
    /// Draws the node and its children; only between begin and end.
    void visitNode(Node* node);
    /// Renders what was drawn since begin into the picture. False, and the picture unchanged, when it failed.
    bool end();
    /// Fills the picture with one colour.
    void clear(Color4B color);

    Texture* getTexture() const { return m_texture.get(); }
    /// Writes the picture as PNG, the whole file or nothing.
    bool saveToFile(const std::string& path) const;

    void draw(DrawList& list, const AffineTransform& nodeToWorld) override;

protected:
    RenderTexture() = default;

private:
    Ref<Texture> m_texture;
    DrawList m_pending;
    Color4B m_clear{0, 0, 0, 0};
    bool m_drawing = false;
};

}  // namespace eng
