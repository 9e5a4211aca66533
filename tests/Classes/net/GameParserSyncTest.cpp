/*
 * Checks how a sync reply is turned into the "other-data" and "games" dictionaries that the model
 * reads. Each test passes reply text to GameParser::parseGameSyncData and compares the resulting
 * texts. The game lists decide whether a reply is accepted at all, so the tests about settings add
 * a small valid list to their input.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "net/GameParser.h"

namespace {

// The lists arrive as JSON inside a JSON text, hence the escaped quotes. There is no trailing
// comma, so this member has to come last.
const char* kGames = R"("gameDataJson": "{\"active\": [{\"id\": \"g-1\"}]}")";

// Members placed before kGames must bring their own trailing comma.
eng::Ref<eng::Dictionary> otherData(const std::string& members) {
    auto out = GameParser::parseGameSyncData("{" + members + "}");
    EXPECT_TRUE(out) << members;
    // The reference keeps the inner dictionary alive after the reply is released. On failure an
    // empty one is returned, so the caller still has an object to query.
    return out ? eng::Ref<eng::Dictionary>(out->dictForKey("other-data")) : eng::Dictionary::create();
}

}  // namespace

TEST(GameParserSyncTest, ASyncReplyBringsCountersSettingsAndGames) {
    // Times and counters become whole numbers by dropping the fraction: 1767225600.9 gives
    // 1767225600, and 299.9 gives 299. Settings kept as decimals have six places, so 45.5 becomes
    // "45.500000".
    const auto reply = GameParser::parseGameSyncData(std::string(R"({
        "userProfile": {"id": "u-42", "nick": "Ann"}, "serverTs": 1767225600.9, "coinSyncTs": 1767225000,
        "coinGenTs": 1767225300, "coinCount": 7, "random-games-count": 2, "random-games-list": ["g-5"],
        "flags": {"fb": true},
        "versionsAndCounters": {"maxCoins": 20, "serverReSyncTime": 45.5, "forceUpdate": true, "enableChat": 1,
            "lbType": "2", "adsSettings": 3, "timeTillNextCoinGen": 299.9,
            "virtualGoodsVersions": {"pokes": 3, "avatars": 1}},
        )") + kGames + "}");
    ASSERT_TRUE(reply);
    const auto* other = reply->dictForKey("other-data");
    ASSERT_TRUE(other);
    // Many keys change their names on the way, such as "coinGenTs" to "coin-gen-time" and
    // "timeTillNextCoinGen" to "coinGenTime". These two look alike but hold a point in time and a
    // duration.
    const std::pair<const char*, const char*> expected[] = {
        {"server-time", "1767225600"},
        {"coin-sync-time", "1767225000"},
        {"coin-gen-time", "1767225300"},
        {"resetFbFriendsLb", "0"},
        {"coin-count", "7"},
        {"random-games-count", "2"},
        {"maxCoins", "20"},
        {"serverReSyncTime", "45.500000"},
        {"force-update", "1"},
        {"enableChat", "1"},
        {"lbType", "2"},
        {"adsSettings", "3"},
        {"coinGenTime", "299"},
        // missing inside the settings object: 0, false or empty
        {"updateDelaySec", "0.000000"},
        {"hintCoins", "0"},
        {"enableNews", "0"},
    };
    for (const auto& [key, value] : expected)
        EXPECT_EQ(other->text(key), value) << key;
    EXPECT_EQ(other->dictForKey("userProfile")->text("nick"), "Ann");
    EXPECT_EQ(other->arrayForKey("random-games-list")->count(), 1u);
    // Values inside nested objects are turned into texts as well, so true reads as "1".
    EXPECT_EQ(other->dictForKey("flags")->text("fb"), "1");
    EXPECT_EQ(other->dictForKey("game-store-version")->text("pokes"), "3");
    // The list "active" is handed on as "curr-games", and a game's "id" as "gameID".
    EXPECT_EQ(reply->dictForKey("games")->arrayForKey("curr-games")->at<eng::Dictionary>(0)->text("gameID"), "g-1");
}

TEST(GameParserSyncTest, DefaultsOnlyWithoutASettingsObject) {
    struct Case {
        const char* name;
        std::string members;
        const char* maxCoins;
        const char* reSync;
        const char* coinGenTime;
        const char* lbType;
    };
    // The presence of the settings object matters, not its content. An empty one makes maxCoins 0,
    // while none at all gives the default of 15. An array in its place counts as none.
    const Case cases[] = {
        {"empty settings object", R"("versionsAndCounters": {},)", "0", "0.000000", "0", ""},
        {"no settings", "", "15", "60.000000", "300", "0"},
        {"settings of another type", R"("versionsAndCounters": [1],)", "15", "60.000000", "300", "0"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const auto other = otherData(row.members + kGames);
        EXPECT_EQ(other->text("maxCoins"), row.maxCoins);
        EXPECT_EQ(other->text("serverReSyncTime"), row.reSync);
        EXPECT_EQ(other->text("coinGenTime"), row.coinGenTime);
        EXPECT_EQ(other->text("lbType"), row.lbType);
        // Optional members stay absent, but the random games list and the user profile are present
        // and empty, so these two can be read without a check for null.
        EXPECT_FALSE(other->contains("game-store-version"));
        EXPECT_FALSE(other->contains("flags"));
        ASSERT_TRUE(other->arrayForKey("random-games-list"));
        EXPECT_TRUE(other->arrayForKey("random-games-list")->empty());
        EXPECT_TRUE(other->dictForKey("userProfile")->empty());
    }
    // With no settings object these defaults apply, each in the text form that a sent value would
    // have.
    const auto defaults = otherData(kGames);
    EXPECT_EQ(defaults->text("updateDelaySec"), "30.000000");
    EXPECT_EQ(defaults->text("cross-p-v"), "1.000000");
    EXPECT_EQ(defaults->text("coinAwardForFbInvite"), "10");
    EXPECT_EQ(defaults->text("force-update"), "0");
    EXPECT_EQ(defaults->text("adsSettings"), "0");
}

TEST(GameParserSyncTest, AReplyWithoutItsGameListsIsUnusable) {
    std::vector<std::string> lines;
    eng::setLogQuiet(true);
    // The sink refers to the local vector, so it has to be removed before the test returns. The
    // checks in between use EXPECT, which does not leave the function early.
    eng::setLogSink([&](std::string_view line) { lines.emplace_back(line); });
    // The lists are missing, an object instead of text, inside a reply without its closing brace,
    // behind nesting too deep to read, or in a reply that is no object.
    const std::string replies[] = {
        R"({"userProfile": {"id": "u-42"}, "coinCount": 7, "versionsAndCounters": {}})",
        R"({"gameDataJson": {"active": []}})",
        std::string(R"({"coinCount": 7, )") + kGames,  // cut short
        R"({"a": )" + std::string(1000, '[') + std::string(1000, ']') + "," + kGames + "}",
        "[]",
    };
    for (const auto& text : replies)
        EXPECT_FALSE(GameParser::parseGameSyncData(text)) << text;
    eng::setLogSink({});
    eng::setLogQuiet(false);
    // One identical line per reply: the log does not tell a missing list from a reply that could
    // not be parsed.
    EXPECT_EQ(lines, std::vector<std::string>(std::size(replies), "gameDataJson not returned"));

    // Game lists that do not parse leave the rest of the reply usable.
    const auto reply = GameParser::parseGameSyncData(R"({"coinCount": 3, "gameDataJson": "{broken"})");
    // Here the lists were sent as text but their content is broken. That costs only the games, and
    // the coin count is still delivered.
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->dictForKey("other-data")->text("coin-count"), "3");
    EXPECT_TRUE(reply->dictForKey("games")->empty());
}
