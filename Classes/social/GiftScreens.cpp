/*
 * Gives the gift screens their shared steps for dialogs, server replies, touches and pictures. A
 * typical send runs openDialog, closeDialog, showBlocker, the server call and then takeSendReply,
 * which lowers the blocker and turns the reply into a body or an alert. The functions hold no
 * state of their own: callers keep the weak dialog pointer, and each screen has its own
 * TableTouches to remember whether a touch belongs to its table. Game state, user and running
 * scene are looked up on each call and may be null.
 */
#include "social/GiftScreens.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/net/HttpResponse.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/TableView.h"
#include "kit/AlertMessagePopup.h"
#include "kit/BlockingLayer.h"
#include "model/GameManager.h"
#include "model/GameState.h"
#include "model/User.h"
#include "net/GameParser.h"
#include "support/LocalizationManager.h"
#include "support/Utility.h"

namespace gift_screens {

namespace {
// Raising and lowering the blocker must name the same owner, so both functions use this one.
constexpr BlockerOwner kRequestBlocker{0, "gift request"};
constexpr eng::Size kDialogSize{567, 393};
constexpr int kArabic = 12;

eng::Node* runningContent() {
    eng::Scene* scene = eng::Director::shared().getRunningScene();
    return scene ? scene->contentScene() : nullptr;
}
}  // namespace

std::string localized(std::string_view key) { return LocalizationManager::getInstance()->getLocalizedString(key); }

BinaryOptionPopup* openDialog(std::string_view headingKey, const std::string& description,
                              BinaryOptionPopup::Callback act, BinaryOptionPopup::Callback close) {
    eng::Node* parent = runningContent();
    if (!parent) return nullptr;
    // The popup's confirmation side serves as "no" and its cancellation side as "yes", which is
    // why `close` is passed before `act`. Changing the order of the callbacks without the two
    // texts below would make "yes" close the dialog and "no" send.
    auto dialog = BinaryOptionPopup::createWithHeading(localized(headingKey), kDialogSize, std::move(close),
                                                       std::move(act), ZXPopup::kDefaultFrame, true);
    if (!dialog) return nullptr;
    dialog->setConfirmationText(localized("no"));
    dialog->setCancellationText(localized("yes"));
    dialog->setDescriptionText(description);
    parent->addChild(dialog, kAlertZ);
    return dialog.get();  // the scene owns it
}

bool isOpen(const eng::Weak<BinaryOptionPopup>& dialog) {
    eng::Ref<BinaryOptionPopup> open = dialog.lock();
    // A dialog that still exists but has left its parent, or is playing its exit, no longer blocks
    // a new one.
    return open && open->getParent() && !open->isClosing();
}

void closeDialog(eng::Weak<BinaryOptionPopup>& dialog) {
    // The exit is started only once, even when the dialog is already closing by another way; the
    // caller's pointer is cleared in either case.
    if (eng::Ref<BinaryOptionPopup> open = dialog.lock(); open && !open->isClosing()) open->playExitAnimation();
    dialog.reset();
}

std::string questionAbout(std::string_view questionKey, const std::string& name) {
    const char* mark = Utility::getCurrentLanguage() == kArabic ? "\xd8\x9f" : "?";
    return localized(questionKey) + " " + name + " " + mark;
}

void showBlocker(std::string_view textKey) {
    BlockingLayer::addBlockingLayerWithText(localized(textKey), nullptr, kRequestBlocker);
}

void lowerBlocker() { BlockingLayer::removeBlockingLayer(kRequestBlocker); }

void showAlert(std::string_view titleKey, std::string_view messageKey) {
    eng::Node* parent = runningContent();
    if (!parent) return;
    if (auto alert =
            AlertMessagePopup::create(localized(titleKey), localized(messageKey), ZXPopup::kDefaultFrame, true))
        parent->addChild(alert, kAlertZ);
}

eng::Ref<eng::Dictionary> successBody(const eng::HttpResponse* response) {
    if (!response || !response->isSucceed()) return nullptr;
    // A body that is valid JSON but not an object, such as a list, fails the cast and counts as a
    // failure.
    auto body = eng::cast<eng::Dictionary>(GameParser::getCCObjectFromJSON(response->getResponseData()));
    if (!body || body->empty() || body->contains("errors")) return nullptr;
    return body;
}

std::string failureMessage(const eng::HttpResponse* response) {
    // Only a failed response with a negative code counts as unreachable. A code of 500, a null
    // response, or a completed one with a bad body gives the server error.
    if (response && !response->isSucceed() && response->getResponseCode() < 0)
        return "server_unreachable_try_again_later";
    return "server_error_try_again_later";
}

eng::Ref<eng::Dictionary> takeSendReply(const eng::HttpResponse* response, bool shown) {
    // Comes first, before any test of the reply, so that a failed or null reply can't leave the
    // screen blocked.
    lowerBlocker();
    if (response) eng::log("sendGiftRequestCompleted content : {}", response->getResponseData());
    eng::Ref<eng::Dictionary> body = successBody(response);
    if (!body && shown) showAlert("oops", failureMessage(response));
    return body;
}

void applyCoinsSent(const eng::Dictionary* body) {
    User* user = GameManager::sharedManager()->getUser();
    if (!user || !body) return;
    // The list is held in a Ref while it is handed over; a missing key gives null and skips the
    // update.
    if (eng::Ref<eng::Array> sent{body->arrayForKey("updatedSentList")}) user->overrideSentCoinGiftWithNewList(sent);
    if (eng::Ref<eng::Dictionary> asked{body->dictForKey("updatedRcvdReqs")}) user->overrideRequestReceiveList(asked);
}

bool TableTouches::began(eng::TableView* table, eng::Touch* touch) {
    // Decided once per touch: the later events reach the table only if it took the beginning.
    m_inTable = table && table->touchBegan(touch);
    return m_inTable;
}

void TableTouches::moved(eng::TableView* table, eng::Touch* touch) {
    if (m_inTable && table) table->touchMoved(touch);
}

void TableTouches::ended(eng::TableView* table, eng::Touch* touch) {
    if (m_inTable && table) table->touchEnded(touch);
    // Cleared even if the table is null by now, so the next touch starts afresh.
    m_inTable = false;
}

void TableTouches::cancelled(eng::TableView* table, eng::Touch* touch) {
    if (m_inTable && table) table->touchCancelled(touch);
    m_inTable = false;
}

// The caller must store the result, since a replaced placeholder is no longer in the scene.
eng::Ref<IconLoader> replacePlaceholder(const eng::Ref<IconLoader>& placeholder) {
    if (!placeholder || !placeholder->getParent()) return placeholder;
    const eng::Size size = placeholder->getContentSize();
    auto fresh = IconLoader::create({10, 0, 0, 0}, size.width, size.height);
    if (!fresh) return placeholder;
    fresh->setPosition(placeholder->getPosition());
    fresh->setAnchorPoint(placeholder->getAnchorPoint());
    fresh->ignoreAnchorPointForPosition(placeholder->isIgnoreAnchorPointForPosition());
    // The parent is read and given the new loader before the old one is removed, because a removed
    // node has no parent to ask.
    eng::Node* parent = placeholder->getParent();
    parent->addChild(fresh, placeholder->getZOrder());
    placeholder->removeFromParentAndCleanup(true);
    return fresh;
}

void showFriendPicture(IconLoader* avatar, const std::string& socialId) {
    if (!avatar) return;
    if (socialId.empty())
        avatar->loadDefaultImage();
    else
        avatar->loadPlayerPicture(socialId, true, {}, true);
}

// Walks the tree as it is now, so menus added below the node later need another call.
void raiseMenus(eng::Node* node) {
    if (!node) return;
    if (auto* menu = dynamic_cast<eng::Menu*>(node)) menu->setTouchPriority(ZXPopup::kTouchPriority);
    for (const auto& child : node->getChildren())
        raiseMenus(child.get());
}

void setBoxImages(eng::MenuItemSprite* box, bool ticked) {
    if (!box) return;
    auto box1 = eng::Sprite::create(ticked ? "zx-gifts-checkbox-tick.png" : "zx-gifts-checkbox.png");
    auto box2 = eng::Sprite::create(ticked ? "zx-gifts-checkbox.png" : "zx-gifts-checkbox-tick.png");
    if (box1) box->setNormalImage(box1);
    if (box2) box->setSelectedImage(box2);
}

// The ids stay strings in the JSON: 12 and 7 give ["12","7"], and no ids give an empty list.
std::string idsJson(const std::vector<std::string>& ids) {
    auto list = eng::Array::create();
    for (const std::string& id : ids)
        list->addObject(eng::String::create(id));
    return GameParser::convertToJson(list);
}

// Adding 59 carries a started minute over to the next whole one: 1 second becomes 60 and 61 become
// 120, while 0 becomes 59 and stays below a minute.
std::string waitingText(long long secondsLeft) { return Utility::formatTimeDHM(static_cast<int>(secondsLeft + 59)); }

long long nowSeconds() {
    const GameState* state = GameManager::sharedManager()->getGameState();
    // Rounds down to a whole second; without a game state the time is 0.
    return state ? static_cast<long long>(std::floor(state->getCurrentTime())) : 0;
}

long long giftWindow() {
    const GameState* state = GameManager::sharedManager()->getGameState();
    return state ? state->getTimeTillNextGift() : 0;
}

}  // namespace gift_screens
