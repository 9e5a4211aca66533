// The gift and poke screens of WindowManager.
#include "kit/WindowManager.h"
#include "social/GiftPopupWithLeaderboard.h"
#include "social/GiftRequestPopup.h"

void WindowManager::showGiftPopup(const std::string& tab) {
    if (auto popup = GiftPopupWithLeaderboard::getGiftPopupWithLeaderboard(tab)) showWindow(popup, kTransitionOverlay);
}

eng::Ref<eng::Node> WindowManager::showGiftRequestPopup(const std::string& type) {
    eng::Ref<GiftRequestPopup> popup = GiftRequestPopup::getGiftRequestPopupFromUIFile(type);
    if (popup) showWindow(popup, kTransitionOverlay);
    return popup;
}
