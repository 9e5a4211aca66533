#pragma once
// What every gift screen does the same way: the yes/no dialog, the question about one friend, the progress blocker,
// the reading of a gift reply and its alerts, the friend's picture and the id lists sent to the server.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handler.h"
#include "engine/core/Values.h"
#include "engine/scenefile/AnimationManager.h"
#include "engine/scenefile/NodeLoader.h"
#include "engine/ui/MenuItemSprite.h"
#include "kit/BinaryOptionPopup.h"
#include "kit/SceneFile.h"
#include "store/IconLoader.h"

namespace eng {
class HttpResponse;
class Node;
class TableView;
class Touch;
}  // namespace eng

namespace gift_screens {

constexpr const char* kHint = "00-HINT";
constexpr const char* kCoin = "01-COIN";
constexpr const char* kPending = "00-PENDING";
constexpr const char* kAccepted = "01-ACCEPTED";
constexpr const char* kCanSend = "03-CAN-SEND";
constexpr const char* kMaxReached = "01-HINTS-MAX-REACHED";
constexpr int kAlertZ = 100;
constexpr float kRowWidth = 490, kRowHeight = 114;

// Notifications of the gift screens.
constexpr const char* kUiLoaded = "noti-gift-ui-loaded";
constexpr const char* kSendListUpdated = "noti-gift-send-list-updated";
constexpr const char* kGiftCountUpdate = "updateGiftCount";
constexpr const char* kCoinUpdate = "updateCoinUI";
constexpr const char* kFriendsBoardFetched = "fb-ld-fetched";

std::string localized(std::string_view key);

/// The dialog over the running scene: "no" (left) calls `close`, "yes" (right) calls `act`. Null when there is no
/// scene.
BinaryOptionPopup* openDialog(std::string_view headingKey, const std::string& description,
                              BinaryOptionPopup::Callback act, BinaryOptionPopup::Callback close);
/// Whether a dialog is open and not on its way out; a dialog closed any way (back key included) counts as gone.
bool isOpen(const eng::Weak<BinaryOptionPopup>& dialog);
void closeDialog(eng::Weak<BinaryOptionPopup>& dialog);

/// "question name ?", with the Arabic question mark in Arabic.
std::string questionAbout(std::string_view questionKey, const std::string& name);

void showBlocker(std::string_view textKey);
void lowerBlocker();

/// An alert of two keys over the running scene.
void showAlert(std::string_view titleKey, std::string_view messageKey);

/// A gift reply's body as an object: null unless the request completed, the body is a non-empty object and it
/// carries no "errors".
eng::Ref<eng::Dictionary> successBody(const eng::HttpResponse* response);
/// The message of a failed gift reply: "server_unreachable_try_again_later" when no HTTP response came, else
/// "server_error_try_again_later".
std::string failureMessage(const eng::HttpResponse* response);
/// A sending reply as it comes back: the blocker comes down, the reply is logged and, while the screen is shown, a
/// failed one is alerted. The body of a successful reply, else null.
eng::Ref<eng::Dictionary> takeSendReply(const eng::HttpResponse* response, bool shown);
/// The player's sent coin gifts and received requests as a reply to sending coins returns them; a list the reply
/// lacks stays as it was.
void applyCoinsSent(const eng::Dictionary* body);

/// Hands a touch on to a table when it began inside it, so that a list scrolls under a popup that takes every touch.
class TableTouches {
public:
    /// Whether the table took the touch.
    bool began(eng::TableView* table, eng::Touch* touch);
    void moved(eng::TableView* table, eng::Touch* touch);
    void ended(eng::TableView* table, eng::Touch* touch);
    void cancelled(eng::TableView* table, eng::Touch* touch);
    /// The table is being replaced: the touch under way goes to none.
    void forget() { m_inTable = false; }

private:
    bool m_inTable = false;
};

/// Puts a new loader of the placeholder's size, place and parent in its stead; answers the new one (the old when it
/// has no parent).
eng::Ref<IconLoader> replacePlaceholder(const eng::Ref<IconLoader>& placeholder);
/// The friend's social-network picture, or the default picture without an id.
void showFriendPicture(IconLoader* avatar, const std::string& socialId);

/// Every menu below the node takes touches with the popups' priority, ahead of the screens beneath.
void raiseMenus(eng::Node* node);
/// A check box's pictures: ticked shows the tick normally and the empty box when pressed, unticked the reverse.
void setBoxImages(eng::MenuItemSprite* box, bool ticked);
using kit_scene::readFile;

template <class T>
bool bindMember(std::string_view name, std::string_view wanted, eng::Node* node, eng::Ref<T>& member) {
    if (name != wanted) return false;
    member = eng::cast<T>(node);
    return true;
}

/// The compact JSON text of an array of ids.
std::string idsJson(const std::vector<std::string>& ids);
/// The time-left text of a friend: the seconds left plus 59, in days, hours and minutes.
std::string waitingText(long long secondsLeft);
/// Now and the gift window, in whole seconds of the server clock.
long long nowSeconds();
long long giftWindow();

}  // namespace gift_screens
