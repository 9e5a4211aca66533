/*
 * Measures texts and draws them into straight-alpha textures. Both jobs follow the same box rule
 * and layout, so a measured size equals the rendered one. Rendering lays the text out, sizes a
 * canvas around it, paints shadow, outline and fill in that order, and converts the result.
 * Coordinates stay in content space, y down, until a translation by the canvas's left and top
 * edges turns them into pixels.
 */
#include "engine/render/TextRasterizer.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/render/TextLayout.h"

namespace eng {

namespace {

constexpr double kMaxStroke = 64, kMaxShadowOffset = 256, kMaxBlur = 64;

// NaN and infinity become 0 rather than a limit, while 300 with a limit of 256 becomes 256.
double clampedOr0(float value, double limit) {
    return std::isfinite(value) ? std::clamp<double>(value, -limit, limit) : 0;
}

struct SurfaceDestroy {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDestroy {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDestroy>;
using CairoPtr = std::unique_ptr<cairo_t, ContextDestroy>;

void setSource(cairo_t* cr, Color4B c) {
    cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0);
}

void tracePath(cairo_t* cr, const PlacedText& placed) {
    cairo_new_path(cr);
    cairo_move_to(cr, placed.originX, placed.originY);
    pango_cairo_layout_path(cr, placed.layout.get());
}

/// A box blur of one row or column of premultiplied pixels; outside counts as transparent.
void blurLine(uint8_t* first, int count, int step, int radius, std::vector<uint8_t>& copy) {
    // The results overwrite the line in place, so the window has to read from a copy; otherwise it
    // would sum pixels already blurred.
    copy.resize(static_cast<size_t>(count) * 4);
    for (int i = 0; i < count; ++i)
        std::copy_n(first + static_cast<ptrdiff_t>(i) * step, 4, &copy[i * 4]);
    const int window = 2 * radius + 1;
    for (int c = 0; c < 4; ++c) {
        int sum = 0;
        // Primes the sum with the pixels right of the start; the loop then adds the one entering
        // the window and drops the one leaving. With radius 1, the values 0, 90, 0 become 30, 30,
        // 30.
        for (int i = 0; i < radius && i < count; ++i)
            sum += copy[i * 4 + c];
        for (int i = 0; i < count; ++i) {
            if (i + radius < count) sum += copy[(i + radius) * 4 + c];
            if (i - radius - 1 >= 0) sum -= copy[(i - radius - 1) * 4 + c];
            // Dividing by the full window even near the ends is what makes outside pixels count as
            // transparent.
            first[static_cast<ptrdiff_t>(i) * step + c] = static_cast<uint8_t>(sum / window);
        }
    }
}

/// Two box passes each way come close to a Gaussian.
void blur(cairo_surface_t* surface, int radius) {
    if (radius <= 0) return;
    // Cairo must finish pending drawing before its pixels are touched directly, and be told
    // afterwards that they changed.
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
    // Starts zeroed, so fully transparent pixels can be skipped below, which also avoids dividing
    // by a zero alpha.
    std::vector<uint8_t> out(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        uint8_t* dst = &out[static_cast<size_t>(y) * w * 4];
        for (int x = 0; x < w; ++x, dst += 4) {
            const uint32_t p = row[x];
            const uint32_t a = p >> 24;
            if (a == 0) continue;
            const auto unmultiply = [a](uint32_t c) {
                // Rounds to nearest: a stored 64 under alpha 128 gives (16320 + 64) / 128 = 128.
                // The cap holds a channel larger than its alpha within a byte.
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
    ENG_MAIN_THREAD_ONLY();
    const float w = openBoxSide(request.box.width), h = openBoxSide(request.box.height);
    // A box with both sides fixed decides the size alone, so no layout is made.
    if (w > 0 && h > 0) return {w, h};
    return placeText(request).content;
}

RenderedText TextRasterizer::render(const TextRequest& r) {
    ENG_MAIN_THREAD_ONLY();
    const PlacedText placed = placeText(r);
    RenderedText out;
    // Set before the early returns, so a text without a picture still reports the space it takes.
    out.contentSize = placed.content;
    if (!placed.hasInk) return out;

    // A negative width or an invisible colour counts as no outline and adds no margin.
    const double stroke = r.stroke && r.strokeColor.a > 0 ? std::max(0.0, clampedOr0(r.strokeWidth, kMaxStroke)) : 0;
    const bool shadow = r.shadow && r.shadowColor.a > 0;
    const double shadowX = shadow ? clampedOr0(r.shadowOffset.x, kMaxShadowOffset) : 0;
    const double shadowY = shadow ? -clampedOr0(r.shadowOffset.y, kMaxShadowOffset) : 0;  // y up to y down
    const int blurRadius =
        shadow ? static_cast<int>(std::lround(std::max(0.0, clampedOr0(r.shadowBlur, kMaxBlur)))) : 0;

    // The content box; an open side grows to the glyphs' ink. Then room for the outline, antialiasing and shadow.
    double x0 = 0, y0 = 0, x1 = placed.content.width, y1 = placed.content.height;
    // Only open sides grow; ink that overhangs a fixed side by more than the margins is cut off.
    if (placed.boxWidth <= 0) x0 = std::min(x0, placed.inkX0), x1 = std::max(x1, placed.inkX1);
    if (placed.boxHeight <= 0) y0 = std::min(y0, placed.inkY0), y1 = std::max(y1, placed.inkY1);
    const double margin = stroke + 1;
    x0 -= margin, y0 -= margin, x1 += margin, y1 += margin;
    if (shadow) {
        // Spans both the text and its shifted shadow. Edges -1 and 50 with offset 5 and blur 2
        // become -1 and 57.
        x0 = std::min(x0, x0 + shadowX - blurRadius), x1 = std::max(x1, x1 + shadowX + blurRadius);
        y0 = std::min(y0, y0 + shadowY - blurRadius), y1 = std::max(y1, y1 + shadowY + blurRadius);
    }
    // Rounds outward to whole pixels. The size limit cuts at the right and bottom, since left and
    // top stay put.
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
        // The offset goes into this translation, so the shade matches the canvas pixel for pixel
        // and is laid down at 0, 0.
        cairo_translate(sc.get(), -left + shadowX, -top + shadowY);
        tracePath(sc.get(), placed);
        setSource(sc.get(), {r.shadowColor.r, r.shadowColor.g, r.shadowColor.b, 255});
        if (stroke > 0) {
            cairo_set_line_width(sc.get(), 2 * stroke);
            cairo_set_line_join(sc.get(), CAIRO_LINE_JOIN_ROUND);
            // Keeps the path for the fill that follows. Both are opaque, so their overlap does not
            // show.
            cairo_stroke_preserve(sc.get());
        }
        cairo_fill(sc.get());
        sc.reset();
        blur(shade.get(), blurRadius);
        cairo_set_source_surface(cr.get(), shade.get(), 0, 0);
        // Has to come before the canvas is translated, or the shade would be displaced a second
        // time.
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
    // Shows glyphs instead of filling their path, so colour emoji keep their own colours.
    pango_cairo_show_layout(cr.get(), placed.layout.get());
    cr.reset();

    out.texture = Texture::create(width, height, straightRgba(surface.get()));
    // An outline of 2 without shadow or overhang has margin 3, so left is -3 and the content
    // starts at pixel 3.
    out.contentOrigin = {static_cast<float>(-left), static_cast<float>(-top)};
    return out;
}

}  // namespace eng
