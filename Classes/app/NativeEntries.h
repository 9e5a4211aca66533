#pragma once
// The plain entries behind the functions that the app's Java part calls. The exported functions only convert their
// arguments and call these; the desktop's services call them directly. Entries that change the game run on the main
// thread (the exports queue them there); the queries answer at once on the caller's thread, and answer 0, false or
// the empty text while there is no player or no server settings yet.

#include <string>
#include <vector>

namespace native {

// Ads: the six video events go to the ads bridge's delegate.
void adWillAppear();
void adWillDisappear();
void adDidAppear();
void adDidDisappear();
void adDidSuccess();
void adDidFailed();
/// The close button of an ad: an analytics event, then "AdsCrossPressed".
void adsCrossButtonPressed();

// Social network.
void fbLoginSuccess();
void fbLoginFail();
void fbFriendRequestFailed();
void fbPageLiked(bool liked);
void fbPageFailed();
void fbPhotoUploadSuccess();
void fbPhotoUploadFailed();
/// A JSON array of friend objects; anything else counts as a failed request.
void fbFriendsFetched(const std::string& json);
struct FriendScore {
    std::string uid, firstName, score;
};
void fbFriendsScoresFetched(const std::vector<FriendScore>& scores);
bool isFacebookFriendAlreadyInvited(const std::string& socialId);
/// Java hears whether a game with the friend may start.
void checkFBFriendLimitForFriend(const std::string& socialId);
/// Java hears what the invitations earned.
void fbInviteFriendReward(const std::vector<std::string>& socialIds);

// Billing.
/// A JSON object of product id -> details.
void verifyProductsSucceeded(const std::string& json);
void verifyProductsFailed();
void purchaseSucceeded(const std::string& productId, const std::string& transactionId, const std::string& receiptId,
                       const std::string& data);
void purchaseFailed(const std::string& productId, const std::string& error);

// Device services.
/// The answer to a picture download; `handle` is the one the request passed.
void imageDownloaded(bool success, int handle, const std::string& path);
int gameCoins();
int coinsToStartGame();
int maxFriendLimitCount();
std::string userId();
bool isGameSoundEnabled();
void showInAppUI();
std::string avatarFilePath(const std::string& itemId, bool big);
std::string avatarSavePath(const std::string& itemId, bool big);
std::string avatarThumbKey(const std::string& itemId, bool big);
std::string avatarPicUrl(const std::string& resourceKey);
void setAvatarResKey(const std::string& itemId, bool big);
/// The salt of the reward tokens, shared with the game server. Never logged.
std::string sha512Salt();
void updatePushHandler(const std::string& token);
void checkRefresh();
/// `gameMessage` is non-zero for a game message, zero for a nudge.
void handlePushNotification(int gameMessage, const std::string& gameId);
void handleGiftPushNotification(const std::string& rewardType, const std::string& amount);
void startGameWithPlayer(const std::string& socialId, const std::string& name);
void logNotEnoughCoins();
void sendServerStats(const std::string& deviceId, const std::string& deviceType, const std::string& deviceOs,
                     const std::string& deviceOsVersion, const std::string& gameVersion);
void constructMainMenu();

// The poke player's buttons.
void pokeSendButtonPressed(int handle);
void pokeCrossButtonPressed();

}  // namespace native
