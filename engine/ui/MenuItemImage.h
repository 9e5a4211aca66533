#pragma once
// A picture item made from picture files. A missing picture is reported by the texture cache and leaves its place
// empty; a missing normal picture gives an item of no size, which takes no taps.

#include <string_view>

#include "engine/ui/MenuItemSprite.h"

namespace eng {

class MenuItemImage : public MenuItemSprite {
public:
    static Ref<MenuItemImage> create(std::string_view normal, std::string_view selected, std::string_view disabled = {},
                                     Callback callback = nullptr);
    static Ref<MenuItemImage> create(std::string_view normal, std::string_view selected, Callback callback) {
        return create(normal, selected, {}, std::move(callback));
    }
    virtual bool initWithFiles(std::string_view normal, std::string_view selected, std::string_view disabled,
                               Callback callback);

protected:
    MenuItemImage() = default;
};

}  // namespace eng
