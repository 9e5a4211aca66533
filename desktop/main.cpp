// The desktop program. Until the game's start-up takes over, it shows a small scene of generated pictures: discs in
// the category colours that slide into place on a panel, and a ring that fills up; then the screen stands still. The
// ring can be dragged about; the back key ends the program.

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "desktop/Window.h"
#include "engine/core/Log.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/NinePatch.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"

using namespace eng;

namespace {
struct Shade {
    Color3B top, bottom, lip;
};
constexpr Shade kCream{{255, 248, 231}, {247, 236, 208}, {214, 196, 160}};
constexpr Shade kCategories[] = {{{0xb2, 0x8c, 0xff}, {0x82, 0x57, 0xe6}, {0x5c, 0x3a, 0xad}},
                                 {{0x5c, 0xc0, 0xff}, {0x2b, 0x8f, 0xe0}, {0x1c, 0x66, 0xa6}},
                                 {{0x6f, 0xd4, 0x54}, {0x3f, 0xae, 0x36}, {0x2b, 0x7f, 0x27}},
                                 {{0xff, 0x7a, 0x6b}, {0xe5, 0x48, 0x3c}, {0xa8, 0x2f, 0x27}}};

uint8_t mix(uint8_t a, uint8_t b, float t) { return static_cast<uint8_t>(std::lround(a + (b - a) * t)); }

/// A rounded box of `size` pixels with a darker lip along its bottom, its corners of `radius`.
Ref<Texture> chunkyBox(int size, float radius, const Shade& shade) {
    const float lip = size * 0.08f;
    std::vector<uint8_t> pixels(static_cast<size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Distance outside the rounded rectangle, for a soft edge one pixel wide.
            const float cx = std::clamp(x + 0.5f, radius, size - radius),
                        cy = std::clamp(y + 0.5f, radius, size - radius);
            const float out = std::hypot(x + 0.5f - cx, y + 0.5f - cy) - radius;
            const float alpha = std::clamp(0.5f - out, 0.0f, 1.0f);
            const bool onLip = y >= size - lip - radius * 0.2f && out > -lip;
            const float t = static_cast<float>(y) / static_cast<float>(size);
            const Color3B c = onLip ? shade.lip
                                    : Color3B{mix(shade.top.r, shade.bottom.r, t), mix(shade.top.g, shade.bottom.g, t),
                                              mix(shade.top.b, shade.bottom.b, t)};
            uint8_t* p = &pixels[(static_cast<size_t>(y) * size + x) * 4];
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = static_cast<uint8_t>(std::lround(alpha * 255));
        }
    }
    return Texture::create(size, size, std::move(pixels), "generated");
}

class DemoLayer : public Layer {
public:
    static Ref<DemoLayer> create() {
        Ref<DemoLayer> layer{new DemoLayer};
        return layer->init() ? layer : nullptr;
    }

    bool init() override {
        if (!Layer::init()) return false;
        const Size win = getContentSize();
        auto background = LayerColor::create({0x1b, 0x7f, 0x9c, 255});
        addChild(background, -1);

        auto panel = NinePatch::createWithTexture(chunkyBox(90, 30, kCream), {0, 0, 90, 90}, {30, 30, 30, 30});
        panel->setPreferredSize({560, 420});
        panel->setPosition(win.width / 2, win.height * 0.62f);
        addChild(panel);

        for (int i = 0; i < 4; ++i) {
            auto disc = Sprite::createWithTexture(chunkyBox(110, 55, kCategories[i]));
            m_targets[i] = {win.width / 2 + (static_cast<float>(i) - 1.5f) * 125, win.height * 0.62f + 80};
            disc->setPosition(m_targets[i].x, -100);
            addChild(disc);
            m_discs[i] = disc;
        }
        auto ringSprite = Sprite::createWithTexture(chunkyBox(160, 80, kCategories[2]));
        m_ring = ProgressTimer::create(ringSprite);
        m_ring->setPosition(win.width / 2, win.height * 0.62f - 90);
        addChild(m_ring);

        setKeypadEnabled(true);
        setTouchEnabled(true);
        scheduleUpdate();
        return true;
    }

    void update(float dt) override {
        m_time = std::min(m_time + dt, kDuration);
        const float t = m_time / kDuration, eased = 1 - (1 - t) * (1 - t) * (1 - t);
        for (int i = 0; i < 4; ++i)
            m_discs[i]->setPosition(m_targets[i].x, -100 + (m_targets[i].y + 100) * eased);
        m_ring->setPercentage(75 * eased);
        if (m_time >= kDuration) unscheduleUpdate();  // from here on the screen stands still
    }

    bool touchBegan(Touch* touch) override {
        return m_ring->boundingBox().containsPoint(convertTouchToNodeSpace(touch));
    }
    void touchMoved(Touch* touch) override { m_ring->setPosition(m_ring->getPosition() + touch->getDelta()); }

    void keyBackClicked() override { Director::shared().end(); }

private:
    DemoLayer() = default;
    static constexpr float kDuration = 2.0f;
    Ref<Sprite> m_discs[4];
    Vec2 m_targets[4];
    Ref<ProgressTimer> m_ring;
    float m_time = 0;
};
}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Dexamora"};
    app.allow_extras();
    desktop::WindowOptions options;
    app.add_flag("--software", options.software, "Draw in software even where a GPU is there");
    CLI11_PARSE(app, argc, argv);

    std::string error;
    auto window = desktop::DesktopWindow::open(options, &error);
    if (!window) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    log("Drawing with the {} renderer", window->rendererName());
    auto scene = Scene::create();
    scene->addChild(DemoLayer::create());
    Director::shared().runWithScene(scene);
    const int status = window->run();
    Director::shutdown();
    return status;
}
