/*
 * Checks the text, time, category, friend list, logging and geometry helpers, mostly as tables of
 * inputs and expected results. The two table helpers run a function over its rows and name the
 * function and input on failure, and they go on after a failed row. Tests that quiet the log or
 * replace its sink restore both at the end, since these are shared by the process.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "support/Utility.h"

namespace {
struct TextCase {
    std::string in;
    std::string out;
};

void expectTable(const char* name, const std::function<std::string(const std::string&)>& f,
                 std::initializer_list<TextCase> cases) {
    for (const auto& c : cases)
        EXPECT_EQ(f(c.in), c.out) << name << "(" << c.in << ")";
}

struct TimeCase {
    int seconds;
    const char* text;
};

void expectTimes(const char* name, std::string (*f)(int), std::initializer_list<TimeCase> cases) {
    for (const auto& c : cases)
        EXPECT_EQ(f(c.seconds), c.text) << name << "(" << c.seconds << ")";
}

constexpr int kDay = 86400;

TEST(UtilityTest, LimitTextKeepsByteLimitsWithoutSplittingCharacters) {
    // A text of up to 5 bytes stays whole. A longer one keeps at most 4 bytes, moved back to a
    // character border, plus three dots, so the result can exceed the limit: "Hello!" becomes the
    // 7 bytes "Hell...". Two euro signs take 3 bytes each, so only the first fits.
    expectTable("limitText", [](const std::string& s) { return Utility::limitText(s, 5); },
                {{"Hello", "Hello"},
                 {"Hello!", "Hell..."},
                 {"", ""},
                 {"h\xc3\xa9llo", "h\xc3\xa9l..."},  // six bytes; the first four end on a whole character
                 {"abc\xc3\xa9z", "abc..."},         // the cut at four bytes would fall inside é
                 {"\xe2\x82\xac\xe2\x82\xac", "\xe2\x82\xac..."}});
    // A limit of 0 leaves no room for text, and only the dots remain.
    EXPECT_EQ(Utility::limitText("Hello", 0), "...");
}

TEST(UtilityTest, FormattedNameKeepsAWholeInitial) {
    // The initial comes from the second word, not the last: "Mary Ann Smith" gives "A.". A second
    // word of just one letter is dropped, and an initial of two bytes, such as É, is kept whole.
    expectTable("getFormattedName", Utility::getFormattedName,
                {{"John Smith", "John S."},
                 {"Mary Ann Smith", "Mary A."},
                 {"John S", "John"},
                 {"John ", "John"},
                 {"John", "John"},
                 {"Jos\xc3\xa9 \xc3\x89mile", "Jos\xc3\xa9 \xc3\x89."}});
}

TEST(UtilityTest, TrimAndEmailChecks) {
    std::string text = " \t\n\v\f\rword  x\r\n";
    // Only the ends are trimmed, so the two spaces inside stay.
    EXPECT_EQ(Utility::trim(text), "word  x");
    for (const char* good : {"a@b.c", "name.last@mail.example.org"})
        EXPECT_TRUE(Utility::isValidEmail(good)) << good;
    // A dot has to follow the @ with something after it, so "a.b@cd" and "a@b." fail. So do an
    // address starting with a digit and one with nothing before the @.
    for (const char* bad : {"ab@cd", "a.b@cd", "a@b.", "1a@b.c", "", "@b.c"})
        EXPECT_FALSE(Utility::isValidEmail(bad)) << bad;
    EXPECT_FALSE(Utility::isValidEmail(nullptr));
}

TEST(UtilityTest, TimeTexts) {
    // Hours appear only once there is one and never turn into days: 3725 is 1 h, 2 min and 5 s,
    // and 100 hours stay "100". Negative times count as 0.
    expectTimes("formatTimeInPositive", Utility::formatTimeInPositive,
                {{5, "00:05"}, {75, "01:15"}, {3725, "01:02:05"}, {100 * 3600, "100:00:00"}, {-4, "00:00"}});
    // Units of zero are left out, and a space is put only between neighbouring units. 7205 is 2 h
    // and 5 s with no minutes, giving "2h5s", while 3723 has all three and gives "1h 2m 3s".
    expectTimes("formatTimeDHMS", Utility::formatTimeDHMS,
                {{kDay + 3661, "1d 1h 1m 1s"},
                 {kDay + 180, "1d3m"},
                 {7205, "2h5s"},
                 {3723, "1h 2m 3s"},
                 {kDay + 1, "1d1s"},
                 {60, "1m"},
                 {3600, "1h"},
                 {kDay, "1d"},
                 {0, ""},
                 {-5, ""}});
    expectTimes("formatTimeDHM", Utility::formatTimeDHM, {{kDay + 3661, "1d 1h 1m"}, {kDay + 60, "1d1m"}, {59, ""}});
    // Shows the largest unit and the one right below it, never a smaller one: a day and a minute
    // is "1d ago" because its hours are 0. From 7 days on the text is fixed at "7d+ ago", so one
    // second less still reads "6d 23h ago".
    expectTimes("formattedTime", Utility::formattedTime,
                {{3, "3s ago"},
                 {130, "2m 10s ago"},
                 {3720, "1h 2m ago"},
                 {kDay + 3600, "1d 1h ago"},
                 {kDay + 60, "1d ago"},
                 {7 * kDay - 1, "6d 23h ago"},
                 {7 * kDay, "7d+ ago"},
                 {0, "just now"},
                 {-1, "just now"}});
    // A part of zero is dropped unless the whole time is zero, and 1 takes the singular.
    expectTimes("formattedTimeInMinsAndSecs", Utility::formattedTimeInMinsAndSecs,
                {{0, "0 secs left!"},
                 {1, "1 sec left!"},
                 {61, "1 min 1 sec left!"},
                 {130, "2 mins 10 secs left!"},
                 {120, "2 mins left!"},
                 {-3, "0 secs left!"}});
}

TEST(UtilityTest, SubCategories) {
    // Categories do not rise with the subtypes: 6 belongs to 4, while 7 to 9 belong to 3. An
    // unknown subtype such as 12 has an empty name and comes back as its own category.
    const struct {
        int sub;
        const char* name;
        int category;
    } rows[] = {{0, "", 0},
                {1, "Card Pair", 1},
                {2, "Card Sequence", 1},
                {3, "Path", 1},
                {4, "Weights", 2},
                {5, "Bubbles", 2},
                {6, "Puzzle", 4},
                {7, "Missing Answer", 3},
                {8, "Missing Operator", 3},
                {9, "Missing Answer", 3},
                {12, "", 12}};
    for (const auto& r : rows) {
        EXPECT_EQ(Utility::getCategoryNameForType(r.sub), r.name) << r.sub;
        EXPECT_EQ(Utility::getCategoryTypeForSubType(r.sub), r.category) << r.sub;
    }
}

TEST(UtilityTest, FriendIdsSkipWhatIsNoFriend) {
    eng::setLogQuiet(true);
    auto friends = eng::Array::create();
    auto withUid = eng::Dictionary::create();
    withUid->setText("u1", "uid");
    auto withoutUid = eng::Dictionary::create();
    withoutUid->setText("x", "name");
    friends->addObject(withUid);
    friends->addObject(eng::String::create("not a friend"));
    friends->addObject(withoutUid);
    friends->addObject(eng::Dictionary::create());
    // The string and the two dictionaries without "uid" are skipped, so one id is left of four
    // entries.
    auto ids = Utility::getFriendsFbid(friends);
    ASSERT_EQ(ids->count(), 1u);
    EXPECT_EQ(ids->at<eng::String>(0)->value(), "u1");
    // An empty list gives null instead of an empty array, so callers have to check before
    // counting.
    EXPECT_EQ(Utility::getFriendsFbid(eng::Array::create()), nullptr);
    eng::setLogQuiet(false);
}

TEST(UtilityTest, LogCutsLongMessagesAndNeverReusesTheTextAsFormat) {
    std::string seen;
    eng::setLogSink([&](std::string_view line) { seen = line; });
    eng::setLogQuiet(true);
    const std::string longText(20000, 'x');
    Utility::GLog("%s", longText.c_str());
    // A message of 20000 characters is cut to 16383.
    EXPECT_EQ(seen.size(), 16383u);
    // The finished text contains conversions of its own. If it were used as a format again, %d and
    // %s would read arguments that were never passed.
    Utility::GLog("%s", "100%d %s");
    EXPECT_EQ(seen, "100%d %s");
    eng::setLogSink({});
    eng::setLogQuiet(false);
}

TEST(UtilityTest, PathAngles) {
    // Angles are in degrees with the sign turned round: a point straight up the y axis gives -90,
    // not 90.
    EXPECT_NEAR(Utility::getAngleBetweenPoints({0, 0}, {0, 10}), -90.0, 1e-5);
    EXPECT_NEAR(Utility::getAngleBetweenPoints({0, 0}, {10, 0}), 0.0, 1e-5);
    // Angle 0 points along the x axis, so a radius of 5 around (10, 10) gives (15, 10).
    const eng::Vec2 p = Utility::getCircleOuterPoint({10, 10}, {}, {}, 5, 0);
    EXPECT_FLOAT_EQ(p.x, 15);
    EXPECT_FLOAT_EQ(p.y, 10);
    EXPECT_EQ(Utility::getCCBFileName("main-menu"), "main-menu-iphone5.ccbi");
}
}  // namespace
