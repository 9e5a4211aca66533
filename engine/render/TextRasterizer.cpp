#include "engine/render/TextRasterizer.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/FontTable.h"

namespace eng {

namespace {

constexpr size_t kMaxTextBytes = 1 << 16;  // far beyond any label; bounds the work that outside text can cause
constexpr float kMaxBoxSide = 1 << 20;     // keeps box widths within Pango's integer units
constexpr double kMaxStroke = 64, kMaxShadowOffset = 256, kMaxBlur = 64;

struct GObjectUnref {
    void operator()(void* object) const {
        if (object) g_object_unref(object);
    }
};
using LayoutPtr = std::unique_ptr<PangoLayout, GObjectUnref>;

struct SurfaceDestroy {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDestroy {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDestroy>;
using CairoPtr = std::unique_ptr<cairo_t, ContextDestroy>;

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

float openSide(float side) { return std::isfinite(side) && side > 0 ? std::min(side, kMaxBoxSide) : 0; }
float fontSizeOf(const TextRequest& r) {
    return std::isfinite(r.fontSize) ? std::clamp(r.fontSize, 1.0f, TextRasterizer::kMaxFontSize) : 12;
}
double clampedOr0(float value, double limit) {
    return std::isfinite(value) ? std::clamp<double>(value, -limit, limit) : 0;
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

/// A laid-out text, placed in content space (pixels, origin top left, y down).
struct Placed {
    LayoutPtr layout;
    Size content;
    double originX = 0, originY = 0;  // the layout's top-left corner
    double inkX0 = 0, inkY0 = 0, inkX1 = 0, inkY1 = 0;
    bool hasInk = false;
    float boxWidth = 0, boxHeight = 0;
};

Placed place(const TextRequest& r) {
    Fonts& f = fonts();
    const std::string text = cleanText(r.text);
    Placed placed;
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
    placed.boxWidth = openSide(r.box.width);
    placed.boxHeight = openSide(r.box.height);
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

void setSource(cairo_t* cr, Color4B c) {
    cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0);
}

void tracePath(cairo_t* cr, const Placed& placed) {
    cairo_new_path(cr);
    cairo_move_to(cr, placed.originX, placed.originY);
    pango_cairo_layout_path(cr, placed.layout.get());
}

/// A box blur of one row or column of premultiplied pixels; outside counts as transparent.
void blurLine(uint8_t* first, int count, int step, int radius, std::vector<uint8_t>& copy) {
    copy.resize(static_cast<size_t>(count) * 4);
    for (int i = 0; i < count; ++i)
        std::copy_n(first + static_cast<ptrdiff_t>(i) * step, 4, &copy[i * 4]);
    const int window = 2 * radius + 1;
    for (int c = 0; c < 4; ++c) {
        int sum = 0;
        for (int i = 0; i < radius && i < count; ++i)
            sum += copy[i * 4 + c];
        for (int i = 0; i < count; ++i) {
            if (i + radius < count) sum += copy[(i + radius) * 4 + c];
            if (i - radius - 1 >= 0) sum -= copy[(i - radius - 1) * 4 + c];
            first[static_cast<ptrdiff_t>(i) * step + c] = static_cast<uint8_t>(sum / window);
        }
    }
}

/// Two box passes each way come close to a Gaussian.
void blur(cairo_surface_t* surface, int radius) {
    if (radius <= 0) return;
    cairo_surface_flush(surface);
    uint8_t* data = cairo_image_surface_get_data(surface);
    const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    std::vector<uint8_t> copy;
    for (int pass = 0; pass < 2; ++pass) {
        for (int y = 0; y < h; ++y)
            blurLine(data + static_cast<ptrdiff_t>(y) * stride, w, 4, radius, copy);
        for (int x = 0; x < w; ++x)
            blurLine(data + static_cast<ptrdiff_t>(x) * 4, h, stride, radius, copy);
    }
    cairo_surface_mark_dirty(surface);
}

/// Cairo's premultiplied native-endian ARGB to straight RGBA, rows top first.
std::vector<uint8_t> straightRgba(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    const uint8_t* data = cairo_image_surface_get_data(surface);
    const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    std::vector<uint8_t> out(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        uint8_t* dst = &out[static_cast<size_t>(y) * w * 4];
        for (int x = 0; x < w; ++x, dst += 4) {
            const uint32_t p = row[x];
            const uint32_t a = p >> 24;
            if (a == 0) continue;
            const auto unmultiply = [a](uint32_t c) {
                return static_cast<uint8_t>(std::min(255u, (c * 255 + a / 2) / a));
            };
            dst[0] = unmultiply((p >> 16) & 255);
            dst[1] = unmultiply((p >> 8) & 255);
            dst[2] = unmultiply(p & 255);
            dst[3] = static_cast<uint8_t>(a);
        }
    }
    return out;
}

}  // namespace

Size TextRasterizer::measure(const TextRequest& request) {
    const float w = openSide(request.box.width), h = openSide(request.box.height);
    if (w > 0 && h > 0) return {w, h};
    return place(request).content;
}

RenderedText TextRasterizer::render(const TextRequest& r) {
    const Placed placed = place(r);
    RenderedText out;
    out.contentSize = placed.content;
    if (!placed.hasInk) return out;

    const double stroke = r.stroke && r.strokeColor.a > 0 ? std::max(0.0, clampedOr0(r.strokeWidth, kMaxStroke)) : 0;
    const bool shadow = r.shadow && r.shadowColor.a > 0;
    const double shadowX = shadow ? clampedOr0(r.shadowOffset.x, kMaxShadowOffset) : 0;
    const double shadowY = shadow ? -clampedOr0(r.shadowOffset.y, kMaxShadowOffset) : 0;  // y up to y down
    const int blurRadius =
        shadow ? static_cast<int>(std::lround(std::max(0.0, clampedOr0(r.shadowBlur, kMaxBlur)))) : 0;

    // The content box; an open side grows to the glyphs' ink. Then room for the outline, antialiasing and shadow.
    double x0 = 0, y0 = 0, x1 = placed.content.width, y1 = placed.content.height;
    if (placed.boxWidth <= 0) x0 = std::min(x0, placed.inkX0), x1 = std::max(x1, placed.inkX1);
    if (placed.boxHeight <= 0) y0 = std::min(y0, placed.inkY0), y1 = std::max(y1, placed.inkY1);
    const double margin = stroke + 1;
    x0 -= margin, y0 -= margin, x1 += margin, y1 += margin;
    if (shadow) {
        x0 = std::min(x0, x0 + shadowX - blurRadius), x1 = std::max(x1, x1 + shadowX + blurRadius);
        y0 = std::min(y0, y0 + shadowY - blurRadius), y1 = std::max(y1, y1 + shadowY + blurRadius);
    }
    const int left = static_cast<int>(std::floor(x0)), top = static_cast<int>(std::floor(y0));
    const int width = std::min(static_cast<int>(std::ceil(x1)) - left, kMaxTextureSide);
    const int height = std::min(static_cast<int>(std::ceil(y1)) - top, kMaxTextureSide);
    if (width <= 0 || height <= 0) return out;

    SurfacePtr surface{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)};
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        log("text picture of {} x {} could not be made", width, height);
        return out;
    }
    CairoPtr cr{cairo_create(surface.get())};

    if (shadow) {
        // Drawn opaque, blurred, then laid under the text at the shadow's own opacity.
        SurfacePtr shade{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)};
        CairoPtr sc{cairo_create(shade.get())};
        cairo_translate(sc.get(), -left + shadowX, -top + shadowY);
        tracePath(sc.get(), placed);
        setSource(sc.get(), {r.shadowColor.r, r.shadowColor.g, r.shadowColor.b, 255});
        if (stroke > 0) {
            cairo_set_line_width(sc.get(), 2 * stroke);
            cairo_set_line_join(sc.get(), CAIRO_LINE_JOIN_ROUND);
            cairo_stroke_preserve(sc.get());
        }
        cairo_fill(sc.get());
        sc.reset();
        blur(shade.get(), blurRadius);
        cairo_set_source_surface(cr.get(), shade.get(), 0, 0);
        cairo_paint_with_alpha(cr.get(), r.shadowColor.a / 255.0);
    }

    cairo_translate(cr.get(), -left, -top);
    if (stroke > 0) {
        // Twice the width, since the fill covers the inner half.
        tracePath(cr.get(), placed);
        setSource(cr.get(), r.strokeColor);
        cairo_set_line_width(cr.get(), 2 * stroke);
        cairo_set_line_join(cr.get(), CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr.get());
    }
    cairo_new_path(cr.get());
    cairo_move_to(cr.get(), placed.originX, placed.originY);
    setSource(cr.get(), r.fill);
    pango_cairo_show_layout(cr.get(), placed.layout.get());
    cr.reset();

    out.texture = Texture::create(width, height, straightRgba(surface.get()));
    out.contentOrigin = {static_cast<float>(-left), static_cast<float>(-top)};
    return out;
}

}  // namespace eng
