// Conversions and the game records.
#include "net/GameParser.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/storage/Json.h"

namespace {

// A text that does not parse marks the test as failed and yields a null value, so the caller can
// run on.
Json::Value json(std::string_view text) {
    auto value = eng::json::parse(text);
    EXPECT_TRUE(value) << text;
    return value ? *value : Json::Value();
}

// A null array gives an empty result. Elements that are not texts show up as a marker instead of
// being skipped, so a comparison cannot pass by overlooking them.
std::vector<std::string> textsOf(const eng::Array* array) {
    std::vector<std::string> out;
    if (!array) return out;
    for (const auto& item : *array) {
        auto* text = eng::cast<eng::String>(item.get());
        out.push_back(text ? text->value() : "<not text>");
    }
    return out;
}

}  // namespace

TEST(GameParserTest, JsonBecomesTextsWithNumbersAsWholeDecimals) {
    // Numbers are cut toward zero and not rounded down, so 20.7 becomes "20" and -2.9 becomes "-2"
    // where a floor would give "-3". A null member is dropped, which makes it equal to a missing
    // one.
    const auto out = GameParser::getDictFromJSON(R"({"s": "Zoë", "i": -3, "r": 20.7, "neg": -2.9, "t": true,
        "f": false, "n": null, "a": [1, null, "b", [2.5]], "o": {"k": null, "m": 1}, "huge": 3e10})");
    EXPECT_EQ(out->text("s"), "Zoë");
    EXPECT_EQ(out->text("i"), "-3");
    EXPECT_EQ(out->text("r"), "20");
    EXPECT_EQ(out->text("neg"), "-2");
    EXPECT_EQ(out->text("t"), "1");
    EXPECT_EQ(out->text("f"), "0");
    EXPECT_FALSE(out->contains("n"));
    ASSERT_TRUE(out->arrayForKey("a"));
    // Dropping the null moves later elements forward: four inputs give three, and the inner array
    // goes from index 3 to index 2. Positions in a converted array therefore need not match the
    // JSON.
    EXPECT_EQ(out->arrayForKey("a")->count(), 3u);
    EXPECT_EQ(textsOf(out->arrayForKey("a")->at<eng::Array>(2)), std::vector<std::string>{"2"});
    EXPECT_EQ(out->dictForKey("o")->allKeys(), std::vector<std::string>{"m"});
    // 3e10 is above the largest 32-bit value, 2147483647, and turns into "0", neither clamped nor
    // wrapped.
    EXPECT_EQ(out->text("huge"), "0");  // beyond 32 bits

    // getCCObjectFromJSON returns whatever type the text holds, and null if there is nothing
    // usable. getDictFromJSON returns an empty dictionary in that case, and also for valid JSON
    // that is no object.
    EXPECT_TRUE(eng::cast<eng::Array>(GameParser::getCCObjectFromJSON("[1, 2]")));
    EXPECT_EQ(eng::cast<eng::String>(GameParser::getCCObjectFromJSON("\"x\""))->value(), "x");
    // The last text holds two complete objects; content after the first makes the whole text
    // invalid.
    for (const char* text : {"null", "", "{\"a\":", "{} {}"}) {
        EXPECT_FALSE(GameParser::getCCObjectFromJSON(text)) << text;
        EXPECT_TRUE(GameParser::getDictFromJSON(text)->empty()) << text;
    }
    EXPECT_TRUE(GameParser::getDictFromJSON("[1]")->empty());
    // Extreme nesting is refused with a null result even though the brackets match.
    EXPECT_FALSE(GameParser::parseInAppData(std::string(5000, '[') + std::string(5000, ']')));
}

TEST(GameParserTest, EngineValuesBecomeJson) {
    auto inner = eng::Dictionary::create();
    auto dict = eng::Dictionary::create();
    // "b" is added before "a", yet "a" comes first in the output: the keys are sorted, so the text
    // does not depend on insertion order.
    dict->setText("2", "b");
    auto list = eng::Array::create();
    list->addObject(eng::String::create("Zoë"));
    dict->setObject(list, "a");
    dict->setObject(inner, "empty-dict");
    dict->setObject(eng::Array::create(), "empty-list");

    // An empty list is written as null while an empty dictionary stays {}. The final newline is
    // part of the result, and code that compares or joins these texts has to allow for it.
    EXPECT_EQ(GameParser::convertToJson(dict), "{\"a\":[\"Zoë\"],\"b\":\"2\",\"empty-dict\":{},\"empty-list\":null}\n");
    EXPECT_TRUE(GameParser::ccObjToJSONValue(eng::Array::create()).isNull());
    EXPECT_TRUE(GameParser::ccObjToJSONValue(nullptr).isNull());
    // Null input differs between the two writers: this one gives an empty text, and
    // dictionaryToJsonText gives "null".
    EXPECT_EQ(GameParser::convertToJson(nullptr), "");

    // The other variant drops empty dictionaries too, and its text has no newline.
    EXPECT_EQ(GameParser::dictionaryToJsonText(dict),
              "{\"a\":[\"Zoë\"],\"b\":\"2\",\"empty-dict\":null,\"empty-list\":null}");
    // The two converters have similar names but part ways on an empty dictionary: ccObjToJSON
    // makes it null, ccObjToJSONValue keeps an object.
    EXPECT_TRUE(GameParser::ccObjToJSON(eng::Dictionary::create()).isNull());
    EXPECT_TRUE(GameParser::ccObjToJSONValue(eng::Dictionary::create()).isObject());
    EXPECT_EQ(GameParser::dictionaryToJsonText(nullptr), "null");
}

TEST(GameParserTest, AGameRecordReadsEveryKey) {
    // Besides ordinary fields the record has a score list of the wrong type, a stash stored as
    // JSON text and a resignedBy value that does not fit its status.
    const auto game = GameParser::getDataFromGameJson(json(R"({
        "id": "g-17", "status": "00-INPROGRESS", "resignedBy": true, "gameusers": ["u-1", "u-2"],
        "turnUser": "u-2", "turnCount": 3, "score1": [10, 20.7], "score2": "mistyped",
        "createdTs": 1767225600.7, "stashJson": "{\"poke\": {\"id\": 5}}", "gameRequestStatus": "01-ACCEPTED",
        "jsonData00": "{\"x\": 1}"})"),
                                                      false);
    EXPECT_EQ(game->text("gameID"), "g-17");
    EXPECT_EQ(game->text("gameStatus"), "1");
    // resignedBy is passed on only for a resigned game. This one is in progress, so the true sent
    // with it is ignored.
    EXPECT_FALSE(game->contains("resignedBy"));
    // The order of "gameusers" sets the roles: the first is the initiater, the second the invited
    // player.
    EXPECT_EQ(game->text("initiaterID"), "u-1");
    EXPECT_EQ(game->text("invitedID"), "u-2");
    EXPECT_EQ(game->text("turnUser"), "u-2");
    EXPECT_EQ(game->text("turnCount"), "3");
    EXPECT_EQ(textsOf(game->arrayForKey("initiaterScore")), (std::vector<std::string>{"10", "20"}));
    // A score of the wrong type leaves the key out, while the missing modified time below becomes
    // "0".
    EXPECT_FALSE(game->contains("invitedScore"));
    EXPECT_EQ(game->text("createdTime"), "1767225600");
    EXPECT_EQ(game->text("modifiedTime"), "0");
    EXPECT_EQ(game->dictForKey("stash")->dictForKey("poke")->text("id"), "5");
    EXPECT_EQ(game->text("gameRequestStatus"), "01-ACCEPTED");
    // The two-player reader leaves this member out; the practice reader turns it into a
    // dictionary.
    EXPECT_FALSE(game->contains("jsonData00"));
    EXPECT_FALSE(game->contains("initiaterNick"));

    // Missing values are not treated alike: the id stays absent, the status becomes "0", and the
    // second player and the turn user become empty texts. A broken stash becomes an empty
    // dictionary.
    const auto bare = GameParser::getDataFromGameJson(json(R"({"gameusers": ["u-1"], "stashJson": "{broken"})"), true);
    EXPECT_FALSE(bare->contains("gameID"));
    EXPECT_EQ(bare->text("gameStatus"), "0");
    EXPECT_EQ(bare->text("invitedID"), "");
    EXPECT_EQ(bare->text("turnUser"), "");
    ASSERT_TRUE(bare->dictForKey("stash"));
    EXPECT_TRUE(bare->dictForKey("stash")->empty());
}

TEST(GameParserTest, ResignedByIsZeroForATrueServerValue) {
    // The sent value is reduced to true or false and then inverted: true gives "0", the invited
    // player, and false gives "1", the initiater. Non-empty texts and arrays count as true, so [0]
    // gives "0" although it holds only a zero, while null, "" and [] give "1".
    const std::pair<const char*, const char*> cases[] = {
        {"true", "0"}, {"false", "1"}, {"1", "0"},   {"0", "1"},    {"\"u-1\"", "0"},
        {"\"\"", "1"}, {"[]", "1"},    {"[0]", "0"}, {"null", "1"},
    };
    for (const auto& [value, flag] : cases) {
        const auto game = GameParser::getDataFromGameJson(
            json(std::string(R"({"status": "02-RESIGNED", "resignedBy": )") + value + "}"), false);
        EXPECT_EQ(game->text("gameStatus"), "3");
        EXPECT_EQ(game->text("resignedBy"), flag) << value;
    }
    EXPECT_EQ(GameParser::getGameStatus("01-COMPLETED"), 2);
    // Status names are matched with their case, and an unknown one gives 0.
    EXPECT_EQ(GameParser::getGameStatus("01-completed"), 0);
}

TEST(GameParserTest, PlayersGoUnderTheirOwnKeysWhicheverRecordComesFirst) {
    // The player records are listed in the opposite order to "gameusers", so reading them by
    // position would swap the two players. They have to be matched by id.
    const auto game = GameParser::getDataFromGameJson(json(R"({"gameusers": ["u-1", "u-2"], "gameusersInfo": [
        {"id": "u-2", "nick": "Bea", "facebookId": "fb-2", "currentAvatarId": "av-2", "country": "it",
         "useFacebookProfilePicFlag": 0, "enableRoundReview": false},
        {"id": "u-1", "nick": "Ann", "facebookId": "fb-1", "currentAvatarId": "av-1", "country": "fr",
         "countryDisplayFlag": true, "enableRoundReview": true}]})"),
                                                      true);
    // The key names are not symmetric: the initiater's country is "initCountry" but the nick is
    // "initiaterNick", and the plain "enableRoundReview" belongs to the invited player.
    const std::pair<const char*, const char*> expected[] = {
        {"initiaterNick", "Ann"}, {"initiaterFbid", "fb-1"},   {"initiaterAvatarID", "av-1"},
        {"initCountry", "fr"},    {"initCountryF", "1"},       {"invitedNick", "Bea"},
        {"invitedFbid", "fb-2"},  {"invitedAvatarID", "av-2"}, {"invitedCountry", "it"},
        {"useInvitedFBPic", "0"}, {"enableRoundReview", "0"},  {"initEnableRoundReview", "1"},
    };
    for (const auto& [key, value] : expected)
        EXPECT_EQ(game->text(key), value) << key;
    // A flag that was not sent gets no key, so a reader can still tell "not given" from "0".
    EXPECT_FALSE(game->contains("useInitiaterFBPic"));
    EXPECT_FALSE(game->contains("invitedCountryF"));

    auto lone = eng::Dictionary::create();
    // Writes into the dictionary passed in, and the given id marks the initiater. With only one
    // record the other player's nick is set to an empty text, but a missing flag is still left
    // out.
    GameParser::parseGameUserInfo(json(R"([{"id": "u-1", "nick": "Ann"}])"), "u-1", *lone);
    EXPECT_EQ(lone->text("initiaterNick"), "Ann");
    EXPECT_EQ(lone->text("invitedNick"), "");
    EXPECT_TRUE(lone->contains("invitedNick"));
    EXPECT_FALSE(lone->contains("initEnableRoundReview"));
}

TEST(GameParserTest, APracticeGameHasTheComputerForOpponent) {
    // A practice game keeps its own results in "score", so the "score1" of two-player games must
    // not replace them.
    const auto game = GameParser::getSinglePlayerDataFromGameJson(json(R"({"id": "p-3", "score": [5, 6],
        "score1": [9], "botId": "bot-3", "botScore": 55, "jsonData00": "{\"level\": 2}"})"));
    EXPECT_EQ(textsOf(game->arrayForKey("initiaterScore")), (std::vector<std::string>{"5", "6"}));
    EXPECT_EQ(game->text("botId"), "bot-3");
    // The computer's score is a single text under "invitedScore", whereas a two-player game keeps
    // a list there. Code that reads this key must know the kind of game.
    EXPECT_EQ(game->text("invitedScore"), "55");
    EXPECT_EQ(game->dictForKey("jsonData00")->text("level"), "2");

    // An empty bot id means there is no opponent, so the bot's score is dropped too. Data that is
    // valid JSON but no object is left out, and player records are not read for practice games.
    const auto noBot = GameParser::getSinglePlayerDataFromGameJson(
        json(R"({"botId": "", "botScore": 55, "jsonData00": "[1]", "gameusersInfo": [{"nick": "x"}]})"));
    EXPECT_FALSE(noBot->contains("botId"));
    EXPECT_FALSE(noBot->contains("invitedScore"));
    EXPECT_FALSE(noBot->contains("jsonData00"));
    EXPECT_FALSE(noBot->contains("invitedNick"));
}

TEST(GameParserTest, GameListsKeepWhatIsReadable) {
    // Entries that are no objects are skipped, so four entries give two games. A list of the wrong
    // type gets no key at all, while an empty list is kept as empty.
    const auto lists = GameParser::parseGameDataJson(R"({"active": [{"id": "g-1"}, 5, "junk", {"id": "g-2"}],
        "history": "mistyped", "single-active": [], "single-history": [{"id": "p-1", "botId": "b"}],
        "notifications": {"gift": 2}})");
    const auto* active = lists->arrayForKey("curr-games");
    ASSERT_TRUE(active);
    ASSERT_EQ(active->count(), 2u);
    // The second readable game moves up to index 1, so a position in the result says nothing about
    // the position in the reply.
    EXPECT_EQ(active->at<eng::Dictionary>(1)->text("gameID"), "g-2");
    EXPECT_FALSE(lists->contains("played-games"));
    EXPECT_TRUE(lists->arrayForKey("single-active")->empty());
    EXPECT_EQ(lists->arrayForKey("single-history")->at<eng::Dictionary>(0)->text("botId"), "b");
    EXPECT_EQ(lists->dictForKey("notification")->text("gift"), "2");

    // A text that cannot be read, or that is no object, yields an empty dictionary and not null.
    for (const std::string& text :
         {std::string("[]"), std::string(R"({"active": [{"id": )"), std::string(300, '{') + std::string(300, '}')})
        EXPECT_TRUE(GameParser::parseGameDataJson(text)->empty()) << text;
}

TEST(GameParserTest, AGameReplyBringsRoundsAndMessages) {
    // Player records appear inside the game and next to it. The outer ones are used, so the
    // initiater's nick is Ann and not Inner.
    const auto game = GameParser::parseGameData(R"({
        "gameData": {"id": "g-17", "gameusers": ["u-1", "u-2"], "gameusersInfo": [{"id": "u-1", "nick": "Inner"}],
            "jsonData01": "{\"score\": 40}", "jsonData02": "{broken", "jsonData03": "[1]", "jsonData00": 7,
            "userMessages": ["{\"m\": \"hi\"}", "broken", 5]},
        "gameusersInfo": [{"id": "u-2", "nick": "Bea"}, {"id": "u-1", "nick": "Ann"}]})");
    ASSERT_TRUE(game);
    EXPECT_EQ(game->text("gameID"), "g-17");
    EXPECT_EQ(game->text("initiaterNick"), "Ann");
    EXPECT_EQ(game->text("invitedNick"), "Bea");
    // Rounds keep their number in the key. Leaving out an unreadable one, as with rounds 2 and 3
    // here, therefore does not shift the others.
    EXPECT_EQ(game->dictForKey("round1Data")->text("score"), "40");
    EXPECT_FALSE(game->contains("round2Data"));
    EXPECT_FALSE(game->contains("round3Data"));
    EXPECT_FALSE(game->contains("jsonData00"));
    const auto* messages = game->arrayForKey("userMessages");
    ASSERT_TRUE(messages);
    // Unlike game lists, messages keep their places: an unreadable one becomes an empty
    // dictionary, so three sent give three received.
    ASSERT_EQ(messages->count(), 3u);
    EXPECT_EQ(messages->at<eng::Dictionary>(0)->text("m"), "hi");
    EXPECT_TRUE(messages->at<eng::Dictionary>(1)->empty());
    EXPECT_TRUE(messages->at<eng::Dictionary>(2)->empty());
}

TEST(GameParserTest, AGameReplyWithoutAGameIsRefused) {
    std::vector<std::string> lines;
    eng::setLogQuiet(true);
    eng::setLogSink([&](std::string_view line) { lines.emplace_back(line); });
    // The game is missing, a text instead of an object, cut off, replaced by 1001 nested arrays,
    // or the reply is empty. Each case gives null, so a caller has to check the result before
    // using it.
    const std::string replies[] = {R"({"gameusersInfo": []})", R"({"gameData": "g-17"})", R"({"gameData": {"id": )",
                                   "[" + std::string(1000, '[') + std::string(1001, ']'), ""};
    for (const auto& text : replies)
        EXPECT_FALSE(GameParser::parseGameData(text)) << text;
    // The sink holds a reference to the local vector and is removed before that vector goes away.
    eng::setLogSink({});
    eng::setLogQuiet(false);
    // Each refused reply logs exactly one line with the same wording, the empty text included.
    EXPECT_EQ(lines, std::vector<std::string>(std::size(replies), "gameData is not in right format or not returned"));
}
