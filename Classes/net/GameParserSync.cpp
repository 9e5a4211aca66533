// The sync reply: the player's counters, the server's settings and the game lists.
#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/storage/Json.h"
#include "net/GameParser.h"

using eng::json::member;

namespace {

// Selects both how a setting is read from the reply and how its text is formatted.
enum class Kind { Boolean, Real, Integer, Text };

// One setting: its name in the server's reply, its key in the result, and its default. Rows are
// filled by position, so a text row must give a number, unused, before its text; the other rows
// leave the text out.
struct SettingRow {
    const char* source;
    const char* key;
    Kind kind;
    double number;          // default of a boolean, real or integer setting
    const char* text = "";  // default of a text setting
};

// Defaults apply only when the reply carries no settings object at all; inside one, a missing key reads as 0,
// false or empty text.
constexpr SettingRow kSettings[] = {
    {"forceUpdate", "force-update", Kind::Boolean, 0},
    {"crossPromoVersion", "cross-p-v", Kind::Real, 1},
    {"newsVersion", "news-v", Kind::Real, 1},
    {"gameVersion", "game-version", Kind::Real, 1},
    {"chatRefreshTime", "chatRefreshTime", Kind::Real, 0},
    {"serverReSyncTime", "serverReSyncTime", Kind::Real, 60},
    {"timeTillNextNudge", "timeTillNextNudge", Kind::Real, 0},
    {"updateDelaySec", "updateDelaySec", Kind::Real, 30},
    {"inAppVersion", "inapp-v", Kind::Real, 1},
    {"timeTillNextCoinGen", "coinGenTime", Kind::Integer, 300},
    {"maxRandomGamesCount", "maxRandomCount", Kind::Integer, 5},
    {"maxSimultaneousSinglePlayerGames", "maxSimultaneousSinglePlayerGames", Kind::Integer, 5},
    {"timeTillNextGift", "timeTillNextGift", Kind::Integer, 0},
    {"maxFBGamesCount", "maxFBGamesCount", Kind::Integer, 3},
    {"moreRandomGamesCoins", "moreRandomGamesCoins", Kind::Integer, 0},
    {"hintCoins", "hintCoins", Kind::Integer, 1},
    {"freezeOneCoins", "freezeOneCoins", Kind::Integer, 0},
    {"freezeTwoCoins", "freezeTwoCoins", Kind::Integer, 1},
    {"maxCoins", "maxCoins", Kind::Integer, 15},
    {"coinsToStartGame", "coinsToStartGame", Kind::Integer, 1},
    {"maxActiveGamesAllowed", "maxActiveGamesAllowed", Kind::Integer, 5},
    {"coinAwardForFbInvite", "coinAwardForFbInvite", Kind::Integer, 10},
    {"maxPausedGames", "maxPausedGames", Kind::Integer, 3},
    {"maxHintsInATurn", "maxHintsInATurn", Kind::Integer, 3},
    {"firstHintFree", "firstHintFree", Kind::Boolean, 0},
    {"enableTapjoy", "enableTapjoy", Kind::Boolean, 0},
    {"enableChat", "enableChat", Kind::Boolean, 0},
    {"enableNews", "enableNews", Kind::Boolean, 0},
    {"enableMoreGames", "enableMoreGames", Kind::Boolean, 0},
    {"lbType", "lbType", Kind::Text, 0, "0"},
    {"adsSettings", "adsSettings", Kind::Text, 0, "0"},
};

// A boolean setting also takes a number, non-zero meaning true.
bool settingFlag(const Json::Value& value) { return value.isBool() ? value.asBool() : eng::json::asDouble(value) != 0; }

// A null versions pointer selects the row's default; otherwise the value comes from the reply,
// even when the member is missing.
std::string settingText(const SettingRow& row, const Json::Value* versions) {
    switch (row.kind) {
        case Kind::Boolean:
            return (versions ? settingFlag(member(*versions, row.source)) : row.number != 0) ? "1" : "0";
        case Kind::Real:
            // Real settings carry six decimals, so the default 60 is stored as "60.000000".
            // Readers should parse them as floating-point numbers and not compare them as text.
            return fmt::format("{:f}", versions ? eng::json::asDouble(member(*versions, row.source)) : row.number);
        case Kind::Integer:
            // Integer settings have no decimals: the default 300 becomes "300". The cast is needed
            // because the table keeps its numeric defaults as double.
            return std::to_string(versions ? eng::json::asInt(member(*versions, row.source))
                                           : static_cast<int>(row.number));
        case Kind::Text:
            return row.text;  // read by the caller, which knows how numbers read as text
    }
    return {};
}

}  // namespace

// Writes a text for each row of the table, so readers can count on those keys. For "maxCoins", a
// reply without a settings object gives "15", while an empty settings object gives "0".
eng::Ref<eng::Dictionary> GameParser::syncSettings(const Json::Value& versions) {
    auto out = eng::Dictionary::create();
    // The null pointer stands for "no settings object" and is what makes settingText fall back to
    // the defaults.
    const Json::Value* source = versions.isObject() ? &versions : nullptr;
    for (const auto& row : kSettings) {
        // Text settings from the reply go through textOf, so a numeric lbType of 2 is stored as
        // "2". Without a settings object settingText supplies the row's own text.
        const bool readText = source && row.kind == Kind::Text;
        out->setText(readText ? textOf(member(versions, row.source)) : settingText(row, source), row.key);
    }
    // Unlike the settings in the table, this key is present only when the server sent an object.
    if (const Json::Value& stores = member(versions, "virtualGoodsVersions"); stores.isObject())
        out->setObject(jsonToCCDict(stores), "game-store-version");
    return out;
}

// Parses in two stages, because the game lists arrive as JSON text inside a string member. The
// outer reply supplies the settings and counters, and the inner text goes to parseGameDataJson.
eng::Ref<eng::Dictionary> GameParser::parseGameSyncData(std::string_view text) {
    const Json::Value reply = eng::json::parseOrNull(text);
    const Json::Value& games = member(reply, "gameDataJson");
    // This is the only member the reply must have. If its string is not a JSON object, the result
    // is still returned, with an empty "games" dictionary.
    if (!games.isString()) {
        eng::log("gameDataJson not returned");
        return nullptr;
    }
    // The settings dictionary is extended with the members below, so a new row in the settings
    // table must not use one of their keys.
    auto other = syncSettings(member(reply, "versionsAndCounters"));
    other->setObject(jsonToCCDict(member(reply, "userProfile")), "userProfile");
    // Timestamps take the 64-bit route; an absent one reads as "0", which readers cannot tell from
    // a time of zero.
    other->setText(wholeNumberText(member(reply, "serverTs")), "server-time");
    other->setText(wholeNumberText(member(reply, "coinSyncTs")), "coin-sync-time");
    other->setText(wholeNumberText(member(reply, "coinGenTs")), "coin-gen-time");
    other->setText(wholeNumberText(member(reply, "resetFbFriendsLb")), "resetFbFriendsLb");
    other->setText(std::to_string(eng::json::asInt(member(reply, "coinCount"))), "coin-count");
    other->setText(std::to_string(eng::json::asInt(member(reply, "random-games-count"))), "random-games-count");
    // An absent or mistyped list becomes an empty array, so this key is present in each result,
    // unlike "flags" below.
    other->setObject(jsonToCCArray(member(reply, "random-games-list")), "random-games-list");
    if (const Json::Value& flags = member(reply, "flags"); flags.isObject())
        other->setObject(jsonToCCDict(flags), "flags");

    auto out = eng::Dictionary::create();
    out->setObject(other, "other-data");
    out->setObject(parseGameDataJson(eng::json::asText(games)), "games");
    return out;
}
