#pragma once
// A picture stretched to any size by its middle: the four corners keep their size, the edges stretch one way and the
// centre both ways (nine quads). Anchored at its centre. Below the size of its corners the corners shrink evenly.

#include <string_view>

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/ui/Stretchable.h"

namespace eng {

class NinePatch : public Node, public TintState, public Stretchable {
public:
    /// `capInsets` is the stretchable centre rectangle, in picture pixels with a top-left origin, relative to the
    /// picture's rectangle; an empty one takes the middle third each way. Null when the picture is missing.
    static Ref<NinePatch> create(std::string_view file, const Rect& capInsets);
    static Ref<NinePatch> create(std::string_view file, const Rect& rect, const Rect& capInsets);
    static Ref<NinePatch> createWithTexture(Texture* texture, const Rect& rect, const Rect& capInsets);

    virtual bool initWithTexture(Texture* texture, const Rect& rect, const Rect& capInsets);

    Texture* getTexture() const { return m_texture.get(); }
    const Rect& getCapInsets() const { return m_capInsets; }
    void setCapInsets(const Rect& capInsets) { m_capInsets = capInsets; }
    /// The drawn size, in points; the same as the content size. Buttons and edit boxes stretch it to theirs.
    Size getPreferredSize() const override { return getContentSize(); }
    void setPreferredSize(const Size& size) override { setContentSize(size); }

    void draw(DrawList& list, const AffineTransform& nodeToWorld) override;

protected:
    NinePatch() = default;

private:
    Ref<Texture> m_texture;
    Rect m_rect;
    Rect m_capInsets;
};

}  // namespace eng
