// Requests of the log-in road, the player's profile and the social network.
#include "engine/core/Log.h"
#include "net/GameParser.h"
#include "net/Server.h"

// Shares "/login" with loginWithFB; the two differ in the fields they send. The password travels
// as given, and loggedBody masks it in the log line only.
void Server::loginWithEmail(const std::string& email, const std::string& password, Reply reply) {
    Json::Value body(Json::objectValue);
    body["email"] = email;
    body["password"] = password;
    post("/login", std::move(body), std::move(reply), "Login Email ");
}

// Has the fields of loginWithEmail under another path. Nothing is checked here, so empty texts are
// sent too.
void Server::registerWithEmail(const std::string& email, const std::string& password, Reply reply) {
    Json::Value body(Json::objectValue);
    body["email"] = email;
    body["password"] = password;
    post("/registerwithemail", std::move(body), std::move(reply), "Register Email ");
}

// The Facebook id is the one field set here; no password or token goes with it.
void Server::loginWithFB(const std::string& facebookId, Reply reply) {
    Json::Value body(Json::objectValue);
    body["facebookId"] = facebookId;
    post("/login", std::move(body), std::move(reply), "Login facebook ");
}

void Server::registerWithFB(const std::string& facebookId, const std::string& nick,
                            const std::optional<std::string>& age, const std::optional<std::string>& gender,
                            Reply reply) {
    Json::Value body(Json::objectValue);
    body["facebookId"] = facebookId;
    body["nick"] = nick;
    // Absent and empty are different: without a value the member is left out, while an empty text
    // is sent as "". The age is text here, whereas updateProfile sends it as an integer.
    if (age) body["age"] = *age;
    if (gender) body["gender"] = *gender;
    post("/registerwithfacebook", std::move(body), std::move(reply), "Register Facebok ");
}

// Sends no field of its own, so the body holds just what the signing adds. It asks for no player
// id and can run before a log-in.
void Server::autoLogin(Reply reply) { post("/autoregister", Json::Value(Json::objectValue), std::move(reply), kNoLog); }

void Server::serverSync(Reply reply) {
    const std::string me = playerId();
    // The reply is dropped here without being called, so a caller must not wait for it to end a
    // busy state.
    if (me.empty()) return;
    Json::Value body(Json::objectValue);
    body["gameuserId"] = me;
    body["deviceId"] = m_deviceId;
    body["deviceType"] = m_deviceType;
    body["deviceOs"] = m_deviceOs;
    body["deviceOsVersion"] = m_deviceOsVersion;
    body["gameVersion"] = m_deviceGameVersion;  // the signing step puts the game's own version in its place
    // Comes from setPushToken, not from launch, and is sent empty until a token has been set.
    body["devicePushId"] = m_pushToken;
    post("/serversync", std::move(body), std::move(reply), "Server sync ");
}

void Server::getUpdates(Reply reply) {
    const std::string me = playerId();
    // As in serverSync, nothing is sent and the reply never comes while nobody is logged in.
    if (me.empty()) return;
    Json::Value body(Json::objectValue);
    body["gameuserId"] = me;
    post("/updates", std::move(body), std::move(reply), kPlainLog);
}

// The user id is an argument, so the request does not depend on what the playerId hook returns at
// this moment.
void Server::updatePushToken(const std::string& userId, const std::string& previousToken,
                             const std::string& currentToken, Reply reply) {
    Json::Value body(Json::objectValue);
    body["gameuserId"] = userId;
    // A first token has no predecessor and the member is then left out; the current token is sent
    // even when empty.
    if (!previousToken.empty()) body["preDevicePushId"] = previousToken;
    body["curDevicePushId"] = currentToken;
    post("/updatedevicepushids", std::move(body), std::move(reply), kPlainLog);
}

void Server::randomUser(int maxAutoAccept, Reply reply) {
    Json::Value body(Json::objectValue);
    // Unlike serverSync, this sends even when the id is empty.
    body["id"] = playerId();
    // Zero or less means that no limit is sent. A limit of 5 travels as the text "5", not as a
    // number.
    if (maxAutoAccept > 0) body["maxAutoAccept"] = std::to_string(maxAutoAccept);
    post("/randomuser", std::move(body), std::move(reply), "Random User ");
}

void Server::searchUser(const std::optional<std::string>& nick, const std::optional<std::string>& email,
                        const std::optional<std::string>& phone, Reply reply) {
    Json::Value body(Json::objectValue);
    // The choice goes by presence, not content: an empty nick together with an e-mail still
    // searches by the empty nick. With none of the three, the body has the player's id but no
    // search term.
    if (nick)
        body["nick"] = *nick;
    else if (email)
        body["email"] = *email;
    else if (phone)
        body["phone"] = *phone;
    body["gameuserId"] = playerId();
    post("/searchuser", std::move(body), std::move(reply), kNoLog);
}

void Server::getLastConnectedTime(const eng::Array* criteria, int infoEnums, const std::string& queryBy, Reply reply) {
    Json::Value body(Json::objectValue);
    // The list goes in as a JSON value, not as text like the ids in fbInviteFriends. In an array,
    // signingPiece counts the plain items and passes over nested objects.
    body["criteriaList"] = GameParser::ccObjToJSONValue(criteria);
    body["infoEnums"] = infoEnums;
    body["queryBy"] = queryBy;
    post("/gameuserinfo", std::move(body), std::move(reply), kPlainLog);
}

void Server::updateProfile(const eng::Dictionary* fields, Reply reply) {
    // The two lists fix the JSON type of a field, and a key in neither list is silently not sent.
    // A new profile field must be added to the list of its type. A "password" given here is masked
    // in the log by loggedBody.
    static constexpr const char* kTextFields[] = {"nick",
                                                  "email",
                                                  "password",
                                                  "phone",
                                                  "facebookId",
                                                  "twitterId",
                                                  "gamecenterId",
                                                  "gender",
                                                  "currentAvatarId",
                                                  "customProperties",
                                                  "enableRoundReview"};
    // Read as integers so that they sign as digits.
    static constexpr const char* kIntegerFields[] = {"age", "countryDisplayFlag", "useFacebookProfilePicFlag",
                                                     "shareOnFBFlag"};
    Json::Value body(Json::objectValue);
    body["id"] = playerId();
    // Absent keys are left out, so a caller can change one field alone: a dictionary with just
    // "nick" sends that and the player's id. A null dictionary sends the id only.
    if (fields) {
        for (const char* key : kTextFields)
            if (fields->contains(key)) body[key] = fields->text(key);
        for (const char* key : kIntegerFields)
            if (fields->contains(key)) body[key] = fields->intValue(key);
    }
    post("/updateprofile", std::move(body), std::move(reply), kPlainLog);
}

void Server::userExist(const std::optional<std::string>& facebookId, const std::optional<std::string>& gamecenterId,
                       Reply reply) {
    Json::Value body(Json::objectValue);
    // The Facebook id wins when both are given; with neither, the request still goes out, without
    // an id to look for.
    if (facebookId)
        body["facebookId"] = *facebookId;
    else if (gamecenterId)
        body["gamecenterId"] = *gamecenterId;
    post("/checkifuserexists", std::move(body), std::move(reply), kPlainLog);
}

void Server::purchaseAvatar(const std::string& avatarId, const std::string& customProperties, Reply reply) {
    Json::Value body(Json::objectValue);
    body["gameuserId"] = playerId();
    body["avatarId"] = avatarId;
    // An empty text is left out here, while updateProfile sends an empty "customProperties" if the
    // dictionary holds the key.
    if (!customProperties.empty()) body["customProperties"] = customProperties;
    post("/purchaseAvatar", std::move(body), std::move(reply), kPlainLog);
}

void Server::checkFBGamePlay(const std::string& invitedFacebookId, Reply reply) {
    Json::Value body(Json::objectValue);
    // The member name is spelled as in startGame. Names are part of the signed text, so a new
    // spelling changes the signature as well as the field.
    body["initiaterId"] = playerId();
    body["invitedFacebookId"] = invitedFacebookId;
    post("/checkFBGamePlay", std::move(body), std::move(reply), kPlainLog);
}

// Takes the id from the caller, so it can still name the user when the playerId hook no longer
// does.
void Server::fbLogout(const std::string& userId, Reply reply) {
    Json::Value body(Json::objectValue);
    body["userId"] = userId;
    post("/facebookLogout", std::move(body), std::move(reply), kPlainLog);
}

void Server::fbInviteFriends(const std::string& userId, const eng::Array* ids, Reply reply) {
    Json::Value body(Json::objectValue);
    body["userId"] = userId;
    // The ids travel as one JSON text inside the body, and the signature covers that text with its
    // newline.
    body["fbIds"] = GameParser::convertToJson(ids);  // with the writer's newline, which the server expects
    post("/facebookMultipleInviteReward", std::move(body), std::move(reply), kPlainLog);
}

// Sends the title alone; no value for the flag goes with it.
void Server::updateFlag(const std::string& flagTitle, Reply reply) {
    Json::Value body(Json::objectValue);
    body["gameuserId"] = playerId();
    body["flagTitle"] = flagTitle;
    post("/updateflags", std::move(body), std::move(reply), kPlainLog);
}
