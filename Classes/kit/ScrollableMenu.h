#pragma once
// A menu that lets the touches it takes pass on, so that a scroll view holding it still drags when the finger comes
// down on an item.

#include "engine/ui/Menu.h"

class ScrollableMenu : public eng::Menu {
public:
    static eng::Ref<ScrollableMenu> create();
    bool initWithItems(const std::vector<eng::MenuItem*>& items, int touchPriority) override;

protected:
    ScrollableMenu() = default;
};
