/*
 * Turns picture file names into sprites and hands them to the sprite item's initialiser.
 */
#include "engine/ui/MenuItemImage.h"

#include "engine/scene/Sprite.h"

namespace eng {

namespace {
Ref<Node> picture(std::string_view file) {
    // An empty name means no picture was asked for, so nothing is loaded and the slot stays null.
    if (file.empty()) return nullptr;
    return Sprite::create(file);
}
}  // namespace

Ref<MenuItemImage> MenuItemImage::create(std::string_view normal, std::string_view selected, std::string_view disabled,
                                         Callback callback) {
    Ref<MenuItemImage> item{new MenuItemImage};
    return item->initWithFiles(normal, selected, disabled, std::move(callback)) ? item : nullptr;
}

bool MenuItemImage::initWithFiles(std::string_view normal, std::string_view selected, std::string_view disabled,
                                  Callback callback) {
    // The temporary references last until the call returns, by which time the item holds its own.
    return initWithNormalSprite(picture(normal), picture(selected), picture(disabled), std::move(callback));
}

}  // namespace eng
