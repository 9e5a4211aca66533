#pragma once
// What the chat button shows for a finished or resigned match: no conversation, only the invitation to start a new
// match and a Play Again button, which the screen below takes as its own Replay button (tag kPlayAgainTag).

#include "engine/ui/WeakDelegate.h"
#include "kit/UILayerColour.h"
#include "model/Game.h"
#include "social/ChatParent.h"
#include "social/ChatTitle.h"

class GameOverChatScreen : public UILayerColour {
public:
    static constexpr int kPlayAgainTag = 15;
    static constexpr int kTitleTag = chat_title::kTag;

    /// `parent` is watched, not owned; it may be null.
    static eng::Ref<GameOverChatScreen> create(Game* game, ChatParent* parent);
    using UILayerColour::init;
    bool init(Game* game, ChatParent* parent);
    void showHUD();

    void setGame(Game* game) { m_game = game; }
    Game* getGame() const { return m_game.get(); }
    void setParentWindow(ChatParent* parent) { m_parentWindow = parent; }

    void backButtonPressed(eng::Object* sender);
    void playAgainButtonPressed(eng::Object* sender);

private:
    GameOverChatScreen() = default;

    eng::Ref<Game> m_game;
    eng::WeakDelegate<ChatParent> m_parentWindow;
};
