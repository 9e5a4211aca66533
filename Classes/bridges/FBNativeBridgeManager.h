#pragma once
// Answers the two questions of the Java friend picker that need the game server: may a game with this friend
// start (the limit of social games), and what inviting friends earned. Each answer goes back to Java, also when
// the server could not be reached, so that the picker never waits for ever.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Values.h"

namespace eng {
class HttpClient;
class HttpResponse;
}  // namespace eng

class FBNativeBridgeManager : public eng::Object {
public:
    static FBNativeBridgeManager* sharedInstance();

    /// Java "friendLimitValid" with the answer.
    void friendLimitValid(bool valid);
    /// Java "fbFriendRewarded" with (message, success).
    void fbFriendRewarded(bool success, const std::string& message);

    /// Asks the server about a game with the friend; the answer goes to Java.
    void checkFriendLimit(const std::string& socialId);
    /// Reports the invited friends to the server; the reward goes to Java.
    void inviteFriends(const std::vector<std::string>& socialIds);

    // Server replies.
    void onFriendLimitReply(eng::HttpClient* client, eng::HttpResponse* response);
    void onInviteRewardReply(eng::HttpClient* client, eng::HttpResponse* response);

    /// What an invite reply means, read without touching the model.
    struct InviteReward {
        bool success = false;
        /// The message for Java; a localisation key when `localised` is set.
        std::string message;
        bool localised = false;
        /// The new balance and the start of its coin clock, each when the reply carries it.
        std::optional<long long> coinCount;
        std::optional<double> coinGenTs;
        /// "updatedInvitedFbList", when present.
        eng::Ref<eng::Object> invitedList;
    };
    /// `received` is false when no reply came or the request failed; `coinsBefore` is the balance held before.
    static InviteReward readInviteReply(bool received, std::string_view body, long long coinsBefore);
    /// The friend-limit verdict; none when Java must hear that the check failed.
    static std::optional<bool> readFriendLimitReply(bool received, std::string_view body);

private:
    FBNativeBridgeManager() = default;
};
