#pragma once
// A menu served after every other widget (priority 0) that still keeps the touches it takes.

#include "engine/ui/Menu.h"

class MenuCustom : public eng::Menu {
public:
    static constexpr int kTouchPriority = 0;
    static eng::Ref<MenuCustom> create();
    bool init() override { return initWithItems({}, kTouchPriority); }

protected:
    MenuCustom() = default;
};
