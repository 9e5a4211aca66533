// The gift and poke screens of WindowManager.
#include "kit/WindowManager.h"
#include "social/GiftPopupWithLeaderboard.h"

void WindowManager::showGiftPopup(const std::string& tab) {
    if (auto popup = GiftPopupWithLeaderboard::getGiftPopupWithLeaderboard(tab)) showWindow(popup, kTransitionOverlay);
}
