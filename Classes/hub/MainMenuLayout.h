#pragma once
// Small helpers of the main menu's layout, shared by its content files.
#include <string>
#include <string_view>

#include "engine/render/LabelTTF.h"
#include "engine/scene/NinePatch.h"
#include "engine/scene/Sprite.h"
#include "support/LocalizationManager.h"

namespace main_menu_layout {
constexpr float kW = 640, kH = 1136;  // design size
constexpr float kContentStartY = 10;
constexpr float kPullLabelGap = 15.384616f;

inline std::string localized(std::string_view key) {
    return LocalizationManager::getInstance()->getLocalizedString(key);
}

/// A stretched frame at its bottom-left corner; an empty node when the picture is missing, so the layout holds.
inline eng::Ref<eng::Node> frame(std::string_view picture, eng::Size size, eng::Vec2 bottomLeft,
                                 const eng::Rect& centre = {}) {
    eng::Ref<eng::Node> node = eng::NinePatch::create(picture, centre);
    if (!node) node = eng::Node::create();
    node->setContentSize(size);
    node->setAnchorPoint({0, 0});
    node->setPosition(bottomLeft);
    return node;
}

inline eng::Ref<eng::Sprite> picture(std::string_view file) {
    eng::Ref<eng::Sprite> sprite = eng::Sprite::create(file);
    return sprite ? sprite : eng::Sprite::create();
}

inline eng::Ref<eng::LabelTTF> label(std::string_view text, std::string_view font, float size, eng::Color3B colour) {
    eng::Ref<eng::LabelTTF> made = eng::LabelTTF::create(text, font, size);
    made->setColor(colour);
    return made;
}

/// A caption placed by its bottom-left corner, as the menu's layout numbers are given.
inline void placeBottomLeft(eng::Node* node, eng::Vec2 at) {
    node->setAnchorPoint({0, 0});
    node->setPosition(at);
}
}  // namespace main_menu_layout
