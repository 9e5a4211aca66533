// Log-in roads, the profile and the sync reply's shape.

#include <gtest/gtest.h>

#include "server/Harness.h"
#include "server/Text.h"

namespace gameserver::testing {
namespace {

// Zero stands for a reply without "errors". Otherwise the code is the first element of the first
// entry, so {"errors": [[31, ...]]} gives 31, and later entries are not looked at.
int errorCode(const Json::Value& reply) { return reply.isMember("errors") ? reply["errors"][0][0].asInt() : 0; }

// Each value arrives as a C string, so each field becomes a JSON string; numbers and ids held in a
// std::string are set on the result afterwards. Starting from an object value keeps an empty list
// an empty object rather than null, and a key given twice keeps its last value.
Json::Value body(std::initializer_list<std::pair<const char*, const char*>> fields) {
    Json::Value b{Json::objectValue};
    for (const auto& [k, v] : fields)
        b[k] = v;
    return b;
}

// The rows run in order against one harness and share its accounts. The "taken" rows rely on the
// two registrations made before the table, and the "free" or "unknown" ones on ids and addresses
// that nothing here registers.
TEST(Accounts, LoginRoadsAnswerTheCodesTheScreensActOn) {
    Harness h;
    ASSERT_FALSE(h.registerPlayer("Ann@Example.org").empty());
    EXPECT_FALSE(h.post("/registerwithfacebook", body({{"facebookId", "fb-1"}, {"nick", "Ann"}})).isMember("errors"));
    const struct {
        const char* what;
        const char* path;
        Json::Value request;
        // 0 means the reply carries no errors, as errorCode answers it.
        int code;
    } cases[] = {
        {"e-mail log-in, any case", "/login", body({{"email", "ann@example.ORG"}, {"password", "secret"}}), 0},
        {"wrong password", "/login", body({{"email", "ann@example.org"}, {"password", "nope"}}), 31},
        {"unknown e-mail, like a wrong password", "/login", body({{"email", "zed@example.org"}, {"password", "x"}}),
         31},
        {"e-mail taken", "/registerwithemail", body({{"email", "ann@example.org"}, {"password", "x"}}), 30},
        {"not an e-mail", "/registerwithemail", body({{"email", "ann"}, {"password", "x"}}), 11},
        {"social log-in", "/login", body({{"facebookId", "fb-1"}}), 0},
        {"unknown social id", "/login", body({{"facebookId", "fb-2"}}), 34},
        {"social id taken", "/registerwithfacebook", body({{"facebookId", "fb-1"}, {"nick", "Other"}}), 30},
        {"social account exists", "/checkifuserexists", body({{"facebookId", "fb-1"}}), 0},
        {"social account free", "/checkifuserexists", body({{"facebookId", "fb-9"}}), 34},
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorCode(h.post(c.path, c.request)), c.code) << c.what;
}

// Follows a guest from registration to the first sync, so every value checked is one that a player
// has before doing anything.
TEST(Accounts, SyncCarriesEverySettingAndANewPlayersProfile) {
    Harness h;
    const Json::Value guest = h.post("/autoregister", Json::Value{Json::objectValue});
    ASSERT_TRUE(guest.isMember("id"));
    const Json::Value sync = h.sync(guest["id"].asString());
    ASSERT_FALSE(sync.isMember("errors"));
    const Json::Value& settings = sync["versionsAndCounters"];
    // isMember looks at presence alone and would accept a null value. The types that matter are
    // checked after the loop.
    for (const char* key : {"forceUpdate",
                            "crossPromoVersion",
                            "newsVersion",
                            "gameVersion",
                            "chatRefreshTime",
                            "serverReSyncTime",
                            "timeTillNextNudge",
                            "updateDelaySec",
                            "inAppVersion",
                            "timeTillNextCoinGen",
                            "maxRandomGamesCount",
                            "maxSimultaneousSinglePlayerGames",
                            "timeTillNextGift",
                            "maxFBGamesCount",
                            "moreRandomGamesCoins",
                            "hintCoins",
                            "freezeOneCoins",
                            "freezeTwoCoins",
                            "maxCoins",
                            "coinsToStartGame",
                            "maxActiveGamesAllowed",
                            "coinAwardForFbInvite",
                            "maxPausedGames",
                            "maxHintsInATurn",
                            "firstHintFree",
                            "enableTapjoy",
                            "enableChat",
                            "enableNews",
                            "enableMoreGames",
                            "lbType",
                            "adsSettings",
                            "virtualGoodsVersions"})
        EXPECT_TRUE(settings.isMember(key)) << key;
    EXPECT_GT(settings["timeTillNextGift"].asInt(), 0);
    // isIntegral takes 2 or 2.0 but not the text "2", so a version sent as a string fails here.
    for (const char* key : {"gameVersion", "newsVersion", "crossPromoVersion", "inAppVersion"})
        EXPECT_TRUE(settings[key].isIntegral()) << key;
    EXPECT_TRUE(settings["virtualGoodsVersions"]["515005"].isIntegral());

    const Json::Value& profile = sync["userProfile"];
    // Comparing with a JSON false compares the type too: a missing member, 0 or "false" would all
    // fail.
    EXPECT_EQ(profile["isTutorialDone"], false);
    EXPECT_EQ(profile["isFacebookLogin"], false);
    // The gift, like gameDataJson below, travels as JSON text inside the JSON reply, and a reader
    // has to parse it a second time.
    EXPECT_TRUE(profile["giftJson"].isString());
    EXPECT_FALSE(profile.isMember("password"));
    EXPECT_TRUE(sync["gameDataJson"].isString());
    EXPECT_EQ(sync["coinCount"].asInt(), 15);
}

// One change by Ann sets up the rest: Bob is then refused her social id, refused an avatar he has
// not bought, and shown her profile without its private fields.
TEST(Accounts, ProfileChangesAnswerTheWholeProfileAndKeepOthersPrivate) {
    Harness h;
    const std::string ann = h.registerPlayer("ann@example.org");
    const std::string bob = h.registerPlayer("bob@example.org");
    Json::Value change = body({{"nick", "Annie"}, {"phone", "555-0100"}, {"facebookId", "fb-ann"}});
    // The id is a std::string and the age a number, so neither can go through body(). This request
    // names its player in "id", while the search below names the one asking in "gameuserId".
    change["id"] = ann;
    change["age"] = 30;
    const Json::Value profile = h.post("/updateprofile", change);
    EXPECT_EQ(profile["nick"].asString(), "Annie");
    // The e-mail and the gift were not part of the change, so finding them in the reply shows that
    // the whole profile comes back, not only the changed fields.
    EXPECT_EQ(profile["email"].asString(), "ann@example.org");
    EXPECT_EQ(profile["age"].asInt(), 30);
    EXPECT_TRUE(profile.isMember("giftJson"));

    Json::Value steal = body({{"facebookId", "fb-ann"}});
    steal["id"] = bob;
    // The same code as registering with a social id that is taken, since Ann's change above has
    // just claimed fb-ann.
    EXPECT_EQ(errorCode(h.post("/updateprofile", steal)), 30);
    Json::Value paid = body({{"currentAvatarId", "avatar-paid"}});
    paid["id"] = bob;
    EXPECT_EQ(errorCode(h.post("/updateprofile", paid)), 403);

    Json::Value search = body({{"nick", "ann"}});
    search["gameuserId"] = bob;
    const Json::Value found = h.post("/searchuser", search)["dataList"];
    // Must stop the test on an empty result: found[0] would then be null, and the two checks for
    // absent fields would pass without a profile to look at.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]["nick"].asString(), "Annie");
    EXPECT_FALSE(found[0].isMember("email"));
    EXPECT_FALSE(found[0].isMember("phone"));
}

// The count is of copies, not bytes: 12 copies of a four-byte character make 48 bytes. Zero or
// less gives an empty string.
std::string repeated(const char* character, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += character;
    return out;
}

// Three ways to get a nick are held to limits in characters. Social names are cut to 40, while a
// nick of 41 chosen by the player is refused rather than cut. Characters of three and four bytes
// make a limit counted in bytes show up as a wrong length or a broken character.
TEST(Accounts, NicksAreCountedAndCutInCharacters) {
    Harness h;
    const std::string grin = "\xf0\x9f\x98\x80";  // one character of four bytes
    const std::string kanji = "\xe6\x97\xa5";     // one of three
    // Answers the nick the server settled on. An error reply has no "nick" and gives an empty
    // string, which matches no expected value.
    const auto social = [&](const std::string& id, const std::string& nick) {
        Json::Value b = body({{"facebookId", id.c_str()}});
        b["nick"] = nick;
        return h.post("/registerwithfacebook", b)["nick"].asString();
    };
    // Each call registers a player of its own. The address is built from h.ts, which must differ
    // between calls, or the e-mail would already be taken. The whole reply is returned because one
    // caller reads the nick and another the error code.
    const auto rename = [&](const std::string& nick) {
        Json::Value b;
        b["id"] = h.registerPlayer("rename-" + std::to_string(h.ts) + "@example.org");
        b["nick"] = nick;
        return h.post("/updateprofile", b);
    };
    Json::Value email = body({{"password", "secret"}});
    // 15 characters of three bytes make 45 bytes before the @, and the nick must keep all of them.
    email["email"] = repeated("\xe6\x97\xa5", 15) + "@example.org";
    // The requests are sent while this table is being filled, and a braced list is evaluated from
    // left to right. That order matters: fb-3 gets a number only because fb-2 already holds the
    // name. 45 characters are cut to 40 for fb-2; for fb-3 they are cut to 39, so that the "2"
    // still fits within 40.
    const struct {
        const char* what;
        std::string nick;
        std::string expected;
    } cases[] = {
        {"a social name of 13 characters in 49 bytes", social("fb-1", "A" + repeated(grin.c_str(), 12)),
         "A" + repeated(grin.c_str(), 12)},
        {"a social name of 45 characters", social("fb-2", repeated(grin.c_str(), 45)), repeated(grin.c_str(), 40)},
        {"the same name again, numbered within 40", social("fb-3", repeated(grin.c_str(), 45)),
         repeated(grin.c_str(), 39) + "2"},
        {"an e-mail name of 15 characters", h.post("/registerwithemail", email)["nick"].asString(),
         repeated(kanji.c_str(), 15)},
        {"20 characters chosen on the account screen", rename(repeated(kanji.c_str(), 20))["nick"].asString(),
         repeated(kanji.c_str(), 20)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.nick, c.expected) << c.what;
        // A cut inside a character would leave part of its bytes behind, which is no longer valid
        // UTF-8.
        EXPECT_TRUE(text::isUtf8(c.nick)) << c.what;
    }
    EXPECT_EQ(errorCode(rename(repeated(kanji.c_str(), 41))), 400);
}

TEST(Accounts, FlagsSentAsTextAreKeptAndEchoedAsTruthValues) {
    // A reader of these replies takes any non-empty text as true, "0" included.
    Harness h;
    const std::string ann = h.registerPlayer("ann@example.org");
    const std::string bob = h.registerPlayer("bob@example.org");
    // Sends two flags as text and one as a number, then reads all three back twice: in the
    // player's own reply and in what another player finds by searching.
    const auto expectFlags = [&](bool on) {
        SCOPED_TRACE(on ? "on" : "off");
        Json::Value change = body({{"enableRoundReview", on ? "1" : "0"}, {"countryDisplayFlag", on ? "1" : "0"}});
        change["id"] = ann;
        change["useFacebookProfilePicFlag"] = on ? 1 : 0;
        const Json::Value own = h.post("/updateprofile", change);
        Json::Value search = body({{"nick", "ann"}});
        search["gameuserId"] = bob;
        const Json::Value found = h.post("/searchuser", search)["dataList"];
        // Inside a lambda this leaves only the lambda, so the second call still runs after a
        // failure in the first.
        ASSERT_EQ(found.size(), 1u);
        // Both pointers refer to locals that outlive the loop, so no profile is copied.
        for (const Json::Value* profile : {&own, &found[0]})
            for (const char* flag : {"enableRoundReview", "countryDisplayFlag", "useFacebookProfilePicFlag"}) {
                const Json::Value& value = (*profile)[flag];
                // The type is checked apart from the value because a missing flag reads as false
                // through asBool, and would pass the next check whenever the flags are off.
                EXPECT_TRUE(value.isBool() || value.isIntegral()) << flag << " " << value.toStyledString();
                EXPECT_EQ(value.asBool(), on) << flag;
            }
        EXPECT_TRUE(own["isTutorialDone"].isBool() && own["isFacebookLogin"].isBool());
    };
    // Off comes first and on second, on the same account, so the second call also shows that a
    // stored flag can change.
    expectFlags(false);
    expectFlags(true);
}

}  // namespace
}  // namespace gameserver::testing
