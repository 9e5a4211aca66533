#pragma once
// A menu served at a priority of its own: the one it was given, or the menus' usual -128 when that is 0.

#include "engine/ui/Menu.h"

class CustomTouchMenu : public eng::Menu {
public:
    static eng::Ref<CustomTouchMenu> create();
    void registerWithTouchDispatcher() override;
    /// The priority it registers with.
    int effectivePriority() const { return getTouchPriority() != 0 ? getTouchPriority() : kDefaultTouchPriority; }

protected:
    CustomTouchMenu() = default;
};
