// The leaderboard screen and the match chat.
#include "kit/WindowManager.h"
#include "round/MatchWindow.h"
#include "social/ChatParent.h"
#include "social/ChatWindow.h"
#include "social/GameOverChatScreen.h"
#include "social/LeaderBoardWindow.h"
#include "support/SoundManager.h"

namespace {
// The chat's view of the match window below it; a child of the chat, so it lives exactly as long.
class MatchChatLink : public eng::Node, public ChatParent {
public:
    static eng::Ref<MatchChatLink> create(MatchWindow* window) {
        eng::Ref<MatchChatLink> link{new MatchChatLink};
        link->m_window = window;
        return link;
    }
    void setGame(Game* game) override {
        if (eng::Ref<MatchWindow> window = m_window.lock()) window->setGame(game);
    }
    void bottomMenuSelected(eng::Object* sender) override {
        if (eng::Ref<MatchWindow> window = m_window.lock()) window->bottomMenuSelected(sender);
    }

private:
    MatchChatLink() = default;
    eng::Weak<MatchWindow> m_window;
};
}  // namespace

void WindowManager::showLeaderBoardWindow(kTransitionType transition) {
    eng::Ref<LeaderBoardWindow> window = LeaderBoardWindow::getLeaderBoardWindowFromUIFile();
    if (!window) return;
    showWindow(window, transition);
    if (transition == kTransitionSlideFromRight || transition == kTransitionSlideFromLeft)
        SoundManager::sharedSoundManager()->playScreenSwipeSound();
}

eng::Ref<eng::Node> WindowManager::createChatWindow(Game* game, MatchWindow* owner, bool gameOver) {
    eng::Ref<MatchChatLink> link = MatchChatLink::create(owner);
    if (gameOver) {
        eng::Ref<GameOverChatScreen> screen = GameOverChatScreen::create(game, link.get());
        if (screen) screen->addChild(link);
        return screen;
    }
    eng::Ref<ChatWindow> chat = ChatWindow::create(game, link.get());
    if (!chat) return nullptr;
    chat->addChild(link);
    chat->scrollToBottom();
    return chat;
}
