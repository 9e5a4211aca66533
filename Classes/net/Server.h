#pragma once
// The one client of the game server. Every request is one method: it builds the request's JSON object, signs it
// (time, game version, application id, build type and an MD5 over the sorted fields and the signing constant) and
// posts it to the base address plus the request's path. The reply goes to the callback, which holds its target until
// then; a null callback sends all the same and drops the reply. Passwords never reach the log.

#include <json/json.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Values.h"
#include "engine/net/HttpRequest.h"

class Server {
public:
    /// Built from (target, member): `server->getNews({this, &NewsWindow::onNews})`.
    using Reply = eng::HttpRequest::Callback;

    /// What the server asks of the rest of the game; the app fills it at start-up. An empty hook reads as empty
    /// text and does nothing.
    struct Hooks {
        std::function<std::string()> playerId;                  // the logged-in player's id
        std::function<std::string()> appId;                     // the application id that the platform reports
        std::function<void(const std::string& name)> logEvent;  // an analytics event without parameters
        std::function<std::string(const std::string& itemId, const std::string& clientTs)> freePokeToken;
        std::function<std::string(const std::string& clientTs)> giftBoostToken;
    };

    static Server* sharedServer();

    void setHooks(Hooks hooks) { m_hooks = std::move(hooks); }
    /// Replaces the address of the settings (the desktop's in-process server); empty returns to the settings.
    void setServerBaseURL(std::string url);
    std::string serverBaseURL() const;

    /// The device's description, as the platform reports it.
    void launch(std::string deviceId, std::string deviceType, std::string deviceOs, std::string deviceOsVersion,
                std::string gameVersion);
    void setPushToken(std::string token) { m_pushToken = std::move(token); }
    const std::string& pushToken() const { return m_pushToken; }
    /// The device type that the platform reported at launch.
    const std::string& deviceType() const { return m_deviceType; }

    /// Adds "__ts", "gameVersion", "appId", "buildType" and the "auth" signature over every other field.
    void appendAuthAndTS(Json::Value& object) const;
    /// The download address of a resource; null for a null key.
    eng::Ref<eng::String> getResourcePathForKey(const eng::String* key) const;

    // Log-in, sync and device.
    void loginWithEmail(const std::string& email, const std::string& password, Reply reply);
    void registerWithEmail(const std::string& email, const std::string& password, Reply reply);
    void loginWithFB(const std::string& facebookId, Reply reply);
    void registerWithFB(const std::string& facebookId, const std::string& nick, const std::optional<std::string>& age,
                        const std::optional<std::string>& gender, Reply reply);
    void autoLogin(Reply reply);
    /// Sends nothing, and never calls back, without a logged-in player.
    void serverSync(Reply reply);
    void getUpdates(Reply reply);
    void updatePushToken(const std::string& userId, const std::string& previousToken, const std::string& currentToken,
                         Reply reply);

    // Match play. The data dictionaries hold the turn's texts ("turnCount", "invitedScore", "isRandom" ...).
    void startGame(bool isBot, const eng::Dictionary* data, const std::string& roundJson, const std::string& gameJson,
                   Reply reply);
    void doTurn(bool isBot, const eng::Dictionary* data, const std::string& roundJson, const std::string& gameJson,
                Reply reply);
    void doTurnForSinglePlayer(const eng::Dictionary* data, const std::string& gameJson, Reply reply);
    void getGame(const std::string& gameId, Reply reply);
    void getGameStatusWithGameId(const std::string& gameId, Reply reply);
    void resignGame(const std::string& gameId, Reply reply);
    void resignSinglePlayerGame(const std::string& gameId, Reply reply);
    void setGameRequestStatus(const std::string& gameId, bool accepted, Reply reply);
    void sendChatMessage(const std::string& message, const std::string& gameId, bool doNotify, bool doSave,
                         Reply reply);
    void sendNudge(const std::string& gameId, bool doNotify, Reply reply);
    void getUserStats(Reply reply);

    // Players, profile and social.
    void randomUser(int maxAutoAccept, Reply reply);
    /// Searches by the first given of nick, e-mail and phone.
    void searchUser(const std::optional<std::string>& nick, const std::optional<std::string>& email,
                    const std::optional<std::string>& phone, Reply reply);
    void getLastConnectedTime(const eng::Array* criteria, int infoEnums, const std::string& queryBy, Reply reply);
    /// Sends the profile fields that the dictionary holds.
    void updateProfile(const eng::Dictionary* fields, Reply reply);
    void userExist(const std::optional<std::string>& facebookId, const std::optional<std::string>& gamecenterId,
                   Reply reply);
    void purchaseAvatar(const std::string& avatarId, const std::string& customProperties, Reply reply);
    void checkFBGamePlay(const std::string& invitedFacebookId, Reply reply);
    void fbLogout(const std::string& userId, Reply reply);
    void fbInviteFriends(const std::string& userId, const eng::Array* ids, Reply reply);
    void updateFlag(const std::string& flagTitle, Reply reply);

    // Gifts, pokes, coins and goods.
    void receiveGifts(const std::string& sendersJson, Reply reply);
    void sendGifts(const std::string& receiverIdsJson, const std::string& giftId, Reply reply);
    void requestGift(const std::string& fbIds, Reply reply);
    void checkGiftStatusOfFbFriends(const std::string& fbIds, Reply reply);
    void startGiftBoost(Reply reply);
    void sendPoke(const std::string& itemId, const std::string& gameId, const std::string& extraInfo, Reply reply);
    /// A poke paid for by a watched video.
    void sendFreePoke(const std::string& itemId, const std::string& gameId, const std::string& extraInfo, Reply reply);
    void consumePoke(const std::string& gameId, const std::string& stashFromId, const std::string& itemId,
                     const std::string& stashedTs, Reply reply);
    void getInAppList(Reply reply);
    void updateCoins(const std::string& productId, const std::string& inAppTransId, const std::string& extraInfo,
                     Reply reply);
    static constexpr const char* kUpdateCoinsPath = "/updatecoins";
    /// The same request, signed and logged but not sent: a paid pack's credit is kept on the device, as these bytes,
    /// until the server has credited it.
    eng::Ref<eng::HttpRequest> updateCoinsRequest(const std::string& productId, const std::string& inAppTransId,
                                                  const std::string& extraInfo, Reply reply);
    /// Sends a request made here on the game's queue.
    static void send(eng::HttpRequest* request);
    /// Sends a request's signed bytes again, unchanged, to the path under the current base address.
    void resend(std::string_view path, std::string signedBody, Reply reply);
    void deductCoins(int coins, Reply reply);
    /// Tagged with the root id; a version of -1 is not sent.
    void getVirtualGood(const std::string& rootId, int version, Reply reply);
    void getNews(Reply reply);
    void getCrossPromo(Reply reply);

    // Unsigned GET requests.
    void getResource(const std::string& key, const std::string& tag, Reply reply);
    /// Category 0 is all categories, 1 to 4 one each; tagged with the category number.
    void getLeaderBoard(int category, Reply reply);
    void getLeaderBoardByLeaderboardId(int category, const std::string& leaderboardId, Reply reply);

private:
    /// How a request is logged: not at all, or with this text before "URL = ".
    using LogLabel = std::optional<std::string_view>;
    static constexpr LogLabel kNoLog = std::nullopt;
    static constexpr LogLabel kPlainLog = "";

    std::string playerId() const;
    std::string clientTime() const;
    eng::Ref<eng::HttpRequest> makePost(std::string_view path, Json::Value body, Reply reply, LogLabel label,
                                        std::string tag = {});
    void post(std::string_view path, Json::Value body, Reply reply, LogLabel label, std::string tag = {});
    void get(std::string url, Reply reply, std::string tag, std::string_view logFormatName);

    Hooks m_hooks;
    std::string m_baseURL;
    std::string m_pushToken;
    std::string m_deviceId;
    std::string m_deviceType;
    std::string m_deviceOs;
    std::string m_deviceOsVersion;
    std::string m_deviceGameVersion;
};
