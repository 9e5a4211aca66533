#pragma once
// A label named after a bitmap-font file, drawn with the face, size and outline that the font table gives that file.
// As with a bitmap font's pictures, the node's colour multiplies the style's colours.

#include <functional>

#include "engine/render/FontTable.h"
#include "engine/render/Label.h"

namespace eng {

class LabelBMFont : public Label {
public:
    /// Told when a label takes its face from a font file (on creation, and when the file changes), with the face's
    /// name; it may set another font name or size. One for all labels; empty by default.
    using FaceHandler = std::function<void(LabelBMFont& label, const std::string& fontName)>;
    static void setFaceHandler(FaceHandler handler);

    static Ref<LabelBMFont> create();
    /// A width of 0 does not wrap.
    static Ref<LabelBMFont> create(std::string_view text, std::string_view fntFile, float width = 0,
                                   TextAlignment alignment = TextAlignment::Left);

    bool init() override;
    virtual bool initWithString(std::string_view text, std::string_view fntFile, float width = 0,
                                TextAlignment alignment = TextAlignment::Left);

    const std::string& getFntFile() const { return m_fntFile; }
    void setFntFile(std::string_view fntFile);
    TextAlignment getAlignment() const { return getTextRequest().hAlignment; }
    void setAlignment(TextAlignment alignment);

    /// The face that stands in for the bitmap font.
    const std::string& getFontName() const { return getTextRequest().fontName; }
    void setFontName(std::string_view fontName);
    float getFontSize() const { return getTextRequest().fontSize; }
    void setFontSize(float fontSize);

protected:
    LabelBMFont() = default;
    void applyColor(TextRequest& request) const override;

private:
    /// Takes face, size and colours from the file's style and tells the face handler.
    void takeStyle(std::string_view fntFile);

    std::string m_fntFile;
    BitmapFontStyle m_style;
};

}  // namespace eng
