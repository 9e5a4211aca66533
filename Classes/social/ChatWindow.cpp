/*
 * Runs a match's chat as a loop of polls: updateChat requests the match, the reply handler parses
 * it, and updateWithGame rebuilds the row array and reloads the table, which reads its rows back
 * through the data source methods. A sent message takes a separate request, whose success restarts
 * the poll at once. The row array is shared by sending, polling and the table, and its count also
 * decides scrolling and notification. Replies can arrive after the window has closed, so both
 * handlers check isRunning before touching the screen.
 */
#include "social/ChatWindow.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/render/LabelTTF.h"
#include "engine/scene/Director.h"
#include "engine/scene/NinePatch.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "model/GameManager.h"
#include "model/User.h"
#include "net/Server.h"
#include "net/ServerReply.h"
#include "support/LocalizationManager.h"
#include "support/SoundManager.h"
#include "support/Utility.h"

namespace {
std::string localized(std::string_view key) { return LocalizationManager::getInstance()->getLocalizedString(key); }

constexpr eng::Color4B kShade{0, 0, 0, 200};
constexpr eng::Color4B kClear{255, 127, 154, 0};  // a layer that only carries a menu
constexpr float kTableBottom = 105;
constexpr float kTableHeightLess = 195;  // the title bar above the table and the text field below
constexpr eng::Size kFieldSize{500, 63};

// A null response, or one without its request, counts as no POST, so both reply handlers drop it.
bool isPost(const eng::HttpResponse* response) {
    return response && response->getHttpRequest() &&
           response->getHttpRequest()->getRequestType() == eng::HttpRequest::Type::Post;
}

// Empty without a user or user id; updateWithGame then takes no message as the player's own.
std::string playerId() {
    const User* user = GameManager::sharedManager()->getUser();
    return user && user->getUserID() ? user->getUserID()->value() : std::string();
}
}  // namespace

eng::Ref<ChatWindow> ChatWindow::create(Game* game, ChatParent* parent) {
    eng::Ref<ChatWindow> window{new ChatWindow};
    if (!window->initWithGame(game, parent)) return nullptr;
    window->setGame(game);
    Utility::logFlurryEvent("FLURRY_EVENT_CHAT_BUTTON_CLICKED");
    return window;
}

bool ChatWindow::initWithGame(Game* game, ChatParent* parent) {
    const eng::Size screen = eng::Director::shared().getWinSize();
    if (!UILayerColour::initWithColor(kShade, screen.width, screen.height)) return false;
    m_openAlert.reset();
    m_game = game;
    m_parentWindow = parent;
    chat_title::addBackdrop(this);

    // On a screen 960 high the table is 765 high and, placed at 105, ends at 870, which leaves 90
    // for the title bar.
    m_bubbleTable = BubbleTableView::create({0, 0, screen.width, screen.height - kTableHeightLess});
    if (!m_bubbleTable) return false;
    m_bubbleTable->setVerticalFillOrder(eng::TableFillOrder::TopDown);
    // The content fills the view however few rows there are, so that the pull label below the lowest row shows
    // only while the conversation is pulled up.
    m_bubbleTable->setMinContentLength(screen.height - kTableHeightLess);
    m_bubbleTable->setTableContainer(this);
    m_bubbleTable->setBubbleDataSource(this);
    m_bubbleTable->setSnapInterval(120);
    m_bubbleTable->setShowAvatars(true);
    m_bubbleTable->setTypingBubble(BubbleTypingTypeSomebody);
    m_bubbleTable->setPosition({0, kTableBottom});
    addChild(m_bubbleTable);
    setTouchEnabled(true);

    addTextField(screen);
    addBackButton(screen);

    // The table must exist by now, since updateWithGame fills it. The messages already in the
    // match show first, then a fetch goes out without waiting for the first interval. Without a
    // match there is neither title nor polling.
    if (m_game) {
        showHUD();
        updateWithGame(m_game);
        updateChat(0);
        schedule(&ChatWindow::updateChat, kPollInterval);
    }
    return true;
}

void ChatWindow::addTextField(const eng::Size& screen) {
    auto slot = eng::NinePatch::create("zx-popup-slot.png", {0, 0, 90, 90}, {30, 30, 30, 30});
    m_textField = eng::EditBox::create(kFieldSize, slot);
    if (!m_textField) return;
    m_textField->setPlaceHolder("Say Something");
    m_textField->setFont("Calibri.ttf", 17);
    m_textField->setFontColor({0, 0, 0});
    m_textField->setReturnType(eng::KeyboardReturnType::Done);
    m_textField->setInputMode(eng::EditInputMode::Any);
    m_textField->setDelegate(this);
    m_textField->setMaxLength(kMaxMessageLength);
    // On a screen 640 wide the field goes to x 264 and y 50.4, and the Send button's layer, half a
    // screen further right, to x 584.
    m_textField->setPosition({screen.width / 2 - (screen.width - kFieldSize.width) / 2.5f, kFieldSize.height / 1.25f});
    // Added before the field so that it is drawn behind it.
    if (auto container = eng::Sprite::create("zx-chat-container.png")) {
        container->setPosition({screen.width / 2, 43});
        addChild(container);
    }
    addChild(m_textField);

    auto send =
        eng::MenuItemImage::create("zx-chat-send.png", "zx-chat-send-p.png", {this, &ChatWindow::sendButtonPressed});
    // Without the button the field still works, as editBoxReturn sends the text too.
    if (!send) return;
    const eng::Size sendSize = send->getContentSize();
    if (auto label = eng::LabelTTF::create("SEND", "Grobold.ttf", 24, sendSize, eng::TextAlignment::Center,
                                           eng::VerticalTextAlignment::Center)) {
        label->setPosition({sendSize.width / 2, sendSize.height / 2});
        send->addChild(label);
    }
    auto menu = eng::Menu::create({send.get()});
    auto holder = UILayerColour::create(kClear, sendSize.width, sendSize.height);
    if (!menu || !holder) return;
    menu->setPosition({0, 0});
    holder->addChild(menu);
    holder->setPosition(m_textField->getPosition() + eng::Vec2{screen.width / 2, 0});
    addChild(holder);
}

void ChatWindow::addBackButton(const eng::Size& screen) {
    auto back = eng::MenuItemImage::create("zx-facebook-back@2x.png", "zx-facebook-back-p@2x.png",
                                           {this, &ChatWindow::backButtonPressed});
    if (!back) return;
    const eng::Size size = back->getContentSize();
    auto menu = eng::Menu::create({back.get()});
    auto holder = UILayerColour::create(kClear, size.width, size.height);
    if (!menu || !holder) return;
    menu->setPosition({size.width / 2, size.height / 2});  // the item's lower left corner on the layer's origin
    holder->addChild(menu);
    holder->setPosition({10, screen.height - size.height - 10});
    // Order 2 keeps the button above the title label, which is added at order 1.
    addChild(holder, 2);
}

void ChatWindow::showHUD() { chat_title::show(this, m_game.get()); }

// An empty result stands for no match or no id; updateChat turns it into the retrieval alert
// instead of a request.
std::string ChatWindow::gameId() const {
    return m_game && m_game->hasGameID() ? m_game->getGameID()->value() : std::string();
}

// A failed copy changes nothing but the alert: the current match and rows stay. A good one
// replaces the match here and in the parent even when it has no messages, in which case the rows
// are left alone.
void ChatWindow::updateWithGame(Game* game) {
    if (!game || !game->hasGameID() || game->getGameID()->value().empty()) {
        if (!m_openAlert) showAlert("something_went_wrong_chat_not_retrieved");
        return;
    }
    // This reference keeps the match alive until its messages are read, even if the parent's
    // setGame leads to m_game being replaced.
    eng::Ref<Game> fresh{game};
    m_game = fresh;
    m_parentWindow.call(&ChatParent::setGame, fresh.get());

    eng::Array* messages = fresh->getMessages();
    if (!messages || messages->count() == 0) return;
    const int records = static_cast<int>(messages->count());
    const int held = m_sourceArray ? static_cast<int>(m_sourceArray->count()) : 0;
    // Compared before the array is emptied below. Ten records against nine held rows scroll to the
    // bottom; ten against ten leave the player's position alone.
    const bool scroll = records > held || records == 1;

    if (!m_sourceArray)
        m_sourceArray = eng::Array::create();
    else
        m_sourceArray->removeAllObjects();
    // Two records get three dummies, making five rows. They go in first so that the empty rows
    // stand above the messages.
    for (int i = records; i < kMinimumRows; ++i) {
        auto dummy = BubbleData::createWithText("Dummy", kDummyDate, BubbleTypeMine);
        if (!dummy) continue;
        dummy->setDummy(true);
        m_sourceArray->addObject(dummy);
    }
    if (m_bubbleTable) m_bubbleTable->clearAll();

    const std::string me = playerId();
    for (size_t i = 0; i < messages->count(); ++i) {
        const auto* record = messages->at<eng::Dictionary>(i);
        // Hidden messages get no row, though they are included in the record count used above for
        // padding and scrolling.
        if (!record || record->intValue("t") == kHiddenMessageType) continue;
        if (!record->objectForKey("m")) eng::log("YO!");
        // Without a player id each message is shown as the other player's, even one whose sender
        // is empty too.
        const bool mine = !me.empty() && record->text("s") == me;
        auto bubble = BubbleData::createWithText(record->text("m"), static_cast<long long>(record->doubleValue("ts")),
                                                 mine ? BubbleTypeMine : BubbleTypeSomeoneElse);
        if (bubble) m_sourceArray->addObject(bubble);
    }
    if (!m_bubbleTable) return;
    m_bubbleTable->reloadData();
    if (scroll) scrollToBottom();
}

void ChatWindow::scrollToBottom() {
    if (!m_bubbleTable) return;
    // Offset zero shows the lower end of the content, where the last rows of the top-down table
    // are.
    m_bubbleTable->setContentOffset({0, 0}, false);
    // A flag left set would make updateChat go on skipping its fetches.
    m_bubbleTable->setIsScrolling(false);
}

// A call skipped while the conversation moves is not queued; the next scheduled one tries again,
// so rows are not rebuilt under the player's finger by a new request.
void ChatWindow::updateChat(float) {
    if (m_bubbleTable && (m_bubbleTable->isDragging() || m_bubbleTable->isScrolling())) return;
    const std::string id = gameId();
    if (id.empty()) return updateWithGame(nullptr);
    Server::sharedServer()->getGame(id, {this, &ChatWindow::onHttpRequestCompletedForUpdate});
}

void ChatWindow::onHttpRequestCompletedForUpdate(eng::HttpClient*, eng::HttpResponse* response) {
    if (response) eng::log("{}", response->getResponseData());
    // A failed poll passes without an alert, and the next interval tries again. A successful reply
    // that gives no match does reach the alert, through updateWithGame.
    if (!isPost(response) || !response->isSucceed()) return;
    eng::log("Post Request Completed!");
    eng::Ref<Game> game = Game::create(response->getResponseData());
    if (!isRunning()) {
        // A window already closed keeps nothing on screen up to date; the screen below still takes the fresh copy.
        if (game && game->hasGameID() && !game->getGameID()->value().empty())
            m_parentWindow.call(&ChatParent::setGame, game.get());
        return;
    }
    updateWithGame(game);
}

int ChatWindow::rowsForBubbleTable(BubbleTableView*) {
    return m_sourceArray ? static_cast<int>(m_sourceArray->count()) : 0;
}

BubbleData* ChatWindow::bubbleTableView(BubbleTableView*, int row) {
    if (!m_sourceArray || row < 0 || static_cast<size_t>(row) >= m_sourceArray->count()) return nullptr;
    return m_sourceArray->at<BubbleData>(static_cast<size_t>(row));
}

void ChatWindow::sendButtonPressed(eng::Object*) {
    SoundManager::sharedSoundManager()->playPlayButtonSound();
    sendMessage(m_textField);
}

// Serves both the Send button and the keyboard's return. The text is copied before the field is
// cleared, as the bubble and the request still need it. The new bubble joins the array without a
// table reload. Dummies count for the notification as well: one visible loaded message makes five
// rows, so the next send makes six and notifies nobody.
void ChatWindow::sendMessage(eng::EditBox* editBox) {
    if (!editBox || editBox->getText().empty()) return;
    const std::string text = editBox->getText();
    editBox->setText({});
    if (!m_sourceArray) m_sourceArray = eng::Array::create();
    if (auto bubble = BubbleData::createWithText(text, static_cast<long long>(eng::clock().wallTime()), BubbleTypeMine))
        m_sourceArray->addObject(bubble);
    // Only the first message of a conversation that had none tells the other player.
    const bool notify = m_sourceArray->count() == 1;
    Server::sharedServer()->sendChatMessage(text, gameId(), notify, true, {this, &ChatWindow::onHttpRequestCompleted});
}

void ChatWindow::onHttpRequestCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    if (response) eng::log("{}", response->getResponseData());
    if (!isPost(response)) return;
    // Once the window is closed, a late reply must neither start the poll again nor raise an
    // alert.
    if (!isRunning()) return;
    // A reply that carries "errors" did not store the message, whatever its status.
    if (ServerReply(response).ok())
        restartPolling();
    else
        showAlert("something_went_wrong_message_not_pushed");
}

// Unscheduling first makes the interval count afresh: if a send is confirmed 14 seconds into it,
// the fetch goes out now and the next one 15 seconds later, not one.
void ChatWindow::restartPolling() {
    unschedule(&ChatWindow::updateChat);
    updateChat(0);
    schedule(&ChatWindow::updateChat, kPollInterval);
}

// The popup goes on the scene, above this window. Nothing shows while the window is not running,
// so a failure during initWithGame stays silent and a later poll reports it.
void ChatWindow::showAlert(std::string_view key) {
    eng::Scene* scene = eng::Director::shared().getRunningScene();
    if (!scene || !isRunning()) return;
    const bool retrieval = key == "something_went_wrong_chat_not_retrieved";
    auto alert = retrieval
                     ? AlertMessagePopup::create(localized("oops"), localized(key), this, &ChatWindow::alertClosed)
                     : AlertMessagePopup::create(localized("oops"), localized(key), ZXPopup::kDefaultFrame, true);
    if (!alert) return;
    scene->addChild(alert, 100);
    // Only the retrieval alert is remembered, until alertClosed clears it, so polls that keep
    // failing do not stack popups. Each failed send shows its own.
    if (retrieval) m_openAlert = alert.get();
}

void ChatWindow::backButtonPressed(eng::Object*) {
    SoundManager::sharedSoundManager()->playPlayButtonSound();
    // Comes last because leaving the parent can release the window.
    removeFromParentAndCleanup(true);
}

void ChatWindow::onExit() {
    // The keyboard is closed while the field is still on its way out, so that it does not outlast
    // the chat.
    if (m_textField && m_textField->isEditing()) m_textField->closeKeyboard();
    UILayerColour::onExit();
}
