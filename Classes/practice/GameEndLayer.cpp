/*
 * Builds an end screen from sprites and labels placed relative to the window size. The scene
 * factory wraps a layer made by create(), and init() adds the children. setScore fills the label
 * that init() leaves empty, and the button leads to the main menu.
 */
#include "practice/GameEndLayer.h"

#include <fmt/format.h>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "kit/WindowManager.h"

using eng::Ref;

namespace {
const eng::Color3B kPressedTint{220, 220, 220};
}

eng::Ref<eng::Scene> GameEndLayer::scene() {
    Ref<eng::Scene> scene = eng::Scene::create();
    // If the layer fails to initialise, the caller still gets a scene, but an empty one.
    if (Ref<GameEndLayer> layer = create()) scene->addChild(layer);
    return scene;
}

Ref<GameEndLayer> GameEndLayer::create() {
    Ref<GameEndLayer> layer{new GameEndLayer};
    // On failure the local reference is the last one, so the layer is freed on return.
    return layer->init() ? layer : nullptr;
}

bool GameEndLayer::init() {
    if (!UILayer::init()) return false;
    const eng::Size size = eng::Director::shared().getWinSize();
    if (Ref<eng::Sprite> background = eng::Sprite::create("background.png")) {
        background->setPosition({size.width / 2, size.height / 2});
        addChild(background);
    }
    if (Ref<eng::Sprite> logo = eng::Sprite::create("logo.png")) {
        logo->setAnchorPoint({0, 0.5f});
        // The anchor is the middle of the left edge: in a window 768 high, a logo 100 high sits at
        // y = 768 - 50 - 5 = 713, its top 5 below the window's.
        logo->setPosition({10, size.height - logo->getContentSize().height / 2 - 5});
        addChild(logo);
    }
    m_score = eng::LabelTTF::create("", "Helvetica.ttf", 25);
    m_score->setPosition({size.width / 2, size.height / 2});
    addChild(m_score);

    Ref<eng::Sprite> normal = eng::Sprite::create("moregames-button.png");
    if (normal) {
        // A second sprite shares the texture, so tinting it leaves the normal face unchanged.
        Ref<eng::Sprite> pressed = eng::Sprite::createWithTexture(normal->getTexture(), normal->getTextureRect());
        pressed->setColor(kPressedTint);
        Ref<eng::MenuItemSprite> button =
            eng::MenuItemSprite::create(normal.get(), pressed.get(), {this, &GameEndLayer::goBack});
        const eng::Size face = button->getContentSize();
        Ref<eng::LabelTTF> caption = eng::LabelTTF::create("Go Back", "Helvetica.ttf", 20);
        // A child's position is relative to its parent, so this is the centre of the button.
        caption->setPosition({face.width / 2, face.height / 2});
        button->addChild(caption);
        button->setPosition({size.width / 2, size.height / 4});
        Ref<eng::Menu> menu = eng::Menu::create({button.get()});
        // With the menu at the origin, the button's position reads as window coordinates.
        menu->setPosition({0, 0});
        addChild(menu);
    }
    return true;
}

void GameEndLayer::setScore(int score) {
    if (m_score) m_score->setString(fmt::format("Score: {}", score));
}

void GameEndLayer::goBack(eng::Object*) {
    WindowManager::sharedWindowManager()->showMainMenu(kTransitionSlideFromLeft, false, "");
}
