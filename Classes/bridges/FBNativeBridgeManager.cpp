/*
 * Takes requests from the Java friend picker to the game server and brings the answers back. A
 * request goes out through Server with a member function as its callback; the callback checks the
 * response, has a static reader interpret the body, and calls Java with the result. The readers do
 * not touch the model, so the balance is passed in and a successful reward is applied afterwards.
 * Failures take the same way back, so the picker gets an answer for them too.
 */
#include "bridges/FBNativeBridgeManager.h"

#include <fmt/format.h>

#include <charconv>

#include "bridges/FacebookManager.h"
#include "engine/core/Log.h"
#include "engine/java/JavaBridge.h"
#include "engine/net/HttpResponse.h"
#include "engine/storage/Json.h"
#include "model/GameManager.h"
#include "model/GameState.h"
#include "model/User.h"
#include "net/Server.h"
#include "support/LocalizationManager.h"

namespace java = eng::java;

namespace {
eng::Ref<FBNativeBridgeManager> g_instance;

// A localisation key, not a text to show; whoever puts it in a message must also set localised.
constexpr const char* kUnreachable = "server_unreachable_try_again_later";

void callJava(const char* method, const char* signature, std::vector<java::Value> args = {},
              eng::SourceLocation where = eng::SourceLocation::current()) {
    if (!java::callStatic(FacebookManager::kJavaClass, method, signature, args)) java::logMissingMethod(where);
}

// A balance: a whole number of coins, 0 or more, as a number or a text of digits.
std::optional<long long> coinCount(const Json::Value& value) {
    if (value.isString()) {
        const std::string digits = value.asString();
        long long count = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
        // The whole text must be digits: "120" gives 120, while "12a" stops at the a, before the
        // end, and is refused. An empty text, a leading space, a negative number or one too large
        // for long long is refused as well.
        if (error != std::errc() || end != digits.data() + digits.size() || count < 0) return std::nullopt;
        return count;
    }
    if (!value.isNumeric()) return std::nullopt;
    const long long count = eng::json::asInt64(value);
    // Comparing with the double refuses fractions: 12.5 equals no whole count, so it gives none
    // instead of a rounded balance.
    if (count < 0 || static_cast<double>(count) != value.asDouble()) return std::nullopt;
    return count;
}

// True just for a successful response to a POST. Null is allowed, which inviteFriends relies on to
// report a failure.
bool received(const eng::HttpResponse* response) {
    return response && response->isSucceed() && response->getHttpRequest() &&
           response->getHttpRequest()->getRequestType() == eng::HttpRequest::Type::Post;
}

std::string localised(const std::string& key) { return LocalizationManager::getInstance()->getLocalizedString(key); }

long long currentCoins() {
    GameState* state = GameManager::sharedManager()->getGameState();
    return state ? state->getCoins() : 0;
}

// Balance and invited list are applied independently, so a reply with just one of them still has
// its effect.
void applyReward(const FBNativeBridgeManager::InviteReward& reward) {
    GameManager* manager = GameManager::sharedManager();
    if (GameState* state = manager->getGameState(); reward.coinCount && state) {
        // Without "coinGenTs" the coin clock keeps its last start: a clock from 0 would fill the balance.
        const double genTime = reward.coinGenTs.value_or(state->getLastCoinGeneratedTime());
        state->setCoinAndCoinGenTime(static_cast<unsigned>(*reward.coinCount), genTime);
    }
    // The list comes straight from the reply, so its type is checked here; anything but an array
    // leaves the user's list as it was.
    if (auto list = eng::cast<eng::Array>(reward.invitedList); list && manager->getUser())
        manager->getUser()->updateInvitedFbIdsList(list);
}
}  // namespace

// Created at first use and not released by any method here, so the this pointer handed to Server
// stays valid while a request is pending.
FBNativeBridgeManager* FBNativeBridgeManager::sharedInstance() {
    if (!g_instance) g_instance = eng::Ref<FBNativeBridgeManager>{new FBNativeBridgeManager};
    return g_instance.get();
}

void FBNativeBridgeManager::friendLimitValid(bool valid) { callJava("friendLimitValid", "(Z)V", {valid}); }

void FBNativeBridgeManager::fbFriendRewarded(bool success, const std::string& message) {
    // Java takes the message first and the flag second, the reverse of this method's parameters.
    callJava("fbFriendRewarded", "(Ljava/lang/String;Z)V", {message, success});
}

void FBNativeBridgeManager::checkFriendLimit(const std::string& socialId) {
    Server::sharedServer()->checkFBGamePlay(socialId, {this, &FBNativeBridgeManager::onFriendLimitReply});
}

void FBNativeBridgeManager::inviteFriends(const std::vector<std::string>& socialIds) {
    const User* user = GameManager::sharedManager()->getUser();
    // Without a user there is nobody to report for. Calling the reply handler with null takes the
    // path for an unreachable server, so Java still hears of a failure.
    if (!user || !user->getUserID()) return onInviteRewardReply(nullptr, nullptr);
    eng::Ref<eng::Array> ids = eng::Array::create();
    for (const std::string& id : socialIds)
        ids->addObject(eng::String::create(id));
    Server::sharedServer()->fbInviteFriends(user->getUserID()->value(), ids,
                                            {this, &FBNativeBridgeManager::onInviteRewardReply});
}

// Three outcomes: none when there was no usable response, false when the reply is garbled, empty
// or has "errors", and otherwise the value of "success". A bad reply therefore refuses the game,
// while a lost one is reported as a failed check.
std::optional<bool> FBNativeBridgeManager::readFriendLimitReply(bool received, std::string_view body) {
    if (!received) return std::nullopt;
    const Json::Value reply = eng::json::parseOrNull(body);
    if (!reply.isObject() || reply.empty() || eng::json::hasMember(reply, "errors")) return false;
    return eng::json::asBool(eng::json::member(reply, "success"));
}

// Tests run from no reply, through blank or empty, to garbled, and then to the fields. For
// {"coinCount": "120"} with coinsBefore 100, coinCount becomes 120, earned is 20 and the message
// speaks of 20 coins. With coinsBefore 120, earned is 0 and the plain message is used.
FBNativeBridgeManager::InviteReward FBNativeBridgeManager::readInviteReply(bool received, std::string_view body,
                                                                           long long coinsBefore) {
    InviteReward out;
    if (!received) {
        out.message = kUnreachable;
        out.localised = true;
        return out;
    }
    const std::optional<Json::Value> reply = eng::json::parse(body);
    const bool blank = body.find_first_not_of(" \t\r\n") == std::string_view::npos;
    // A blank body or {} counts as sent without news of a reward. This must come before the next
    // test, which would treat a blank body as garbled.
    if (blank || (reply && reply->isObject() && reply->empty())) {
        out.success = true;
        out.message = "An invitation has been sent to your friend";
        return out;
    }
    // Text that is not a JSON object is a garbled reply, not a sent invitation.
    if (!reply || !reply->isObject() || eng::json::hasMember(*reply, "errors")) {
        out.message = kUnreachable;
        out.localised = true;
        return out;
    }
    long long earned = 0;
    // An absent or unusable count leaves coinCount empty and earned at 0: the invitation still
    // succeeds, but the balance is not touched. "coinGenTs" is read just with a valid count, since
    // the two are stored together.
    if (const std::optional<long long> count = coinCount(eng::json::member(*reply, "coinCount"))) {
        out.coinCount = count;
        if (eng::json::hasMember(*reply, "coinGenTs"))
            out.coinGenTs = eng::json::asDouble(eng::json::member(*reply, "coinGenTs"));
        earned = *count - coinsBefore;
    }
    if (eng::json::hasMember(*reply, "updatedInvitedFbList"))
        out.invitedList = eng::json::toValue(eng::json::member(*reply, "updatedInvitedFbList"));
    out.success = true;
    // A balance that is equal or lower gets the plain message, so no zero or negative gain is
    // announced; the new balance is still passed on.
    out.message = earned < 1 ? std::string("Invitation(s) has been sent to your friend")
                             : fmt::format(
                                   "Congrats you have got {} coins to invite friend(s). Invite more friends "
                                   "to earn more coins",
                                   earned);
    return out;
}

void FBNativeBridgeManager::onFriendLimitReply(eng::HttpClient*, eng::HttpResponse* response) {
    const bool ok = received(response);
    // The body is read just when ok holds, because response may be null. The temporary string
    // outlives the call, so the string_view made from it stays valid while it is read.
    const std::optional<bool> valid = readFriendLimitReply(ok, ok ? response->getResponseData() : std::string());
    if (!valid) return callJava("friendLimitValidityFailed", "()V");
    friendLimitValid(*valid);
}

void FBNativeBridgeManager::onInviteRewardReply(eng::HttpClient*, eng::HttpResponse* response) {
    const bool ok = received(response);
    if (ok) eng::log("FacebookMulipleInviteReward Response: {}", response->getResponseData());
    // The old balance has to be taken before applyReward stores the new one; afterwards the
    // difference would be 0 and no gain would be announced.
    const InviteReward reward =
        readInviteReply(ok, ok ? response->getResponseData() : std::string(), ok ? currentCoins() : 0);
    if (reward.success) applyReward(reward);
    // Java is called last, when the model already holds the new balance and list. Just the key is
    // translated; the other messages are finished English texts.
    fbFriendRewarded(reward.success, reward.localised ? localised(reward.message) : reward.message);
}
