// The window manager's operations for the screens that nothing in the game reaches.
#include "extras/ShopWindow.h"
#include "kit/WindowManager.h"

void WindowManager::showShopWindow(kTransitionType transition) {
    if (eng::Ref<ShopWindow> shop = ShopWindow::create()) showWindow(shop, transition);
}
