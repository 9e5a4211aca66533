#pragma once
// A text label in a named font, optionally wrapped in a box. Its content size is the box, or the text's own size
// where the box leaves a side open (0).

#include "engine/render/Label.h"

namespace eng {

class LabelTTF : public Label {
public:
    static Ref<LabelTTF> create();
    /// Unbounded; lines centre on each other.
    static Ref<LabelTTF> create(std::string_view text, std::string_view fontName, float fontSize);
    static Ref<LabelTTF> create(std::string_view text, std::string_view fontName, float fontSize,
                                const Size& dimensions, TextAlignment hAlignment,
                                VerticalTextAlignment vAlignment = VerticalTextAlignment::Top);

    bool init() override;
    virtual bool initWithString(std::string_view text, std::string_view fontName, float fontSize,
                                const Size& dimensions = {}, TextAlignment hAlignment = TextAlignment::Center,
                                VerticalTextAlignment vAlignment = VerticalTextAlignment::Top);

    const std::string& getFontName() const { return getTextRequest().fontName; }
    void setFontName(std::string_view fontName);
    float getFontSize() const { return getTextRequest().fontSize; }
    void setFontSize(float fontSize);
    const Size& getDimensions() const { return getTextRequest().box; }
    void setDimensions(const Size& dimensions);
    TextAlignment getHorizontalAlignment() const { return getTextRequest().hAlignment; }
    void setHorizontalAlignment(TextAlignment alignment);
    VerticalTextAlignment getVerticalAlignment() const { return getTextRequest().vAlignment; }
    void setVerticalAlignment(VerticalTextAlignment alignment);

    /// An outline of `width` design points around the glyphs.
    void enableStroke(const Color3B& color, float width);
    void disableStroke();
    /// A black shadow; `offset` in design points (y up), `opacity` 0 to 1, `blur` a radius in design points.
    void enableShadow(const Vec2& offset, float opacity, float blur = 0);
    void disableShadow();

protected:
    LabelTTF() = default;
    void applyColor(TextRequest& request) const override;
};

}  // namespace eng
