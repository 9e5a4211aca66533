/*
 * Renders text to pictures and inspects the pixels, because shaping, reading order, wrapping,
 * alignment and effects show up only there. The helpers reduce a picture to the bounds of its ink
 * and the ink in each column, measured from the content's corner so that margins for outlines and
 * shadows don't shift the numbers. Limits are mostly ranges, not exact values, so small
 * differences between faces don't matter. The last tests cover how font names map to faces, and
 * how the text cache shares pictures and drops them to stay within its byte limit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/FontTable.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextRasterizer.h"

using namespace eng;

// Fontconfig loses a few bytes while it parses its own configuration, whoever calls it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace {

/// Where the picture holds ink (alpha above half), in content space: pixels from the content's top left.
struct Ink {
    // The bounds start inside out, which is how empty() knows that no pixel has widened them.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    std::vector<int> columns;  // inked pixels per picture column
    bool empty() const { return x1 < x0; }
    float midX() const { return (x0 + x1) / 2; }
    float midY() const { return (y0 + y1) / 2; }
};

Ink inkOf(const RenderedText& rendered) {
    Ink ink;
    const Texture* t = rendered.texture.get();
    // Text without a picture gives empty ink with no columns, which the helpers below accept.
    if (!t) return ink;
    ink.columns.assign(t->pixelWidth(), 0);
    for (int y = 0; y < t->pixelHeight(); ++y)
        for (int x = 0; x < t->pixelWidth(); ++x) {
            // Pixels are four bytes each, row by row, with alpha last. In a picture 10 wide, the
            // alpha of x 2, y 1 is at (10 + 2) * 4 + 3 = 51.
            if (t->pixels()[(static_cast<size_t>(y) * t->pixelWidth() + x) * 4 + 3] < 128) continue;
            ++ink.columns[x];
            // Subtracting the content's origin makes ink in the margin negative: with an origin of
            // 4, picture column 1 becomes -3.
            const float cx = x - rendered.contentOrigin.x, cy = y - rendered.contentOrigin.y;
            // A pixel covers a whole unit, so its far edge is one beyond its index.
            ink.x0 = std::min(ink.x0, cx), ink.x1 = std::max(ink.x1, cx + 1);
            ink.y0 = std::min(ink.y0, cy), ink.y1 = std::max(ink.y1, cy + 1);
        }
    return ink;
}

/// Empty picture columns between the first and the last inked one.
int gapsIn(const Ink& ink) {
    int first = -1, last = -1, gaps = 0;
    for (int x = 0; x < static_cast<int>(ink.columns.size()); ++x)
        if (ink.columns[x]) last = x, first = first < 0 ? x : first;
    // Columns holding 0, 3, 0, 0, 2, 0 have first 1 and last 4, so the gaps are 2 and the blank
    // margins don't count. Without ink, first stays -1 and the loop doesn't run.
    for (int x = first; first >= 0 && x <= last; ++x)
        gaps += ink.columns[x] == 0;
    return gaps;
}

/// The picture column with the most ink, as a fraction of the inked width.
float tallestColumnAt(const Ink& ink) {
    int best = 0, first = -1, last = -1;
    for (int x = 0; x < static_cast<int>(ink.columns.size()); ++x) {
        if (!ink.columns[x]) continue;
        last = x, first = first < 0 ? x : first;
        // Column 0 may be a blank margin, but any inked column beats it. On a tie the leftmost
        // stays.
        if (ink.columns[x] > ink.columns[best]) best = x;
    }
    // With ink from column 2 to 42 and the peak at 38 the result is 36 / 40 = 0.9. A single inked
    // column has no width to divide by and gives 0.
    return last > first ? static_cast<float>(best - first) / static_cast<float>(last - first) : 0;
}

// Everything not passed in keeps its default, so each test sets just the fields it is about.
TextRequest request(std::string text, float size = 40, std::string font = "Grobold.ttf") {
    TextRequest r;
    r.text = std::move(text);
    r.fontName = std::move(font);
    r.fontSize = size;
    return r;
}

}  // namespace

TEST(TextRasterizer, ArabicAndLatinShareOneLabelShapedAndInReadingOrder) {
    const RenderedText mixed = TextRasterizer::render(request("Score مرحبا بالعالم 120"));
    ASSERT_TRUE(mixed.texture);
    // The 23 characters may take 320 to 800 units, about 14 to 35 each at size 40. Far less would
    // mean lost text, and far more would mean badly spaced text.
    EXPECT_GT(mixed.contentSize.width, 8 * 40);
    EXPECT_LT(mixed.contentSize.width, 20 * 40);
    EXPECT_GE(mixed.contentSize.height, 40);
    EXPECT_LT(mixed.contentSize.height, 4 * 40);
    EXPECT_FALSE(inkOf(mixed).empty());

    // Joined letters run on without a break; a non-joiner between them forces the wider isolated forms.
    const Ink joined = inkOf(TextRasterizer::render(request("بببب")));
    const Ink isolated = inkOf(TextRasterizer::render(request("ب\u200cب\u200cب\u200cب")));
    // This works on columns: joined letters share a baseline stroke, so no column between the
    // first and the last is blank.
    EXPECT_EQ(gapsIn(joined), 0);
    EXPECT_GT(gapsIn(isolated), 0);
    EXPECT_LT(joined.x1 - joined.x0, isolated.x1 - isolated.x0);

    // The tall first letter stands at the right end in Arabic and at the left end in Latin.
    EXPECT_GT(tallestColumnAt(inkOf(TextRasterizer::render(request("ا ببببب")))), 0.8f);
    EXPECT_LT(tallestColumnAt(inkOf(TextRasterizer::render(request("l mmmmm")))), 0.2f);
}

TEST(TextRasterizer, EmojiKeepTheirColoursAndDigitsStayInTheFace) {
    TextRequest r = request("Go 😀", 48);
    // The text is white, so a yellow pixel can come only from the emoji's own colours.
    r.fill = {255, 255, 255, 255};
    const RenderedText rendered = TextRasterizer::render(r);
    ASSERT_TRUE(rendered.texture);
    const auto& px = rendered.texture->pixels();
    bool yellow = false;
    for (size_t i = 0; i + 3 < px.size() && !yellow; i += 4)
        yellow = px[i + 3] > 200 && px[i] > 200 && px[i + 1] > 120 && px[i + 2] < 90;
    EXPECT_TRUE(yellow);
    // The emoji face has digits too (for keycaps); taken from it, "360" spreads to several times its width.
    EXPECT_LT(TextRasterizer::measure(request("360", 40)).width, 2 * 40);
}

TEST(TextRasterizer, AMissingFontFallsBackToTheDefaultFace) {
    // The log is quiet only around the request for a font that doesn't exist, and is switched back
    // before anything else can go wrong.
    setLogQuiet(true);
    const RenderedText missing = TextRasterizer::render(request("Fallback", 30, "NoSuchFont.ttf"));
    setLogQuiet(false);
    const RenderedText standIn = TextRasterizer::render(request("Fallback", 30, FontTable::kDefaultFamily));
    ASSERT_TRUE(missing.texture);
    EXPECT_EQ(missing.contentSize, standIn.contentSize);
    // Equal sizes could be chance; equal pixels show that the same face was used.
    EXPECT_EQ(missing.texture->pixels(), standIn.texture->pixels());
}

TEST(TextRasterizer, WrapsByWordsWithinTheBoxWidth) {
    const float oneLine = TextRasterizer::measure(request("alpha", 30)).height;
    TextRequest words = request("alpha beta gamma delta epsilon zeta eta theta", 30);
    // A height of 0 leaves the height to the text, while the width is fixed and becomes the
    // content width even where the lines are shorter.
    words.box = {220, 0};
    const RenderedText wrapped = TextRasterizer::render(words);
    EXPECT_EQ(wrapped.contentSize.width, 220);
    EXPECT_GE(wrapped.contentSize.height, 3 * oneLine);
    // The content size alone would say 220 in any case, so the ink shows that the lines really
    // stay inside.
    const Ink ink = inkOf(wrapped);
    EXPECT_GE(ink.x0, 0);
    EXPECT_LE(ink.x1, 220);

    // A word longer than the box breaks instead of overflowing it.
    TextRequest word = request("Supercalifragilisticexpialidocious", 30);
    word.box = {120, 0};
    const RenderedText broken = TextRasterizer::render(word);
    EXPECT_GE(broken.contentSize.height, 2 * oneLine);
    EXPECT_LE(inkOf(broken).x1, 120);
}

TEST(TextRasterizer, AlignsWithinTheBox) {
    struct Case {
        const char* text;
        TextAlignment h;
        VerticalTextAlignment v;
        float midX, midY;  // expected ink centre in a 400 x 200 box, y down
    };
    const Case cases[] = {
        {"Hi", TextAlignment::Left, VerticalTextAlignment::Top, 20, 25},
        {"Hi", TextAlignment::Center, VerticalTextAlignment::Center, 200, 100},
        {"Hi", TextAlignment::Right, VerticalTextAlignment::Bottom, 380, 175},
        // Alignment is physical: left stays left for a right-to-left text.
        {"مرحبا", TextAlignment::Left, VerticalTextAlignment::Center, 50, 100},
        {"مرحبا", TextAlignment::Right, VerticalTextAlignment::Center, 350, 100},
    };
    for (const Case& c : cases) {
        TextRequest r = request(c.text, 30);
        r.box = {400, 200};
        r.hAlignment = c.h;
        r.vAlignment = c.v;
        const RenderedText rendered = TextRasterizer::render(r);
        const Ink ink = inkOf(rendered);
        // The trace names the text in each failure below, since all cases share the same checks.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(rendered.contentSize, (Size{400, 200}));
        // The expected centres mirror each other: 20 and 400 - 20 = 380 across, 25 and 200 - 25 =
        // 175 down. Neighbouring places are at least 75 apart, so a tolerance of 30 can't mistake
        // one for another.
        EXPECT_NEAR(ink.midX(), c.midX, 30);
        EXPECT_NEAR(ink.midY(), c.midY, 30);
    }
}

TEST(TextRasterizer, ALongTextInAFixedBoxIsClippedToTheBox) {
    std::string text;
    // 3600 characters, far more than two lines of 200 can hold, so a picture sized by the text
    // would be much too tall.
    for (int i = 0; i < 300; ++i)
        text += "lorem ipsum ";
    TextRequest r = request(text, 30);
    r.box = {200, 60};
    const RenderedText rendered = TextRasterizer::render(r);
    ASSERT_TRUE(rendered.texture);
    EXPECT_EQ(rendered.contentSize, (Size{200, 60}));
    // One pixel of antialiasing margin on each side, nothing more.
    EXPECT_LE(rendered.texture->pixelWidth(), 202);
    EXPECT_LE(rendered.texture->pixelHeight(), 62);
}

TEST(TextRasterizer, OutlineAndShadowReachBeyondTheContentOnly) {
    const RenderedText plain = TextRasterizer::render(request("Edge"));
    TextRequest outlined = request("Edge");
    outlined.stroke = true;
    outlined.strokeColor = {255, 0, 0, 255};
    outlined.strokeWidth = 4;
    outlined.shadow = true;
    outlined.shadowColor = {0, 0, 0, 255};
    // The offset's y axis points up, while the rows of the picture run down, so -6 moves the
    // shadow to higher rows.
    outlined.shadowOffset = {6, -6};  // right and down
    const RenderedText fancy = TextRasterizer::render(outlined);
    ASSERT_TRUE(plain.texture && fancy.texture);
    // Effects must not change the content size, or adding an outline would move the layout around
    // the label.
    EXPECT_EQ(fancy.contentSize, plain.contentSize);
    // The outline of 4 adds 8 over both sides, and the shadow pushes 6 further on one side.
    EXPECT_GE(fancy.texture->pixelWidth(), plain.texture->pixelWidth() + 8 + 6);
    EXPECT_GE(fancy.texture->pixelHeight(), plain.texture->pixelHeight() + 8 + 6);
    const Ink a = inkOf(plain), b = inkOf(fancy);
    // Only the outline reaches left, by about 4; the shadow goes the other way. Asking for more
    // than 2 leaves room for soft edges.
    EXPECT_LT(b.x0, a.x0 - 2);      // the outline
    EXPECT_GT(b.y1, a.y1 + 4 + 4);  // the outline and the shadow below it
    bool red = false;
    const auto& px = fancy.texture->pixels();
    for (size_t i = 0; i + 3 < px.size() && !red; i += 4)
        red = px[i + 3] > 200 && px[i] > 200 && px[i + 1] < 60;
    EXPECT_TRUE(red);

    // A blurred shadow spreads by its radius; above, the shadow lies 6 lower, so the radius of 3 adds nothing.
    outlined.shadowBlur = 3;
    const RenderedText soft = TextRasterizer::render(outlined);
    ASSERT_TRUE(soft.texture);
    // Below, the reach grows from 4 + 6 = 10 to 13. Above, the blur lifts the shadow by 3, but it
    // started 6 lower, so the outline stays the highest part.
    EXPECT_EQ(soft.texture->pixelHeight(), fancy.texture->pixelHeight() + 3);
    // An unchanged origin shows that the extra rows went to the bottom, so the text itself doesn't
    // move.
    EXPECT_EQ(soft.contentOrigin.y, fancy.contentOrigin.y);
    EXPECT_EQ(soft.contentSize, plain.contentSize);
}

TEST(TextRasterizer, OddInputsStayHarmless) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    TextRequest empty = request("");
    // An empty text gives no texture at all, so callers must check for null before they use one.
    const RenderedText nothing = TextRasterizer::render(empty);
    EXPECT_FALSE(nothing.texture);
    EXPECT_EQ(nothing.contentSize.width, 0);

    // The length is given because a zero byte sits in the middle. The text also holds two bytes
    // that are never valid in UTF-8 and ends in a sequence cut off after two of its three bytes.
    TextRequest broken = request(std::string("ab\xff\xfe c\0d\xe2\x82", 10));
    TextRequest noSize = request("size", nan);
    TextRequest badBox = request("box");
    // A negative width and a height that isn't a number must not reach the layout or the picture's
    // size.
    badBox.box = {-50, nan};
    badBox.strokeWidth = nan, badBox.stroke = true;
    // Taken literally, this size would ask for an enormous picture; the result has to fit the
    // largest side allowed.
    TextRequest huge = request("Huge text", 1e9f);
    for (const TextRequest* r : {&broken, &noSize, &badBox, &huge}) {
        const RenderedText rendered = TextRasterizer::render(*r);
        SCOPED_TRACE(r->text);
        ASSERT_TRUE(rendered.texture);
        EXPECT_LE(rendered.texture->pixelWidth(), TextRasterizer::kMaxTextureSide);
        EXPECT_LE(rendered.texture->pixelHeight(), TextRasterizer::kMaxTextureSide);
        // A value that isn't finite would spread into every position worked out from this size.
        EXPECT_TRUE(std::isfinite(rendered.contentSize.width) && std::isfinite(rendered.contentSize.height));
    }
}

TEST(FontTable, MapsTheGamesNamesToInstalledFaces) {
    struct Case {
        const char* name;
        FontFace face;
    };
    // Folders and letter case make no difference, "Bold" in a name selects weight 700, and a
    // family name may carry its own weight. Bitmap font files map to faces as well, and an empty
    // name gives the default family at 400.
    const Case cases[] = {
        {"Grobold.ttf", {"Dosis", 800}},         {"fonts/GROBOLD.TTF", {"Dosis", 800}},
        {"zx-button-font.fnt", {"Dosis", 800}},  {"Dimbo.ttf", {"Comic Neue", 700}},
        {"Calibri.ttf", {"Carlito", 400}},       {"Calibri-Bold.ttf", {"Carlito", 700}},
        {"Helvetica", {"Liberation Sans", 400}}, {"HelveticaNeue-Bold.ttf", {"Liberation Sans", 700}},
        {"Arial", {"Liberation Sans", 400}},     {"Lemonada", {"Lemonada", 400}},
        {"Dosis ExtraBold", {"Dosis", 800}},     {"", {FontTable::kDefaultFamily, 400}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FontTable::faceFor(c.name), c.face) << c.name;
}

TEST(TextCache, EqualRequestsShareAPictureAndMemoryStaysBounded) {
    // A cache of its own, not the shared one, so its counts start from zero.
    TextCache cache;
    const TextRequest first = request("cached");
    const RenderedText a = cache.render(first);
    const RenderedText b = cache.render(first);
    EXPECT_EQ(a.texture.get(), b.texture.get());
    EXPECT_EQ(cache.measure(first), a.contentSize);
    // The second render and the measurement were both answered without drawing again.
    EXPECT_EQ(cache.renderCount(), 1u);

    TextRequest changed = first;
    // One character more makes a different request, which needs its own picture.
    changed.text = "cached!";
    const RenderedText c = cache.render(changed);
    EXPECT_NE(c.texture.get(), a.texture.get());
    EXPECT_NE(c.texture->version(), a.texture->version());
    EXPECT_EQ(cache.renderCount(), 2u);

    // The limit leaves room for about three pictures of this size, so twenty different entries
    // force the oldest out.
    cache.setByteLimit(3 * a.texture->pixels().size());
    for (int i = 0; i < 20; ++i)
        cache.render(request("entry " + std::to_string(i)));
    EXPECT_LE(cache.bytes(), cache.byteLimit());
    EXPECT_LT(cache.count(), 5u);
    // The count is read just before the repeat, since the loop's renderings don't matter here.
    const size_t before = cache.renderCount();
    // The local result still holds the old texture, so its address can't be reused and different
    // pointers really mean a new picture.
    EXPECT_NE(cache.render(first).texture.get(), a.texture.get());  // it was dropped and is drawn again
    EXPECT_EQ(cache.renderCount(), before + 1);
}
