// The leaderboard screen and the match chat.
#include "kit/WindowManager.h"
#include "round/MatchWindow.h"
#include "social/ChatWindow.h"
#include "social/GameOverChatScreen.h"
#include "social/LeaderBoardWindow.h"
#include "support/SoundManager.h"

// If the window cannot be read, the current screen stays and no sound is played. The swipe belongs
// to the two sideways slides only.
void WindowManager::showLeaderBoardWindow(kTransitionType transition) {
    eng::Ref<LeaderBoardWindow> window = LeaderBoardWindow::getLeaderBoardWindowFromUIFile();
    if (!window) return;
    showWindow(window, transition);
    if (transition == kTransitionSlideFromRight || transition == kTransitionSlideFromLeft)
        SoundManager::sharedSoundManager()->playScreenSwipeSound();
}

// Only builds the chat and returns it, possibly null; the caller has to put it on screen. The
// game-over variant is returned without the scroll to the bottom.
eng::Ref<eng::Node> WindowManager::createChatWindow(Game* game, MatchWindow* owner, bool gameOver) {
    if (gameOver) return GameOverChatScreen::create(game, owner);
    eng::Ref<ChatWindow> chat = ChatWindow::create(game, owner);
    if (chat) chat->scrollToBottom();
    return chat;
}
