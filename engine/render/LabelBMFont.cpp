/*
 * Fills a label's text request from the style of a bitmap-font file. Creation and setFntFile()
 * both go through takeStyle(), which also lets the one shared face handler adjust the label; the
 * other setters change the request alone.
 */
#include "engine/render/LabelBMFont.h"

namespace eng {

namespace {
LabelBMFont::FaceHandler& faceHandler() {
    static LabelBMFont::FaceHandler handler;
    return handler;
}

// Multiplies with 255 as one, rounding to nearest: 255 by 128 gives 128. Tinting with white
// therefore changes nothing.
uint8_t times(uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); }
Color4B tinted(Color4B c, const Color3B& tint) {
    return {times(c.r, tint.r), times(c.g, tint.g), times(c.b, tint.b), c.a};
}
}  // namespace

void LabelBMFont::setFaceHandler(FaceHandler handler) { faceHandler() = std::move(handler); }

Ref<LabelBMFont> LabelBMFont::create() {
    Ref<LabelBMFont> label{new LabelBMFont};
    return label->init() ? label : nullptr;
}

Ref<LabelBMFont> LabelBMFont::create(std::string_view text, std::string_view fntFile, float width,
                                     TextAlignment alignment) {
    Ref<LabelBMFont> label{new LabelBMFont};
    return label->initWithString(text, fntFile, width, alignment) ? label : nullptr;
}

bool LabelBMFont::init() { return initWithString("", ""); }

bool LabelBMFont::initWithString(std::string_view text, std::string_view fntFile, float width,
                                 TextAlignment alignment) {
    TextRequest& r = request();
    r.text = std::string(text);
    r.box = {width, 0};
    r.hAlignment = alignment;
    // Comes last because it measures the text, which needs the string, width and alignment.
    takeStyle(fntFile);
    return true;
}

void LabelBMFont::takeStyle(std::string_view fntFile) {
    m_fntFile = std::string(fntFile);
    m_style = FontTable::bitmapFont(fntFile);
    TextRequest& r = request();
    r.fontName = m_style.fontName;
    r.fontSize = m_style.fontSize;
    r.stroke = m_style.strokeWidth > 0;
    r.strokeWidth = m_style.strokeWidth;
    // Reads m_style, so the style must already be replaced.
    applyColor(r);
    layoutChanged();
    // Runs once the label is complete and measured, so a handler that sets another font name or
    // size simply causes a second measurement. A label without a file is not reported.
    if (!m_fntFile.empty() && faceHandler()) faceHandler()(*this, m_style.fontName);
}

void LabelBMFont::applyColor(TextRequest& r) const {
    r.fill = tinted(m_style.fill, m_color);
    r.strokeColor = tinted(m_style.strokeColor, m_color);
}

void LabelBMFont::setFntFile(std::string_view fntFile) {
    // Naming the same file again keeps a font name or size set since; another file overwrites
    // both.
    if (fntFile == m_fntFile) return;
    takeStyle(fntFile);
}

void LabelBMFont::setAlignment(TextAlignment alignment) {
    if (alignment == request().hAlignment) return;
    request().hAlignment = alignment;
    layoutChanged();
}

void LabelBMFont::setFontName(std::string_view fontName) {
    if (fontName == request().fontName) return;
    request().fontName = std::string(fontName);
    layoutChanged();
}

void LabelBMFont::setFontSize(float fontSize) {
    if (fontSize == request().fontSize) return;
    request().fontSize = fontSize;
    layoutChanged();
}

}  // namespace eng
