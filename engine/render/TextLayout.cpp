#include "engine/render/TextLayout.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/render/FontTable.h"
#include "engine/render/TextRasterizer.h"

namespace eng {

float openBoxSide(float side) {
    constexpr float kMaxBoxSide = 1 << 20;  // keeps box widths within Pango's integer units
    return std::isfinite(side) && side > 0 ? std::min(side, kMaxBoxSide) : 0;
}

namespace {

constexpr size_t kMaxTextBytes = 1 << 16;  // far beyond any label; bounds the work that outside text can cause

PangoContext* makeContext(PangoFontMap* map, PangoDirection direction) {
    PangoContext* context = pango_font_map_create_context(map);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    // Unhinted metrics keep a text's size independent of where it is drawn.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context, FALSE);
    pango_context_set_base_dir(context, direction);
    return context;
}

std::string lowered(std::string text) {
    for (char& c : text)
        c = static_cast<char>(g_ascii_tolower(c));
    return text;
}

/// The font machinery, made on first use. One context per paragraph direction.
class Fonts {
public:
    Fonts()
        : m_map(pango_cairo_font_map_new()),
          m_ltr(makeContext(m_map, PANGO_DIRECTION_LTR)),
          m_rtl(makeContext(m_map, PANGO_DIRECTION_RTL)) {
        PangoFontFamily** families = nullptr;
        int count = 0;
        pango_font_map_list_families(m_map, &families, &count);
        for (int i = 0; i < count; ++i)
            m_installed.insert(lowered(pango_font_family_get_name(families[i])));
        g_free(families);
    }
    ~Fonts() {
        g_object_unref(m_rtl);
        g_object_unref(m_ltr);
        g_object_unref(m_map);
    }
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    PangoContext* context(PangoDirection direction) const { return direction == PANGO_DIRECTION_RTL ? m_rtl : m_ltr; }

    /// The family itself when installed; else the default, reported once a name.
    std::string family(const FontFace& face, const std::string& askedFor) {
        if (m_installed.count(lowered(face.family))) return face.family;
        if (m_reported.insert(askedFor).second)
            log("font \"{}\" is not installed; {} stands in", askedFor, FontTable::kDefaultFamily);
        return FontTable::kDefaultFamily;
    }

private:
    PangoFontMap* m_map;
    PangoContext* m_ltr;
    PangoContext* m_rtl;
    std::set<std::string> m_installed;  // lower case
    std::set<std::string> m_reported;
};

Fonts& fonts() {
    static Fonts instance;
    return instance;
}

/// Valid UTF-8 without NUL, at most kMaxTextBytes long.
std::string cleanText(const std::string& text) {
    std::string out = text;
    std::erase(out, '\0');
    if (!g_utf8_validate(out.data(), static_cast<gssize>(out.size()), nullptr)) {
        gchar* valid = g_utf8_make_valid(out.data(), static_cast<gssize>(out.size()));
        out = valid;
        g_free(valid);
    }
    if (out.size() > kMaxTextBytes) {
        const char* cut = g_utf8_find_prev_char(out.data(), out.data() + kMaxTextBytes + 1);
        out.resize(cut ? static_cast<size_t>(cut - out.data()) : 0);
    }
    return out;
}

bool isRightToLeftScript(gunichar c) {
    return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF) ||
           (c >= 0x10800 && c <= 0x10FFF) || (c >= 0x1E800 && c <= 0x1EFFF);
}

/// The paragraph direction: that of the first letter.
PangoDirection baseDirection(const std::string& text) {
    for (const char* p = text.c_str(); *p; p = g_utf8_next_char(p)) {
        const gunichar c = g_utf8_get_char(p);
        if (!g_unichar_isalpha(c)) continue;
        return isRightToLeftScript(c) ? PANGO_DIRECTION_RTL : PANGO_DIRECTION_LTR;
    }
    return PANGO_DIRECTION_LTR;
}

float fontSizeOf(const TextRequest& r) {
    return std::isfinite(r.fontSize) ? std::clamp(r.fontSize, 1.0f, TextRasterizer::kMaxFontSize) : 12;
}

PangoAlignment pangoAlignment(TextAlignment a) {
    switch (a) {
        case TextAlignment::Center:
            return PANGO_ALIGN_CENTER;
        case TextAlignment::Right:
            return PANGO_ALIGN_RIGHT;
        default:
            return PANGO_ALIGN_LEFT;
    }
}

}  // namespace

PlacedText placeText(const TextRequest& r) {
    ENG_MAIN_THREAD_ONLY();
    Fonts& f = fonts();
    const std::string text = cleanText(r.text);
    PlacedText placed;
    placed.layout.reset(pango_layout_new(f.context(baseDirection(text))));
    PangoLayout* layout = placed.layout.get();

    const FontFace face = FontTable::faceFor(r.fontName);
    // Letters that the face lacks come from the fallback families, then from the system's.
    const std::string families = f.family(face, r.fontName) + "," + FontTable::kFallbackFamilies;
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, families.c_str());
    pango_font_description_set_weight(description, static_cast<PangoWeight>(face.weight));
    pango_font_description_set_absolute_size(description, fontSizeOf(r) * PANGO_SCALE);
    pango_layout_set_font_description(layout, description);
    pango_font_description_free(description);

    // The alignment is physical (a left-aligned label stays left for Arabic text too); the paragraph's direction
    // still follows its first letter, so mixed text reads in the right order.
    pango_layout_set_auto_dir(layout, FALSE);
    pango_layout_set_alignment(layout, pangoAlignment(r.hAlignment));
    placed.boxWidth = openBoxSide(r.box.width);
    placed.boxHeight = openBoxSide(r.box.height);
    if (placed.boxWidth > 0) {
        pango_layout_set_width(layout, static_cast<int>(placed.boxWidth * PANGO_SCALE));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);  // words first; a word longer than the box breaks
    }
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));

    PangoRectangle ink, logical;
    pango_layout_get_extents(layout, &ink, &logical);
    const auto px = [](int units) { return static_cast<double>(units) / PANGO_SCALE; };
    const double textHeight = px(logical.height);
    placed.content = {placed.boxWidth > 0 ? placed.boxWidth : static_cast<float>(std::ceil(px(logical.width))),
                      placed.boxHeight > 0 ? placed.boxHeight : static_cast<float>(std::ceil(textHeight))};
    placed.originX = placed.boxWidth > 0 ? 0 : -px(logical.x);
    placed.originY = -px(logical.y);
    // A text taller than its box overflows on the side away from its alignment.
    if (placed.boxHeight > 0) {
        const double slack = placed.boxHeight - textHeight;
        if (r.vAlignment == VerticalTextAlignment::Center) placed.originY += slack / 2;
        if (r.vAlignment == VerticalTextAlignment::Bottom) placed.originY += slack;
    }
    placed.hasInk = ink.width > 0 && ink.height > 0;
    placed.inkX0 = placed.originX + px(ink.x);
    placed.inkY0 = placed.originY + px(ink.y);
    placed.inkX1 = placed.inkX0 + px(ink.width);
    placed.inkY1 = placed.inkY0 + px(ink.height);
    return placed;
}

}  // namespace eng
