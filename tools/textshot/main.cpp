// Shows one label that mixes Arabic and Latin text on the menu's colours, in a real window, so that shaping,
// direction and font fallback can be looked at. The back key ends the program.

#include <CLI/CLI.hpp>

#include <cstdio>

#include "desktop/Window.h"
#include "engine/core/Log.h"
#include "engine/render/LabelTTF.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

using namespace eng;

namespace {
constexpr Color4B kMenuTop{0xff, 0xd9, 0x66, 255};
constexpr Color4B kPanel{0xff, 0xf8, 0xe7, 255};
constexpr Color4B kPanelLip{0xd6, 0xc4, 0xa0, 255};
constexpr Color3B kBarText{0x12, 0x52, 0x7f};

class TextLayer : public Layer {
public:
    // Building takes two steps because a constructor cannot report failure; if initWithText
    // returns false, the caller gets null and the Ref lets go of the half-built layer.
    static Ref<TextLayer> create(const std::string& text, float fontSize) {
        Ref<TextLayer> layer{new TextLayer};
        return layer->initWithText(text, fontSize) ? layer : nullptr;
    }

    bool initWithText(const std::string& text, float fontSize) {
        if (!Layer::init()) return false;
        const Size win = getContentSize();
        // Order -1 keeps the background behind the children added below without an order of their
        // own.
        addChild(LayerColor::create(kMenuTop), -1);

        auto label = LabelTTF::create(text, "Grobold", fontSize);
        label->setColor(kBarText);
        const Size textSize = label->getContentSize();
        // The padding is split evenly by the centring below: 40 on the left and right, 30 above
        // and below. A 300 by 50 text gets a 380 by 110 panel.
        const float width = textSize.width + 80, height = textSize.height + 60;
        auto lip = LayerColor::create(kPanelLip, width, height);
        // Same size as the panel but shifted by 8, so once the panel covers it only a thin strip
        // shows as an edge.
        lip->setPosition((win.width - width) / 2, (win.height - height) / 2 - 8);
        addChild(lip);
        auto panel = LayerColor::create(kPanel, width, height);
        panel->setPosition((win.width - width) / 2, (win.height - height) / 2);
        addChild(panel);

        // The label is placed by its centre, whereas the two boxes above are placed by a corner,
        // hence the different sums.
        label->setPosition(win.width / 2, win.height / 2);
        addChild(label);
        setKeypadEnabled(true);
        return true;
    }

    void keyBackClicked() override { Director::shared().end(); }

private:
    TextLayer() = default;
};
}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Shows one label of mixed Arabic and Latin text in a window"};
    desktop::WindowOptions options;
    options.title = "Dexamora text";
    std::string text = "Dexamora مرحبا بكم 123";
    float fontSize = 40;
    app.add_option("--text", text, "The label's text");
    app.add_option("--size", fontSize, "Font size in design points");
    desktop::addDrawingOptions(app, options);
    // On a bad option or --help this macro returns from main, so no window is opened.
    CLI11_PARSE(app, argc, argv);

    std::string error;
    auto window = desktop::DesktopWindow::open(options, &error);
    if (!window) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    log("Drawing with the {} renderer", window->rendererName());
    auto scene = Scene::create();
    scene->addChild(TextLayer::create(text, fontSize));
    Director::shared().runWithScene(scene);
    // The status is kept so that the Director can be shut down before main returns, while the
    // window still exists.
    const int status = window->run();
    Director::shutdown();
    return status;
}
