#pragma once
// The stretchable panel behind every popup: a picture whose corners keep their size while its edges and centre
// stretch. Its scale setters stretch it to a multiple of the picture's size instead of scaling it, so a panel of a
// 90 x 90 picture with 30-point borders stretched by (W / 90, H / 90) is exactly W x H with unscaled corners.

#include <string_view>

#include "engine/scene/NinePatch.h"

class NinePatchSprite : public eng::NinePatch {
public:
    /// `centre` is the stretchable rectangle in the picture, in points from its bottom left. Null when the picture
    /// is missing.
    static eng::Ref<NinePatchSprite> create(std::string_view file, const eng::Rect& centre, float fx, float fy);
    /// Borders of `insets.width` at the left and right and `insets.height` at the bottom and top.
    static eng::Ref<NinePatchSprite> create(std::string_view file, const eng::Size& insets, float fx, float fy);
    virtual bool initWithFileName(std::string_view file, const eng::Rect& centre, float fx, float fy);

    /// Stretch to fx times the picture's width; a repeated factor changes nothing.
    void setScaleX(float fx) override;
    void setScaleY(float fy) override;
    void setScale(float f) override { setScale(f, f); }
    void setScale(float fx, float fy) {
        setScaleX(fx);
        setScaleY(fy);
    }
    float getStretchX() const { return m_factorX; }
    float getStretchY() const { return m_factorY; }
    /// The picture's own size.
    const eng::Size& getPictureSize() const { return m_pictureSize; }

    /// Stretches by the ratio of the new size to the current one.
    void setSize(float width, float height);
    void setSize(const eng::Size& size) { setSize(size.width, size.height); }

    /// The panel and every child that carries opacity.
    void setOpacity(uint8_t opacity) override;

protected:
    NinePatchSprite() = default;

private:
    eng::Size m_pictureSize;
    float m_factorX = 1, m_factorY = 1;
};
