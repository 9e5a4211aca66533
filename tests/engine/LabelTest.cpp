/*
 * Checks labels from the outside: the content size they report, the quad they add to a draw list
 * and the picture behind it. Setters change what is measured straight away, but a picture is made
 * only when a draw or getTexture needs it, and it comes from a cache that equal labels share. The
 * helpers draw a label alone, find the bounds of its quad and read its brightest colours. Bitmap
 * font labels are tested for the style they take from their font file and for the handler told
 * about it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/LabelBMFont.h"
#include "engine/render/LabelTTF.h"

using namespace eng;

namespace {

/// The label's one quad, drawn at `position` on the design screen; empty when it drew nothing.
std::vector<Vertex> drawnQuad(Label* label, Vec2 position) {
    DrawList list;
    list.reset({0, 0, 640, 1136});
    label->setPosition(position);
    label->visit(list, AffineTransform::identity());
    // No command means that nothing was drawn, so callers can test for an empty result.
    if (list.commands().size() != 1) return {};
    EXPECT_EQ(list.commands()[0].texture, label->getTexture());
    return list.vertices();
}

Rect boundsOf(const std::vector<Vertex>& quad) {
    // The limits start inside out, so the first vertex replaces all four.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const Vertex& v : quad) {
        x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

/// The strongest channel among the picture's opaque pixels, for each of red, green and blue.
Color3B brightestOpaque(const Texture* texture) {
    Color3B most{0, 0, 0};
    const auto& px = texture->pixels();
    for (size_t i = 0; i + 3 < px.size(); i += 4) {
        // Softened edge pixels are skipped, so what counts is the colour of solid ink. The three
        // maxima may come from different pixels.
        if (px[i + 3] < 250) continue;
        most = {std::max(most.r, px[i]), std::max(most.g, px[i + 1]), std::max(most.b, px[i + 2])};
    }
    return most;
}

}  // namespace

TEST(LabelTTF, ContentSizeIsTheBoxOrTheTextsOwn) {
    auto label = LabelTTF::create("Your Turn", "Calibri-Bold.ttf", 30);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getAnchorPoint(), (Vec2{0.5f, 0.5f}));
    const Size natural = label->getContentSize();
    EXPECT_GT(natural.width, 60);
    EXPECT_GT(natural.height, 20);

    label->setString("Your Turn, again");
    EXPECT_GT(label->getContentSize().width, natural.width);
    label->setFontSize(60);
    // Twice the font size should give about twice the height; 1.5 leaves room for rounding in the
    // font's metrics.
    EXPECT_GT(label->getContentSize().height, 1.5f * natural.height);

    // A width alone wraps and keeps the text's height; a full box is the size.
    label->setDimensions({120, 0});
    EXPECT_EQ(label->getContentSize().width, 120);
    // At size 60 one line is about twice the natural height measured at size 30, so passing 2.5
    // takes at least a second line.
    EXPECT_GT(label->getContentSize().height, 2.5f * natural.height);
    auto boxed = LabelTTF::create("player_1", "Calibri-Bold.ttf", 34, {300, 50}, TextAlignment::Left,
                                  VerticalTextAlignment::Center);
    EXPECT_EQ(boxed->getContentSize(), (Size{300, 50}));
    // Text far too long for the box must not stretch it.
    boxed->setString(std::string(500, 'W'));
    EXPECT_EQ(boxed->getContentSize(), (Size{300, 50}));
}

TEST(LabelTTF, DrawsOneQuadAroundItsAnchorWithItsOpacity) {
    auto label = LabelTTF::create("Anchored", "Grobold.ttf", 40);
    const Size size = label->getContentSize();
    const Rect centred = boundsOf(drawnQuad(label, {320, 500}));
    // With the default anchor of one half each way, the quad's middle falls on the position.
    EXPECT_NEAR(centred.midX(), 320, 2);
    EXPECT_NEAR(centred.midY(), 500, 2);
    EXPECT_GE(centred.size.width, size.width);
    // The picture may be a little wider than the content, as it needs a margin for its softened
    // edges.
    EXPECT_LE(centred.size.width, size.width + 4);

    label->setAnchorPoint({0, 0});
    label->setOpacity(128);
    const std::vector<Vertex> corner = drawnQuad(label, {100, 100});
    ASSERT_EQ(corner.size(), 4u);
    EXPECT_NEAR(boundsOf(corner).minX(), 100, 2);
    EXPECT_NEAR(boundsOf(corner).minY(), 100, 2);
    // The colour is in the picture; the quad carries only the opacity.
    EXPECT_EQ(corner[0].color, (Color4B{255, 255, 255, 128}));

    label->setOpacity(0);
    // A fully transparent label adds no command at all, instead of a quad nobody can see.
    EXPECT_TRUE(drawnQuad(label, {100, 100}).empty());
    // Opacity goes back to full first, so the empty text is the only reason left for drawing
    // nothing.
    label->setOpacity(255);
    label->setString("");
    EXPECT_TRUE(drawnQuad(label, {100, 100}).empty());
}

TEST(LabelTTF, RasterisesOnFirstDrawAndOnceForEachChange) {
    TextCache& cache = TextCache::shared();
    // The cache is shared with other tests, so counts are taken relative to this start, and the
    // texts are ones not used elsewhere here.
    const size_t start = cache.renderCount();
    auto label = LabelTTF::create("rasterised once 1", "Dimbo.ttf", 25);
    EXPECT_EQ(cache.renderCount(), start);  // measured only
    for (int frame = 0; frame < 3; ++frame)
        drawnQuad(label, {320, 568});
    EXPECT_EQ(cache.renderCount(), start + 1);
    Texture* first = label->getTexture();

    // Setting the same text again costs nothing: the three draws that follow add one rendering
    // together.
    label->setString("rasterised once 2");
    label->setString("rasterised once 2");
    for (int frame = 0; frame < 3; ++frame)
        drawnQuad(label, {320, 568});
    EXPECT_EQ(cache.renderCount(), start + 2);
    EXPECT_NE(label->getTexture(), first);

    // A second label with the same look shares the picture.
    auto twin = LabelTTF::create("rasterised once 2", "Dimbo.ttf", 25);
    EXPECT_EQ(twin->getTexture(), label->getTexture());

    // The colour is part of the picture, so a new one needs a new rendering. It is the third; the
    // twin above added none.
    label->setColor({255, 0, 0});
    const Color3B red = brightestOpaque(label->getTexture());
    EXPECT_GT(red.r, 240);
    EXPECT_LT(red.g, 40);
    EXPECT_EQ(cache.renderCount(), start + 3);
}

TEST(LabelBMFont, DrawsWithTheFilesStyleTintedByItsColour) {
    auto score = LabelBMFont::create("360", "zx-ingame-timer-font.fnt");
    ASSERT_TRUE(score);
    // The expected values come from the font table itself, so the test holds whatever style is
    // listed there.
    const BitmapFontStyle style = FontTable::bitmapFont("zx-ingame-timer-font.fnt");
    EXPECT_EQ(score->getFontName(), style.fontName);
    EXPECT_EQ(score->getFontSize(), style.fontSize);
    EXPECT_TRUE(score->getTextRequest().stroke);
    EXPECT_EQ(score->getTextRequest().fill, style.fill);

    // As with a bitmap font's pictures, black makes the whole label black, outline included.
    score->setColor(colors::black);
    const Color3B dark = brightestOpaque(score->getTexture());
    EXPECT_LT(std::max({dark.r, dark.g, dark.b}), 10);

    auto wrapped = LabelBMFont::create("Quit Round and lose the match", "zx-button-font.fnt", 200);
    EXPECT_EQ(wrapped->getContentSize().width, 200);
    EXPECT_GT(wrapped->getContentSize().height, score->getContentSize().height);
}

TEST(LabelBMFont, TellsTheFaceHandlerWhenItTakesAFontFile) {
    std::vector<std::string> told;
    // The handler is shared by all bitmap font labels and captures a local list, so it must be
    // cleared before this test ends.
    LabelBMFont::setFaceHandler([&told](LabelBMFont& label, const std::string& fontName) {
        told.push_back(label.getFntFile() + " " + fontName);
        // The size follows the scale at the moment of the call: 16 at scale 1 and 32 at scale 2.
        label.setFontSize(label.getScale() * 16);
    });
    auto label = LabelBMFont::create("Play", "zx-button-font.fnt");
    const Size small = label->getContentSize();
    // The handler already ran inside create, so the first size read is the one it chose.
    EXPECT_EQ(label->getFontSize(), 16);
    // Scaling alone doesn't call the handler; the new scale is picked up at the next change of
    // font file.
    label->setScale(2);
    label->setFntFile("zx-button-font.fnt");  // unchanged: not told
    label->setFntFile("topbar-heading.fnt");
    LabelBMFont::setFaceHandler(nullptr);
    // With the handler gone this label adds nothing to the list compared below.
    LabelBMFont::create("Play", "zx-button-font.fnt");

    EXPECT_EQ(told, (std::vector<std::string>{"zx-button-font.fnt Grobold", "topbar-heading.fnt Grobold"}));
    EXPECT_EQ(label->getFontSize(), 32);
    EXPECT_GT(label->getContentSize().width, 1.5f * small.width);
}
