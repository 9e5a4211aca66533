// The game records inside the game lists and the single-game reply.
#include "engine/core/Log.h"
#include "engine/storage/Json.h"
#include "net/GameParser.h"

using eng::json::member;

// Fills the keys that practice and multi-player records share. It has to run before
// parseGameUserInfo, whose callers take the initiator's id from the "initiaterID" written here.
void GameParser::readCommonGameKeys(const Json::Value& game, eng::Dictionary& out) {
    // An absent id leaves "gameID" out altogether, whereas a missing "turnUser" below is still
    // written, as an empty text.
    if (eng::json::hasMember(game, "id")) out.setText(textOf(member(game, "id")), "gameID");
    const std::string status = eng::json::asText(member(game, "status"));
    out.setText(std::to_string(getGameStatus(status)), "gameStatus");
    // A player index: the initiator (0) resigned when the flag is set.
    if (status == "02-RESIGNED") out.setText(isTruthy(member(game, "resignedBy")) ? "0" : "1", "resignedBy");
    // Position carries the meaning here: element 0 is the initiator and element 1 the invited
    // player.
    const Json::Value& users = member(game, "gameusers");
    if (users.isArray()) {
        out.setText(textOf(eng::json::element(users, 0)), "initiaterID");
        out.setText(textOf(eng::json::element(users, 1)), "invitedID");
    }
    out.setText(textOf(member(game, "turnUser")), "turnUser");
    out.setText(std::to_string(eng::json::asInt(member(game, "turnCount"))), "turnCount");
    // Times are read as 64-bit numbers; a millisecond value such as 1700000000000 would come out
    // as "0" through the 32-bit read used for the turn count.
    out.setText(wholeNumberText(member(game, "createdTs")), "createdTime");
    out.setText(wholeNumberText(member(game, "modifiedTs")), "modifiedTime");
    const Json::Value& stash = member(game, "stashJson");
    // The stash is JSON text inside the JSON. A string that holds no object still sets the key, to
    // an empty dictionary.
    if (stash.isString()) out.setObject(getDictFromJSON(eng::json::asText(stash)), "stash");
    // The id the first turn was sent with, by which the device that made the match knows it.
    if (const Json::Value& made = member(game, "clientGameId"); made.isString() && !made.asString().empty())
        out.setText(made.asString(), "clientGameId");
}

eng::Ref<eng::Dictionary> GameParser::getDataFromGameJson(const Json::Value& game, bool withUserInfo) {
    auto out = eng::Dictionary::create();
    readCommonGameKeys(game, *out);
    // The score keys exist only when the server sent arrays, so a reader must allow for their
    // absence.
    if (const Json::Value& score = member(game, "score1"); score.isArray())
        out->setObject(integerTexts(score), "initiaterScore");
    if (const Json::Value& score = member(game, "score2"); score.isArray())
        out->setObject(integerTexts(score), "invitedScore");
    out->setText(textOf(member(game, "gameRequestStatus")), "gameRequestStatus");
    const Json::Value& info = member(game, "gameusersInfo");
    // The initiator's id is read back from the record just filled; it decides which of the two
    // profiles goes under the initiator's keys.
    if (withUserInfo && info.isArray()) parseGameUserInfo(info, out->text("initiaterID"), *out);
    return out;
}

// Maps a practice game onto the multi-player keys: the player's "score" becomes "initiaterScore"
// and the bot stands in the invited player's place.
eng::Ref<eng::Dictionary> GameParser::getSinglePlayerDataFromGameJson(const Json::Value& game) {
    auto out = eng::Dictionary::create();
    readCommonGameKeys(game, *out);
    if (const Json::Value& score = member(game, "score"); score.isArray())
        out->setObject(integerTexts(score), "initiaterScore");
    const std::string botId = eng::json::asText(member(game, "botId"));
    if (!botId.empty()) {
        out->setText(botId, "botId");
        // This is a single text, while getDataFromGameJson stores an array of texts under the same
        // key, so code that handles both kinds of game must tell them apart.
        out->setText(textOf(member(game, "botScore")), "invitedScore");
    }
    if (auto data = embeddedObject(member(game, "jsonData00"))) out->setObject(data, "jsonData00");
    return out;
}

// The order of the profiles need not follow that of "gameusers". With initiatorId "7" and records
// whose ids are 9 and 7, the first does not match, so the second becomes the initiator. Only the
// first record is compared; the other takes the remaining role.
void GameParser::parseGameUserInfo(const Json::Value& info, std::string_view initiatorId, eng::Dictionary& game) {
    const Json::Value& first = eng::json::element(info, 0);
    const Json::Value& second = eng::json::element(info, 1);
    // Both sides have gone through textOf, so a numeric 7 and a string "7" compare equal.
    const bool firstIsInitiator = textOf(member(first, "id")) == initiatorId;
    const Json::Value& initiator = firstIsInitiator ? first : second;
    const Json::Value& invited = firstIsInitiator ? second : first;

    // An absent field sets no key, which lets a reader tell "not sent" from an explicit "0".
    const auto flag = [&game](const Json::Value& record, std::string_view field, std::string_view key) {
        if (eng::json::hasMember(record, field)) game.setText(isTruthy(member(record, field)) ? "1" : "0", key);
    };
    game.setText(textOf(member(initiator, "nick")), "initiaterNick");
    game.setText(textOf(member(initiator, "facebookId")), "initiaterFbid");
    game.setText(textOf(member(initiator, "currentAvatarId")), "initiaterAvatarID");
    flag(initiator, "useFacebookProfilePicFlag", "useInitiaterFBPic");
    flag(initiator, "countryDisplayFlag", "initCountryF");
    game.setText(textOf(member(initiator, "country")), "initCountry");
    // The model keeps each player's own choice of whether the other may review their rounds.
    flag(initiator, "enableRoundReview", "initEnableRoundReview");

    game.setText(textOf(member(invited, "nick")), "invitedNick");
    game.setText(textOf(member(invited, "facebookId")), "invitedFbid");
    game.setText(textOf(member(invited, "currentAvatarId")), "invitedAvatarID");
    flag(invited, "useFacebookProfilePicFlag", "useInvitedFBPic");
    flag(invited, "countryDisplayFlag", "invitedCountryF");
    game.setText(textOf(member(invited, "country")), "invitedCountry");
    // The invited player's choice goes under the unprefixed key and the initiator's under
    // "initEnableRoundReview"; swapping them would exchange the two players' settings.
    flag(invited, "enableRoundReview", "enableRoundReview");
}

// Practice lists keep their server names, while "active" and "history" become "curr-games" and
// "played-games".
eng::Ref<eng::Dictionary> GameParser::parseGameDataJson(std::string_view text) {
    auto out = eng::Dictionary::create();
    const Json::Value lists = eng::json::parseOrNull(text);
    if (!lists.isObject()) return out;
    // Elements that are no game record are skipped, so that one bad entry costs only itself.
    const auto readList = [&](std::string_view source, std::string_view key, bool practice) {
        const Json::Value& list = member(lists, source);
        if (!list.isArray()) return;
        auto games = eng::Array::create();
        for (const auto& game : list) {
            if (!game.isObject()) continue;
            games->addObject(practice ? getSinglePlayerDataFromGameJson(game) : getDataFromGameJson(game, true));
        }
        // An empty list from the server still sets its key, with an empty array, so a missing key
        // means that no list was sent.
        out->setObject(games, key);
    };
    readList("single-active", "single-active", true);
    readList("active", "curr-games", false);
    readList("single-history", "single-history", true);
    readList("history", "played-games", false);
    if (const Json::Value& notes = member(lists, "notifications"); notes.isObject())
        out->setObject(jsonToCCDict(notes), "notification");
    return out;
}

eng::Ref<eng::Dictionary> GameParser::parseGameData(std::string_view text) {
    const Json::Value reply = eng::json::parseOrNull(text);
    const Json::Value& gameData = member(reply, "gameData");
    // Text that is no JSON ends here too, because the failed parse has no "gameData" object.
    if (!gameData.isObject()) {
        eng::log("gameData is not in right format or not returned");
        return nullptr;
    }
    // In this reply the profiles lie beside "gameData" and not inside it, so the lookup within the
    // record is turned off and the step below reads them from the reply.
    auto out = getDataFromGameJson(gameData, false);
    if (const Json::Value& info = member(reply, "gameusersInfo"); info.isArray())
        parseGameUserInfo(info, out->text("initiaterID"), *out);
    // Pairs each member of the game record with its output key. Each is a string holding a JSON
    // object, and one that is absent or does not hold an object sets no key.
    static constexpr std::pair<const char*, const char*> kRounds[] = {{"jsonData01", "round1Data"},
                                                                      {"jsonData02", "round2Data"},
                                                                      {"jsonData03", "round3Data"},
                                                                      {"jsonData00", "jsonData00"}};
    for (const auto& [source, key] : kRounds)
        if (auto round = embeddedObject(member(gameData, source))) out->setObject(round, key);
    if (const Json::Value& messages = member(gameData, "userMessages"); messages.isArray()) {
        auto list = eng::Array::create();
        // Each message is itself a JSON text. One that holds no object becomes an empty
        // dictionary, so the list keeps its length and order.
        for (const auto& message : messages)
            list->addObject(getDictFromJSON(eng::json::asText(message)));
        out->setObject(list, "userMessages");
    }
    return out;
}
