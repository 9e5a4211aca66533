/*
 * Checks the renderer by drawing hand-made quads into small offscreen targets and reading pixels
 * back. A test fills a DrawList, renders it and probes points just inside and outside the expected
 * edges, so a shift of one pixel or a flipped axis shows. The list must be reset before it is
 * filled for another frame. Further tests cover skipping unchanged frames, refusing impossible
 * target sizes, and telling software OpenGL or a machine without a graphics card apart from real
 * hardware.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "tests/engine/RenderTestUtil.h"

using namespace eng;
using namespace eng::testing;

namespace {
// Appends one quad with its corners in the order bottom left, bottom right, top left, top right.
// The v coordinate is 1 at the bottom and 0 at the top because picture rows are stored top first
// while y runs up. Without a texture the quad is plain colour; with one, the whole picture is
// stretched over the rectangle.
void addRect(DrawList& list, const Rect& r, Color4B color, const Texture* texture = nullptr,
             BlendMode blend = BlendMode::Alpha) {
    const Vertex quad[4] = {{{r.minX(), r.minY()}, 0, 1, color},
                            {{r.maxX(), r.minY()}, 1, 1, color},
                            {{r.minX(), r.maxY()}, 0, 0, color},
                            {{r.maxX(), r.maxY()}, 1, 0, color}};
    list.addQuad(texture, quad, blend);
}
constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kBlack{0, 0, 0, 255};
}  // namespace

TEST(RendererTest, ARedQuadLandsWhereItShouldWithTheOriginBottomLeft) {
    auto renderer = Renderer::offscreen(100, 50);
    ASSERT_TRUE(renderer);
    DrawList list;
    list.reset({0, 0, 100, 50});
    addRect(list, {10, 5, 20, 10}, kRed);  // pixels x 10..29, rows 35..44 counted from the top
    renderer->render(list, {0, 0, 100, 50}, {100, 50});
    const Pixels shot{renderer->readPixels(), 100};
    // Two opposite corner pixels of the quad, then one pixel beyond each of its four sides. The
    // rows follow from 50 - 5 - 10 = 35 and 50 - 5 - 1 = 44.
    EXPECT_EQ(shot.at(10, 44), kRed);
    EXPECT_EQ(shot.at(29, 35), kRed);
    EXPECT_EQ(shot.at(9, 40), kBlack);
    EXPECT_EQ(shot.at(30, 40), kBlack);
    EXPECT_EQ(shot.at(20, 34), kBlack);
    EXPECT_EQ(shot.at(20, 45), kBlack);
}

TEST(RendererTest, LetterboxingKeepsTheDesignWholeBetweenBlackBars) {
    // The smaller of the two scales wins and the rest is split evenly. Here min(200 / 100, 100 /
    // 100) = 1 gives a width of 100 and bars of (200 - 100) / 2 = 50; in the next line min(2, 3) =
    // 2 gives 100 x 200.
    EXPECT_EQ(letterbox({200, 100}, {100, 100}), Rect(50, 0, 100, 100));  // bars left and right
    EXPECT_EQ(letterbox({100, 300}, {50, 100}), Rect(0, 50, 100, 200));   // or above and below
    // A target without width, as with a window that has no size yet, yields an empty rectangle.
    EXPECT_EQ(letterbox({0, 100}, {100, 100}), Rect{});

    auto renderer = Renderer::offscreen(200, 100);
    ASSERT_TRUE(renderer);
    DrawList list;
    list.reset({0, 0, 100, 100});
    addRect(list, {-50, -50, 200, 200}, kRed);  // reaches past the design on every side
    // An equal frame in a second object: the renderer has to compare what the lists contain, not
    // which list it is given.
    DrawList same = list;
    EXPECT_TRUE(renderer->renderIfChanged(list, {100, 100}));
    const Pixels shot{renderer->readPixels(), 200};
    // The design fills columns 50..149 of the 200. The quad would reach columns 0..199, so black
    // at 49 and 150 shows that drawing is cut at the design's edge.
    EXPECT_EQ(shot.at(49, 50), kBlack);
    EXPECT_EQ(shot.at(50, 50), kRed);
    EXPECT_EQ(shot.at(149, 99), kRed);
    EXPECT_EQ(shot.at(150, 50), kBlack);
    // The same frame again is not drawn; a changed one is.
    EXPECT_FALSE(renderer->renderIfChanged(same, {100, 100}));
    same.reset({0, 0, 100, 100});
    addRect(same, {0, 0, 10, 10}, kRed);
    EXPECT_TRUE(renderer->renderIfChanged(same, {100, 100}));
    // The list built next equals the frame just drawn and would be skipped; invalidate() makes the
    // renderer draw it anyway.
    renderer->invalidate();
    list.reset({0, 0, 100, 100});
    addRect(list, {0, 0, 10, 10}, kRed);
    EXPECT_TRUE(renderer->renderIfChanged(list, {100, 100}));
}

TEST(RendererTest, ClipsCutDrawingToTheirRectangleWithinOuterClips) {
    auto renderer = Renderer::offscreen(100, 100);
    ASSERT_TRUE(renderer);
    DrawList list;
    list.reset({0, 0, 100, 100});
    list.pushClip({20, 20, 60, 60});
    // Nested clips intersect: x 20..80 with 50..150 leaves 50..80, and y 20..80 with 0..100 leaves
    // 20..80. The black probes each break one bound: column 45 only the inner clip, column 85 and
    // row 10 only the outer one.
    list.pushClip({50, 0, 100, 100});  // only 50..80 is left of it
    addRect(list, {0, 0, 100, 100}, kRed);
    list.popClip();
    list.popClip();
    addRect(list, {0, 0, 10, 10}, {0, 255, 0, 255});
    renderer->render(list, {0, 0, 100, 100}, {100, 100});
    const Pixels shot{renderer->readPixels(), 100};
    EXPECT_EQ(shot.at(55, 50), kRed);
    EXPECT_EQ(shot.at(79, 21), kRed);
    EXPECT_EQ(shot.at(45, 50), kBlack);
    EXPECT_EQ(shot.at(85, 50), kBlack);
    EXPECT_EQ(shot.at(55, 10), kBlack);
    EXPECT_EQ(shot.at(5, 95), (Color4B{0, 255, 0, 255}));  // after the pops nothing clips
}

TEST(RendererTest, PicturesAreTintedBlendedAndUploadedAgainWhenTheyChange) {
    auto renderer = Renderer::offscreen(40, 20);
    ASSERT_TRUE(renderer);
    // Left half opaque white, right half half-transparent white.
    auto texture = Texture::create(2, 1, {255, 255, 255, 255, 255, 255, 255, 128});
    DrawList list;
    list.reset({0, 0, 40, 20});
    addRect(list, {0, 0, 40, 20}, {0, 0, 255, 255});
    // The vertex colour multiplies the picture, so white texels turn red. Over blue, the
    // half-transparent side gives 255 * 128 / 255 = 128 red and leaves 127 blue. The probes at
    // columns 2 and 37 keep away from the seam at 20, where the texels may be mixed.
    addRect(list, {0, 0, 40, 20}, {255, 0, 0, 255}, texture.get());
    renderer->render(list, {0, 0, 40, 20}, {40, 20});
    Pixels shot{renderer->readPixels(), 40};
    EXPECT_EQ(shot.at(2, 10), kRed);
    const Color4B mixed = shot.at(37, 10);
    EXPECT_NEAR(mixed.r, 128, 3);
    EXPECT_NEAR(mixed.b, 127, 3);

    // The same Texture object gets new contents and a new size. The renderer has already uploaded
    // it once, so it must notice the change instead of drawing its earlier upload.
    texture->update(1, 1, {0, 255, 0, 255});
    list.reset({0, 0, 40, 20});
    addRect(list, {0, 0, 40, 20}, {255, 255, 255, 255}, texture.get());
    renderer->render(list, {0, 0, 40, 20}, {40, 20});
    shot = {renderer->readPixels(), 40};
    EXPECT_EQ(shot.at(37, 10), (Color4B{0, 255, 0, 255}));

    // A picture outlives the renderer that drew it, and another renderer draws it too.
    renderer.reset();
    auto other = Renderer::offscreen(4, 4);
    ASSERT_TRUE(other);
    list.reset({0, 0, 4, 4});
    addRect(list, {0, 0, 4, 4}, {255, 255, 255, 255}, texture.get());
    other->render(list, {0, 0, 4, 4}, {4, 4});
    EXPECT_EQ((Pixels{other->readPixels(), 4}.at(1, 1)), (Color4B{0, 255, 0, 255}));
}

TEST(RendererTest, AnEmptyOrHugeTargetIsRefused) {
    // Zero, negative and oversized dimensions each give a null result, which callers have to check
    // before rendering.
    EXPECT_FALSE(Renderer::offscreen(0, 10));
    EXPECT_FALSE(Renderer::offscreen(10, -1));
    EXPECT_FALSE(Renderer::offscreen(100000, 10));
}

TEST(RendererTest, BlendModesMixAsNamedWithAndWithoutAPicture) {
    struct Case {
        BlendMode blend;
        Color4B expected;
    };
    // Red with alpha 128 is drawn over opaque blue. Alpha gives 128 red and 255 * 127 / 255 = 127
    // blue; Additive adds the same 128 red but keeps all the blue; Opaque replaces the pixel,
    // alpha included, without scaling red by alpha.
    const Case cases[] = {{BlendMode::Alpha, {128, 0, 127, 255}},
                          {BlendMode::Additive, {128, 0, 255, 255}},
                          {BlendMode::Opaque, {255, 0, 0, 128}}};
    // Opaque white leaves the vertex colour as it is, so one table of expected values serves both
    // with and without a picture.
    auto white = Texture::create(4, 4, std::vector<uint8_t>(64, 255));
    auto renderer = Renderer::offscreen(4, 4);
    ASSERT_TRUE(renderer);
    // The casts are needed because a braced list in a range-for must have a single element type,
    // and nullptr and a Texture pointer differ.
    for (const Texture* texture : {static_cast<const Texture*>(nullptr), static_cast<const Texture*>(white.get())}) {
        for (const Case& c : cases) {
            DrawList list;
            list.reset({0, 0, 4, 4});
            addRect(list, {0, 0, 4, 4}, {0, 0, 255, 255});
            addRect(list, {0, 0, 4, 4}, {255, 0, 0, 128}, texture, c.blend);
            renderer->render(list, {0, 0, 4, 4}, {4, 4});
            const Color4B got = Pixels{renderer->readPixels(), 4}.at(2, 2);
            SCOPED_TRACE(::testing::Message() << "blend " << static_cast<int>(c.blend) << " picture " << !!texture);
            EXPECT_NEAR(got.r, c.expected.r, 2);
            EXPECT_NEAR(got.b, c.expected.b, 2);
            EXPECT_NEAR(got.a, c.expected.a, 2);
        }
    }
}

TEST(RendererTest, OpenGLOnTheCpuIsToldFromAGraphicsCard) {
    // Fragments shared by both kinds decide nothing: "LLVM" occurs in llvmpipe and in a hardware
    // name, and "D3D12" stands before a software driver and before a card. A new rule has to keep
    // such pairs apart.
    const std::pair<const char*, bool> cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa X11 swrast", true},
        {"Software Rasterizer", true},
        {"Apple Software Renderer", true},
        {"GDI Generic", true},
        {"D3D12 (Microsoft Basic Render Driver)", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.7, DRM 3.49, 6.1.0-13-amd64)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"D3D12 (NVIDIA GeForce RTX 3060)", false},
        {"", false},
    };
    for (const auto& [text, software] : cases)
        EXPECT_EQ(isSoftwareRasteriser(text), software) << text;
}

#ifdef __linux__
TEST(RendererTest, AGraphicsCardIsLookedForAmongTheDeviceFiles) {
    namespace fs = std::filesystem;
    const fs::path dev = fs::temp_directory_path() / ("render-dev-" + std::to_string(::getpid()));
    fs::remove_all(dev);
    fs::create_directories(dev / "input");
    // Ordinary files pass for device nodes here, so the check must go by names and folders and not
    // by file type.
    std::ofstream(dev / "null").put('\0');
    std::ofstream(dev / "nvidiactl").put('\0');  // the driver's control file alone is no card
    EXPECT_FALSE(hasGraphicsDevice(dev.string()));
    fs::create_directories(dev / "dri");
    EXPECT_FALSE(hasGraphicsDevice(dev.string())) << "an empty folder of DRM devices";
    // A virtual machine's or the firmware's display (bochs, simpledrm, hyperv) has a card node and nothing to draw
    // with: OpenGL would run on the CPU there, at its full start-up cost, only to be dropped for software.
    std::ofstream(dev / "dri" / "card0").put('\0');
    EXPECT_FALSE(hasGraphicsDevice(dev.string())) << "a display without a render node";
    std::ofstream(dev / "dri" / "renderD128").put('\0');
    EXPECT_TRUE(hasGraphicsDevice(dev.string()));
    // Taking the DRM folder away first means the numbered device file has to be enough on its own.
    fs::remove_all(dev / "dri");
    std::ofstream(dev / "nvidia0").put('\0');
    EXPECT_TRUE(hasGraphicsDevice(dev.string()));
    EXPECT_TRUE(hasGraphicsDevice((dev / "none").string())) << "no folder to look in: the card is asked";
    fs::remove_all(dev);
}
#endif
