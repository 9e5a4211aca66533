/*
 * Handles taps on a match window's buttons. menuCallback tells back and chat apart by the sender's
 * tag, while getTokenCallback opens the coin store; chat and store are held off while the menu
 * tutorial step is due. What they open goes onto the running scene instead of under the window,
 * and the store popup is also noted in m_activePopup until its close button calls
 * closeActivePopup.
 */
#include "account/InAppWindowPopup.h"
#include "engine/core/Notifications.h"
#include "engine/scene/Director.h"
#include "kit/AlertMessagePopup.h"
#include "kit/WindowManager.h"
#include "model/GameManager.h"
#include "model/GameTutorialManager.h"
#include "round/MatchWindow.h"
#include "support/LocalizationManager.h"
#include "support/SoundManager.h"
#include "support/Utility.h"

using eng::Ref;

namespace {
// Alerts stand above the chat and store screens.
constexpr int kPopupZ = 100;
constexpr int kScreenZ = 10;
constexpr int kStatusCompleted = 2;
constexpr int kStatusResigned = 3;

bool menuTutorialDue() {
    return GameManager::sharedManager()->getTutorialMGR()->isTutorialValidForStep(MatchWindow::kMenuTutorialStep);
}

std::string loc(std::string_view key) { return LocalizationManager::getInstance()->getLocalizedString(key); }

// Adds nothing when no scene is running; the node then lives only as long as the caller's own
// reference.
void addToRunningScene(eng::Node* node, int z) {
    if (eng::Node* scene = eng::Director::shared().getRunningScene()) scene->addChild(node, z);
}
}  // namespace

void MatchWindow::menuCallback(eng::Object* sender) {
    auto* node = dynamic_cast<eng::Node*>(sender);
    if (!node) return;
    // Back is handled before the tutorial check, so the window can be left while chat is held off.
    if (node->getTag() == kBackTag) return goBack();
    if (node->getTag() != kChatTag || menuTutorialDue() || !m_game) return;
    if (m_notificationBubble) m_notificationBubble->setVisible(false);
    SoundManager::sharedSoundManager()->playPlayButtonSound();
    if (m_game->getIsLocal()) {
        Ref<AlertMessagePopup> alert =
            AlertMessagePopup::create(loc("woah"), loc("you_need_to_play_chat"), ZXPopup::kDefaultFrame, true);
        if (alert) addToRunningScene(alert.get(), kPopupZ);
        return;
    }
    const int status = m_game->getGameStatus();
    // A match with status 2 or 3 is over: its chat opens without the kLocalDataModified notice.
    const bool over = status == kStatusCompleted || status == kStatusResigned;
    if (!over) {
        Ref<eng::Dictionary> notice = eng::Dictionary::create();
        notice->setObject(m_game, "notif-game");
        notice->setText("1", "notif-type");
        eng::NotificationCenter::shared().postNotification(GameManager::kLocalDataModified, notice.get());
    }
    if (Ref<eng::Node> chat = WindowManager::sharedWindowManager()->createChatWindow(m_game.get(), this, over))
        addToRunningScene(chat.get(), kScreenZ);
}

void MatchWindow::getTokenCallback(eng::Object*) {
    if (menuTutorialDue()) return;
    Ref<InAppWindowPopup> store = InAppWindowPopup::create(false);
    if (!store) return;
    addToRunningScene(store.get(), kScreenZ);
    store->setCloseButton(this, &MatchWindow::closeActivePopup);
    // A weak reference: the scene keeps the popup alive, not this window.
    m_activePopup = store.get();
    Ref<eng::Dictionary> where = eng::Dictionary::create();
    where->setText("Category Selection Window", "FLURRY_EVENT_IN_APP_CURRENT_WINDOW");
    Utility::logFlurryEvent("FLURRY_EVENT_IN_APP_POPUP_SHOWN", where.get());
    Utility::logFlurryEvent("FLURRY_EVENT_GETCOINS_CLICKED");
}
