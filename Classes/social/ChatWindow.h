#pragma once
// The chat of a match in progress, over the screen that opened it: a title bar with the opponent's name, the
// conversation as bubbles, a text field with a Send button, and a Back button. The whole match is fetched every
// kPollInterval seconds, at once after a message was sent, and when the player pulls the conversation up; a sent
// message shows as a bubble once the next fetch brings it back from the server.

#include <string>

#include "engine/ui/EditBox.h"
#include "kit/AlertMessagePopup.h"
#include "kit/UILayerColour.h"
#include "model/Game.h"
#include "social/BubbleTableView.h"
#include "social/ChatParent.h"
#include "social/ChatTitle.h"

namespace eng {
class HttpClient;
class HttpResponse;
}  // namespace eng

class ChatWindow : public UILayerColour, public BubbleTableViewDataSource, public eng::EditBoxDelegate {
public:
    static constexpr float kPollInterval = 15;  // seconds
    static constexpr int kTitleTag = chat_title::kTag;
    static constexpr int kMaxMessageLength = 150;  // characters
    static constexpr int kMinimumRows = 5;         // shorter conversations are padded with empty rows above
    static constexpr int kHiddenMessageType = 1;
    static constexpr long long kDummyDate = 1360050048;  // seconds

    /// `parent` is watched, not owned; it may be null.
    static eng::Ref<ChatWindow> create(Game* game, ChatParent* parent);
    bool initWithGame(Game* game, ChatParent* parent);

    /// Rebuilds the conversation from a fetched copy of the match; none, or one without an id, is a failure.
    void updateWithGame(Game* game);
    /// Fetches the match, unless the player is moving the conversation.
    void updateChat(float seconds);
    void sendMessage(eng::EditBox* editBox);
    void scrollToBottom();
    void showHUD();

    void setGame(Game* game) { m_game = game; }
    Game* getGame() const { return m_game.get(); }
    void setParentWindow(ChatParent* parent) { m_parentWindow = parent; }
    void setDataSource(eng::Array* rows) { m_sourceArray = rows; }
    eng::Array* getSourceArray() const { return m_sourceArray.get(); }
    BubbleTableView* getBubbleTable() const { return m_bubbleTable.get(); }
    eng::EditBox* getTextField() const { return m_textField.get(); }
    AlertMessagePopup* getOpenAlert() const { return m_openAlert.get(); }

    // Bubble data source.
    int rowsForBubbleTable(BubbleTableView* table) override;
    BubbleData* bubbleTableView(BubbleTableView* table, int row) override;

    void backButtonPressed(eng::Object* sender);
    void sendButtonPressed(eng::Object* sender);
    void editBoxReturn(eng::EditBox* editBox) override { sendMessage(editBox); }
    void onExit() override;

    void onHttpRequestCompleted(eng::HttpClient* client, eng::HttpResponse* response);
    void onHttpRequestCompletedForUpdate(eng::HttpClient* client, eng::HttpResponse* response);
    void alertClosed(eng::Object* sender) { m_openAlert.reset(); }

private:
    ChatWindow() = default;
    void addBackButton(const eng::Size& screen);
    void addTextField(const eng::Size& screen);
    void restartPolling();
    void showAlert(std::string_view key);
    std::string gameId() const;

    eng::Ref<Game> m_game;
    eng::WeakDelegate<ChatParent> m_parentWindow;
    eng::Ref<BubbleTableView> m_bubbleTable;
    eng::Ref<eng::EditBox> m_textField;
    eng::Ref<eng::Array> m_sourceArray;
    eng::Weak<AlertMessagePopup> m_openAlert;
};
