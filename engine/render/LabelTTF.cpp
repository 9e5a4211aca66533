/*
 * Fills a label's text request from an explicit font name, size, box and alignments. Setters that
 * can move or resize the text measure it again at once and ignore equal values. Stroke and shadow
 * calls only mark the picture stale, so the content size stays as it was.
 */
#include "engine/render/LabelTTF.h"

#include <algorithm>
#include <cmath>

namespace eng {

Ref<LabelTTF> LabelTTF::create() {
    Ref<LabelTTF> label{new LabelTTF};
    return label->init() ? label : nullptr;
}

Ref<LabelTTF> LabelTTF::create(std::string_view text, std::string_view fontName, float fontSize) {
    Ref<LabelTTF> label{new LabelTTF};
    return label->initWithString(text, fontName, fontSize) ? label : nullptr;
}

Ref<LabelTTF> LabelTTF::create(std::string_view text, std::string_view fontName, float fontSize, const Size& dimensions,
                               TextAlignment hAlignment, VerticalTextAlignment vAlignment) {
    Ref<LabelTTF> label{new LabelTTF};
    return label->initWithString(text, fontName, fontSize, dimensions, hAlignment, vAlignment) ? label : nullptr;
}

// faceFor() maps this name to Liberation Sans at 400.
bool LabelTTF::init() { return initWithString("", "Helvetica", 12); }

bool LabelTTF::initWithString(std::string_view text, std::string_view fontName, float fontSize, const Size& dimensions,
                              TextAlignment hAlignment, VerticalTextAlignment vAlignment) {
    TextRequest& r = request();
    r.text = std::string(text);
    r.fontName = std::string(fontName);
    r.fontSize = fontSize;
    r.box = dimensions;
    r.hAlignment = hAlignment;
    r.vAlignment = vAlignment;
    // Gives the request its fill before the first draw; setColor() would not do so for a colour
    // equal to the current one.
    applyColor(r);
    layoutChanged();
    return true;
}

// The fill stays opaque because the quad carries the node's opacity, which would otherwise count
// twice. Stroke and shadow keep their own colours when the node's colour changes.
void LabelTTF::applyColor(TextRequest& r) const { r.fill = {m_color.r, m_color.g, m_color.b, 255}; }

void LabelTTF::setFontName(std::string_view fontName) {
    if (fontName == request().fontName) return;
    request().fontName = std::string(fontName);
    layoutChanged();
}

void LabelTTF::setFontSize(float fontSize) {
    if (fontSize == request().fontSize) return;
    request().fontSize = fontSize;
    layoutChanged();
}

void LabelTTF::setDimensions(const Size& dimensions) {
    if (dimensions == request().box) return;
    request().box = dimensions;
    layoutChanged();
}

void LabelTTF::setHorizontalAlignment(TextAlignment alignment) {
    if (alignment == request().hAlignment) return;
    request().hAlignment = alignment;
    layoutChanged();
}

void LabelTTF::setVerticalAlignment(VerticalTextAlignment alignment) {
    if (alignment == request().vAlignment) return;
    request().vAlignment = alignment;
    layoutChanged();
}

void LabelTTF::enableStroke(const Color3B& color, float width) {
    TextRequest& r = request();
    r.stroke = true;
    r.strokeColor = {color.r, color.g, color.b, 255};
    r.strokeWidth = width;
    lookChanged();
}

void LabelTTF::disableStroke() {
    // Colour and width stay in the request, but enableStroke() replaces both.
    request().stroke = false;
    lookChanged();
}

void LabelTTF::enableShadow(const Vec2& offset, float opacity, float blur) {
    TextRequest& r = request();
    r.shadow = true;
    // std::clamp passes NaN through, and rounding that to an integer has no defined result. NaN
    // and infinities therefore give a fully transparent shadow, while finite values are limited:
    // 1.5 becomes 1.
    const float alpha = std::isfinite(opacity) ? std::clamp(opacity, 0.0f, 1.0f) : 0;
    // Rounds halves away from zero: opacity 0.5 is 127.5, stored as 128.
    r.shadowColor = {0, 0, 0, static_cast<uint8_t>(std::lround(alpha * 255))};
    r.shadowOffset = offset;
    r.shadowBlur = blur;
    lookChanged();
}

void LabelTTF::disableShadow() {
    request().shadow = false;
    lookChanged();
}

}  // namespace eng
