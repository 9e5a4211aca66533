/*
 * Translates plain C++ values from the Java exports into calls on the game's shared managers, and
 * managers' answers back into plain values. Text is parsed into engine objects here, social IDs
 * are checked here, and handles are resolved to live objects here, so the managers receive
 * finished data. The functions that return a value fall back to zero, false or an empty string
 * when the player, game state or item is missing. Those that change the game expect to run on the
 * main thread, which the exports arrange by queuing them.
 */
#include "app/NativeEntries.h"

#include "account/InAppWindowPopup.h"
#include "bridges/AdsHandler.h"
#include "bridges/FBNativeBridgeManager.h"
#include "bridges/FacebookManager.h"
#include "bridges/ImageDownloadDelegate.h"
#include "bridges/InAppManager.h"
#include "bridges/JavaHandles.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/java/JavaBridge.h"
#include "engine/scene/Director.h"
#include "engine/storage/Json.h"
#include "engine/storage/UserDefault.h"
#include "kit/WindowManager.h"
#include "login/LoginHandler.h"
#include "model/GameManager.h"
#include "model/GameState.h"
#include "model/User.h"
#include "net/Server.h"
#include "store/ResourceUtil.h"
#include "store/StoreManager.h"
#include "store/VItem.h"
#include "support/SafePath.h"
#include "support/Settings.h"
#include "support/SoundManager.h"
#include "support/Utility.h"

namespace {

// Builds the small text dictionaries used for events and pushes. The key comes first in each pair,
// while setText takes the value first.
eng::Ref<eng::Dictionary> dictionaryOf(std::initializer_list<std::pair<const char*, std::string>> entries) {
    eng::Ref<eng::Dictionary> d = eng::Dictionary::create();
    for (const auto& [key, value] : entries)
        d->setText(value, key);
    return d;
}

// May be null, so each caller below tests it before use; the same holds for user().
GameState* gameState() { return GameManager::sharedManager()->getGameState(); }
User* user() { return GameManager::sharedManager()->getUser(); }

}  // namespace

namespace native {

void adWillAppear() { AdsHandler::sharedAdsHandler()->adWillAppear(); }
void adWillDisappear() { AdsHandler::sharedAdsHandler()->adWillDisappear(); }
void adDidAppear() { AdsHandler::sharedAdsHandler()->adDidAppear(); }
void adDidDisappear() { AdsHandler::sharedAdsHandler()->adDidDisappear(); }
void adDidSuccess() { AdsHandler::sharedAdsHandler()->adDidSuccess(); }
void adDidFailed() { AdsHandler::sharedAdsHandler()->adDidFailed(); }

// Uses a notification, so the screen showing the ad reacts without being known here.
void adsCrossButtonPressed() {
    Utility::logFlurryEvent("FLURRY_EVENT_REMOVE_ADS_CLICKED");
    eng::NotificationCenter::shared().postNotification("AdsCrossPressed");
}

void fbLoginSuccess() { FacebookManager::sharedFacebookManager()->loginSuccess(); }
void fbLoginFail() { FacebookManager::sharedFacebookManager()->loginFail(); }
void fbFriendRequestFailed() { FacebookManager::sharedFacebookManager()->FBFriendRequestFailed(); }
void fbPageLiked(bool liked) { FacebookManager::sharedFacebookManager()->FBPageLiked(liked); }
void fbPageFailed() { FacebookManager::sharedFacebookManager()->FBPageFailed(); }
void fbPhotoUploadSuccess() { FacebookManager::sharedFacebookManager()->FBUploadPhotoSuccess(); }
void fbPhotoUploadFailed() { FacebookManager::sharedFacebookManager()->FBUploadPhotoFail(); }

void fbFriendsFetched(const std::string& json) {
    // Malformed text and valid JSON of another kind end alike: {"a":1} parses to a dictionary, the
    // cast to an array gives null, and the failure branch runs. An empty list [] is an array and
    // counts as success.
    const eng::Ref<eng::Array> friends = eng::cast<eng::Array>(eng::json::toValue(eng::json::parseOrNull(json)));
    if (!friends) {
        eng::log("The friends list is not a JSON array; the request counts as failed");
        return FacebookManager::sharedFacebookManager()->FBGetFriendsFail();
    }
    FacebookManager::sharedFacebookManager()->FBGetFriendsSuccess(friends);
}

void fbFriendsScoresFetched(const std::vector<FriendScore>& scores) {
    // The entries use the same three keys as the Java maps, and the scores stay text. With no
    // friends an empty list is still delivered, so the request completes.
    eng::Ref<eng::Array> list = eng::Array::create();
    for (const FriendScore& score : scores) {
        eng::Ref<eng::Dictionary> entry = eng::Dictionary::create();
        entry->setText(score.uid, "uid");
        entry->setText(score.firstName, "first_name");
        entry->setText(score.score, "fb-score");
        list->addObject(entry);
    }
    FacebookManager::sharedFacebookManager()->leaderBoardReqCompleted(list);
}

bool isFacebookFriendAlreadyInvited(const std::string& socialId) {
    const User* player = user();
    // The order matters: the ID is checked before it is looked up, and the player is tested before
    // being used.
    return SafePath::isSafeId(socialId) && player && player->isFacebookFriendAlreadyInvited(socialId);
}

void checkFBFriendLimitForFriend(const std::string& socialId) {
    FBNativeBridgeManager* bridge = FBNativeBridgeManager::sharedInstance();
    // A refused ID is answered through the usual reply function with nulls instead of being
    // dropped, so the request does not stay open.
    if (!SafePath::isSafeId(socialId)) return bridge->onFriendLimitReply(nullptr, nullptr);
    bridge->checkFriendLimit(socialId);
}

void fbInviteFriendReward(const std::vector<std::string>& socialIds) {
    std::vector<std::string> ids;
    // Refused IDs are left out one by one: of three with one refused, the other two are still
    // sent.
    for (const std::string& id : socialIds)
        if (SafePath::isSafeId(id)) ids.push_back(id);
    FBNativeBridgeManager* bridge = FBNativeBridgeManager::sharedInstance();
    // With nothing left to send, whether the list came empty or was all refused, the reply is
    // given directly and no request starts.
    if (ids.empty()) return bridge->onInviteRewardReply(nullptr, nullptr);
    bridge->inviteFriends(ids);
}

void verifyProductsSucceeded(const std::string& json) {
    const eng::Ref<eng::Dictionary> products =
        eng::cast<eng::Dictionary>(eng::json::toValue(eng::json::parseOrNull(json)));
    // The products are null when the text is not a JSON object, so the receiver cannot rely on
    // them even though the first argument is true.
    InAppManager::sharedInAppManager()->didReceiveProductsVerfication(true, products, true);
}

void verifyProductsFailed() { InAppManager::sharedInAppManager()->didReceiveProductsVerfication(false, nullptr, true); }

void purchaseSucceeded(const std::string& productId, const std::string& transactionId, const std::string& receiptId,
                       const std::string& data) {
    InAppManager::sharedInAppManager()->didCompletePurchase(productId, transactionId, receiptId, data);
}

void purchaseFailed(const std::string& productId, const std::string& error) {
    InAppManager::sharedInAppManager()->didNotCompletePurchase(productId, error);
}

void imageDownloaded(bool success, int handle, const std::string& path) {
    // The counted reference keeps the loader alive during the callback, even if the callback drops
    // the last other one.
    const eng::Ref<eng::Object> loader = JavaHandles::shared().objectFor(handle);
    // A cast of null gives null, so the single test below covers both a missing object and one of
    // another type.
    auto* delegate = dynamic_cast<ImageDownloadDelegate*>(loader.get());
    if (!delegate) return;  // unknown, gone, or not a loader
    delegate->ImageDownloadCallback(success, path);
}

int gameCoins() {
    GameState* state = gameState();
    // Java's side takes a jint, hence the narrowing cast to int.
    return state ? static_cast<int>(state->getCoins()) : 0;
}

int coinsToStartGame() {
    const GameState* state = gameState();
    return state ? state->getCoinRequiredToStartAGame() : 0;
}

int maxFriendLimitCount() {
    const GameState* state = gameState();
    // Despite the function's name the number is the game state's limit on games with social
    // friends.
    return state ? state->getMaxFbGamesCount() : 0;
}

std::string userId() {
    const User* player = user();
    // The ID object is tested as well as the player, because a user can exist before an ID is set.
    return player && player->getUserID() ? player->getUserID()->value() : std::string();
}

bool isGameSoundEnabled() { return !SoundManager::sharedSoundManager()->isMute(); }

void showInAppUI() {
    // Java asks for the coin store over whatever is on screen, as when coins run short.
    eng::Scene* scene = eng::Director::shared().getRunningScene();
    // Without a running scene there is nothing to attach the popup to, and the request is dropped.
    if (!scene) return;
    // The z-order of 10 draws the popup above children of the scene with lower values. If create
    // gives null, nothing is added.
    if (eng::Ref<InAppWindowPopup> store = InAppWindowPopup::create(true)) scene->addChild(store.get(), 10);
}

std::string avatarFilePath(const std::string& itemId, bool big) {
    const StoreBaseItem* item = StoreManager::sharedManager()->getItem(itemId);
    // ResourceUtil chooses the path for reading the picture; avatarSavePath returns the item's own
    // path for storing it.
    return item ? ResourceUtil::getResourceThumbPath(item, big) : std::string();
}

std::string avatarSavePath(const std::string& itemId, bool big) {
    const StoreBaseItem* item = StoreManager::sharedManager()->getItem(itemId);
    return item ? item->getThumbPath(big) : std::string();
}

std::string avatarThumbKey(const std::string& itemId, bool big) {
    const StoreBaseItem* item = StoreManager::sharedManager()->getItem(itemId);
    // Two things can be missing, the item and its key for this size; both lead to the empty
    // string.
    const eng::String* key = item ? item->getThumbKey(big) : nullptr;
    return key ? key->value() : std::string();
}

std::string avatarPicUrl(const std::string& resourceKey) {
    const eng::Ref<eng::String> key = eng::String::create(resourceKey);
    // The server call takes an engine string, so the key is wrapped first and the result unwrapped
    // with a null test.
    const eng::Ref<eng::String> url = Server::sharedServer()->getResourcePathForKey(key);
    return url ? url->value() : std::string();
}

void setAvatarResKey(const std::string& itemId, bool big) {
    // Java saved a downloaded thumbnail: the file is current from now on (left to the next flush).
    const StoreBaseItem* item = StoreManager::sharedManager()->getItem(itemId);
    const eng::String* key = item ? item->getThumbKey(big) : nullptr;
    // Stores the key the item has now under a name that depends on the size. If the item later
    // gets a new key, the stored one no longer equals it, which shows that the saved file is out
    // of date.
    if (key) eng::UserDefault::shared().setStringForKey(item->getSavedThumbKey(big), key->value());
}

std::string sha512Salt() { return Settings::shared().tokenSalt(); }

void updatePushHandler(const std::string& token) { LoginHandler::sharedHandler()->updatePushID(token); }

void checkRefresh() { GameManager::sharedManager()->checkRefresh(); }

void handlePushNotification(int gameMessage, const std::string& gameId) {
    // Any non-zero message keeps the game's ID for later use and opens nothing here; zero marks an
    // answer to a nudge, and its ID is ignored.
    if (gameMessage != 0) {
        GameManager::sharedManager()->setTempData(dictionaryOf({{"gameID", gameId}}), 1);
    } else {
        Utility::logFlurryEvent("FLURRY_EVENT_USER_RESPOND_NUDGE");
    }
    // Logged for both kinds of push, so a nudge produces two events.
    Utility::logFlurryEvent("FLURRY_EVENT_GAME_LAUNCH_ON_PUSH_NOTIFICATION");
}

void handleGiftPushNotification(const std::string& rewardType, const std::string& amount) {
    eng::log("reward = {}", rewardType);
    eng::log("amount = {}", amount);
    eng::log("In nativeHandleGiftPushNotification method");
    // Both values go on as text under these two keys, unchecked; reading the amount as a number is
    // left to the receiver.
    GameManager::sharedManager()->receivedNewGift(dictionaryOf({{"rewardType", rewardType}, {"amount", amount}}));
}

void startGameWithPlayer(const std::string& socialId, const std::string& name) {
    // The name is passed on unchecked; only the ID decides whether a game is started.
    if (!SafePath::isSafeId(socialId)) return;
    Utility::startGameAndroid(socialId, name);
}

void logNotEnoughCoins() {
    // The window name is fixed text, because this entry is called only from the friend picker's
    // export.
    Utility::logFlurryEvent("FLURRY_EVENT_IN_APP_POPUP_SHOWN",
                            dictionaryOf({{"FLURRY_EVENT_IN_APP_CURRENT_WINDOW", "Facebook Friend Selection"}}));
    Utility::logFlurryEvent("FLURRY_EVENT_NOT_ENOUGH_COINS");
}

void sendServerStats(const std::string& deviceId, const std::string& deviceType, const std::string& deviceOs,
                     const std::string& deviceOsVersion, const std::string& gameVersion) {
    Server::sharedServer()->launch(deviceId, deviceType, deviceOs, deviceOsVersion, gameVersion);
}

// The menu slides in from the left.
void constructMainMenu() { WindowManager::sharedWindowManager()->showMainMenu(kTransitionSlideFromLeft, false, ""); }

void pokeSendButtonPressed(int handle) {
    // The reference is held until the notification has been posted, so the item cannot vanish
    // while observers handle it.
    const eng::Ref<eng::Object> item = JavaHandles::shared().objectFor(handle);
    if (!item) return;  // unknown, or the catalogue was replaced
    eng::NotificationCenter::shared().postNotification("sendPokeNotif", item);
}

// Sent without an object, unlike the send button's notification, so observers must not expect an
// item.
void pokeCrossButtonPressed() { eng::NotificationCenter::shared().postNotification("crossPokeNotif"); }

}  // namespace native
