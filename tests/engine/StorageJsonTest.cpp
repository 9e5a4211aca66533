/*
 * Checks the JSON helpers from text to values and back: parsing gives a result that tests false on
 * refusal, parseOrNull flattens that to a null value, and the readers then take fields out of it
 * without throwing. The later tests follow the other direction, writing values as compact text and
 * turning them into engine dictionaries and arrays whose scalars are strings. The tests share no
 * state, since each builds its own input.
 */
#include <gtest/gtest.h>

#include "engine/storage/Json.h"

using namespace eng;

TEST(JsonTest, NestingBeyondTheLimitIsRefusedWithoutRecursing) {
    // The text has depth opening brackets followed by as many closing ones, so nested(10) is 20
    // bytes long.
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(json::parse(nested(128)));
    EXPECT_FALSE(json::parse(nested(129)));
    EXPECT_FALSE(json::parse(nested(200000)));  // would exhaust the stack if it reached the reader
    EXPECT_FALSE(json::parse(std::string(200000, '{')));
    // Brackets inside strings are text, and an escaped quote does not end the string.
    EXPECT_TRUE(json::parse("[\"" + std::string(500, '[') + "\\\"" + std::string(500, '{') + "\"]"));
    // Ten levels are well within the depth limit, so the refusal comes from size alone: 20 bytes
    // against a maximum of 19.
    EXPECT_FALSE(json::parse(nested(10), {.maxBytes = 19}));
}

TEST(JsonTest, MalformedTextIsNone) {
    // The list mixes cut-off text, text left over after a complete value, single quotes, a word
    // that is not JSON, and a number beyond the range of a double.
    for (const char* text : {"", "{", "{\"a\":1} trailing", "{'a':1}", "[1,]x", "NaN", "1e400", "\"open"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(json::parse(text));
        EXPECT_TRUE(json::parseOrNull(text).isNull());
    }
    // A bare string is accepted as a whole document, so the root need not be an object or array.
    EXPECT_EQ(json::asText(*json::parse("\"only text\"")), "only text");
}

TEST(JsonTest, ReadersAnswerEmptyOrZeroOnMistypes) {
    const Json::Value v = json::parseOrNull(
        R"({"text":"5","int":-7,"real":-3.9,"big":1e20,"huge":18446744073709551615,"yes":true,"list":[1,"two"],"obj":{}})");
    struct Case {
        const char* key;
        std::string text;
        int integer;
        long long wide;
        double real;
        bool flag;
    };
    // Text is not converted to a number and numbers are not converted to text. Fractions are cut
    // toward zero, so -3.9 reads as -3, and integers out of range read as 0 instead of being
    // clamped: both 1e20 and 18446744073709551615 exceed a signed 64-bit integer, though asDouble
    // still gives them.
    const Case cases[] = {
        {"text", "5", 0, 0, 0, false},
        {"int", "", -7, -7, -7, false},
        {"real", "", -3, -3, -3.9, false},
        {"big", "", 0, 0, 1e20, false},
        {"huge", "", 0, 0, 18446744073709551615.0, false},
        {"yes", "", 0, 0, 0, true},
        {"list", "", 0, 0, 0, false},
        {"obj", "", 0, 0, 0, false},
        {"absent", "", 0, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const Json::Value& m = json::member(v, c.key);
        EXPECT_EQ(json::asText(m), c.text);
        EXPECT_EQ(json::asInt(m), c.integer);
        EXPECT_EQ(json::asInt64(m), c.wide);
        EXPECT_DOUBLE_EQ(json::asDouble(m), c.real);
        EXPECT_EQ(json::asBool(m), c.flag);
    }
    // Looking into the wrong kind, or past the end, gives null rather than throwing.
    EXPECT_TRUE(json::member(json::member(v, "list"), "x").isNull());
    EXPECT_TRUE(json::member(json::member(v, "text"), "x").isNull());
    EXPECT_EQ(json::asText(json::element(json::member(v, "list"), 1)), "two");
    EXPECT_TRUE(json::element(json::member(v, "list"), 2).isNull());
    EXPECT_TRUE(json::element(json::member(v, "obj"), 0).isNull());
    // A list index written as text is not a member name, even though the list has an element 0.
    EXPECT_FALSE(json::hasMember(json::member(v, "list"), "0"));
    EXPECT_TRUE(json::hasMember(v, "obj"));
}

TEST(JsonTest, WritesCompactRawUtf8InKeyOrder) {
    // The keys go in as zeta, Alpha, mid and come out as Alpha, mid, zeta: the order is by byte
    // value, which puts capitals before small letters.
    Json::Value v(Json::objectValue);
    v["zeta"] = Json::Value(Json::arrayValue);
    v["zeta"].append(1);
    v["zeta"].append(2.5);
    v["zeta"].append(true);
    v["zeta"].append(Json::Value());
    v["Alpha"] = "caf\xc3\xa9 \xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7";
    v["mid"] = "tab\there \"quoted\" \x01";
    const std::string text = json::write(v);
    EXPECT_EQ(text,
              "{\"Alpha\":\"caf\xc3\xa9 \xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7\",\"mid\":\"tab\\there \\\"quoted\\\" "
              "\\u0001\",\"zeta\":[1,2.5,true,null]}");
    EXPECT_EQ(json::parseOrNull(text), v);
}

TEST(JsonTest, ConvertsToEngineValuesAndBack) {
    const Json::Value v =
        json::parseOrNull(R"({"b":{"n":12,"r":0.5,"t":true,"none":null},"a":["x",null,-3,false],"c":"\u00e9"})");
    auto dict = json::toDictionary(v);
    EXPECT_EQ(dict->allKeys(), (std::vector<std::string>{"a", "b", "c"}));
    Array* a = dict->arrayForKey("a");
    ASSERT_TRUE(a);
    // Dropping the null closes the gap, so -3 moves from index 2 in the JSON to index 1 here.
    ASSERT_EQ(a->count(), 3u) << "nulls are left out";
    EXPECT_EQ(a->at<String>(0)->value(), "x");
    EXPECT_EQ(a->at<String>(1)->value(), "-3");
    EXPECT_EQ(a->at<String>(2)->value(), "false");
    Dictionary* b = dict->dictForKey("b");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->allKeys(), (std::vector<std::string>{"n", "r", "t"}));
    EXPECT_EQ(b->text("n"), "12");
    EXPECT_EQ(b->text("r"), "0.5");
    EXPECT_EQ(b->text("t"), "true");
    EXPECT_EQ(dict->text("c"), "\xc3\xa9");
    // A root that is not an object still gives a dictionary, an empty one, so callers can use the
    // result without a null check.
    EXPECT_EQ(json::toDictionary(json::parseOrNull("[1]"))->count(), 0u);
    EXPECT_EQ(json::toValue(Json::Value()).get(), nullptr);

    // A caller decides its own scalars, here booleans as "1" and "0".
    auto own = json::toDictionary(v, [](const Json::Value& s) -> Ref<Object> {
        // The key t sits inside b, so the converter has to be handed down to nested containers for
        // this to take effect.
        if (s.isBool()) return String::create(s.asBool() ? "1" : "0");
        return json::defaultScalar(s);
    });
    EXPECT_EQ(own->dictForKey("b")->text("t"), "1");

    // Going back does not restore the kinds: the number 12 returns as the text "12", and the nulls
    // dropped on the way in stay gone.
    const Json::Value back = json::fromValue(dict);
    EXPECT_EQ(json::write(back), R"({"a":["x","-3","false"],"b":{"n":"12","r":"0.5","t":"true"},"c":"é"})");
    EXPECT_TRUE(json::fromValue(nullptr).isNull());
}
