#pragma once
// Player accounts: the stored row, the profile shapes sent to the client, and the coin clock.

#include <json/json.h>

#include <optional>
#include <string>

#include "server/Context.h"

namespace gameserver {

struct User {
    std::string id;
    std::string nick;
    std::string email;       // lower case; empty when the player registered another way
    std::string facebookId;  // the social-network id; empty when not linked
    std::string gamecenterId;
    bool isBot = false;
    std::int64_t coins = 0;
    double coinTs = 0;                       // when the last coin was generated (or the balance was last full)
    Json::Value profile{Json::objectValue};  // the other profile fields, as the client named them
};

std::optional<User> loadUser(Db& db, const std::string& id);
std::optional<User> userByEmail(Db& db, const std::string& email);
std::optional<User> userByFacebookId(Db& db, const std::string& facebookId);
/// Writes the row back; throws DbError when an e-mail or social id is taken (callers check first).
void saveUser(Db& db, const User& user);

/// A new account with a full coin balance and the tutorial still to do.
User newUser(Context& ctx, const std::string& nick);
void setPassword(Db& db, const std::string& userId, const std::string& password);
bool passwordMatches(Db& db, const std::string& userId, const std::string& password);
void touch(Context& ctx, const std::string& userId);

/// The player's own profile: every key the client reads, gifts included; never the password.
Json::Value ownProfile(Context& ctx, const User& user);
/// What other players see: no e-mail, phone or ages.
Json::Value publicProfile(const User& user);
/// The local social network's friends of the social account `socialId`: every other player here who has signed in
/// with it, people first and the most recently seen first, as {"friends": [{"uid", "name"}]}.
Json::Value socialFriends(Context& ctx, const std::string& socialId);

/// Regenerates coins up to the maximum, one per period, keeping the part of a period already run.
void settleCoins(Context& ctx, User& user);
/// Takes n coins after settling; false (and nothing changes) when the balance is short.
bool spendCoins(Context& ctx, User& user, std::int64_t n);
void addCoins(Context& ctx, User& user, std::int64_t n);
/// Adds "coinCount" and "coinGenTs" to a reply.
void putCoins(Json::Value& reply, const User& user);

/// The longest nick, in characters: the account screen allows 20, a social network's name may be longer.
constexpr std::size_t kMaxNickCharacters = 40;
/// A nick made unique among players by a number on the end, cut between characters to at most kMaxNickCharacters
/// with the number.
std::string uniqueNick(Db& db, const std::string& wanted);
std::string lowerCase(std::string text);

/// The most social friends "/social/friends" lists; the desktop invites every one not yet invited in one request.
constexpr int kSocialFriendsListed = 200;

}  // namespace gameserver
