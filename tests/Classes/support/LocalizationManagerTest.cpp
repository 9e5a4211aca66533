/*
 * Exercises the keyed JSON texts, the numbered tab-separated table, the choice of language from
 * the device and the font size for labels drawn as TTF. Most tests write a small file through the
 * fixture, load it and compare lookups, with failed lookups read back from the fixture's list. The
 * device language is a replaceable source shared by the whole process, so tests that set it clear
 * it again before they end.
 */
#include <cstdlib>
#include <string>
#include <vector>

#include "LanguageFixture.h"
#include "engine/render/LabelBMFont.h"
#include "support/Utility.h"

namespace {

struct PlaceholderCase {
    const char* text;
    std::vector<std::string> arguments;
    const char* expected;
};

class LocalizationManagerTest : public LanguageFixture {};

TEST_F(LocalizationManagerTest, PlaceholdersAreFilledByNumber) {
    // Numbers start at 1, and %0, %% and %a are plain text. Filling is a single pass: "%1 and %2"
    // with "%2" and "b" gives "%2 and b", while a second pass would give "b and b".
    const PlaceholderCase cases[] = {
        {"%1 scored %2 points", {"Ann", "5"}, "Ann scored 5 points"},
        {"%1%1", {"ab"}, "abab"},
        {"%2 before %1", {"a", "b"}, "b before a"},
        {"100%", {}, "100%"},
        {"100%", {"x"}, "100%"},
        {"%0 %% %a %", {"x"}, "%0 %% %a %"},
        {"only %1", {"x", "unused"}, "only x"},
        // Arguments are not read again.
        {"%1 and %2", {"%2", "b"}, "%2 and b"},
        // A placeholder without its argument stays as it stands.
        {"%1 of %3", {"a"}, "a of %3"},
        {"%9", {}, "%9"},
        {"%1 نقاط", {"12"}, "12 نقاط"},
    };
    for (const auto& c : cases) {
        // The text goes into the JSON unescaped, so a case must not contain quotes or backslashes.
        write("languages/en.json", std::string(R"({"key": ")") + c.text + R"("})");
        texts().configure(m_root.string() + "/res/languages/en.json");
        EXPECT_EQ(texts().getLocalizedString("key", c.arguments), c.expected) << c.text;
        auto array = eng::Array::create();
        for (const auto& a : c.arguments)
            array->addObject(eng::String::create(a));
        // The same arguments go through the overload for engine arrays, which has to give the same
        // text as the one for vectors.
        EXPECT_EQ(texts().getLocalizedString("key", array.get()), c.expected) << c.text;
    }
}

TEST_F(LocalizationManagerTest, WithoutArgumentsTheTextStaysAsStored) {
    texts().configure(write("languages/en.json", R"({"score": "%1 has %2"})"));
    EXPECT_EQ(texts().getLocalizedString("score"), "%1 has %2");
    // A null array counts as no arguments, so the placeholders stay.
    EXPECT_EQ(texts().getLocalizedString("score", static_cast<const eng::Array*>(nullptr)), "%1 has %2");
}

TEST_F(LocalizationManagerTest, MissingKeysComeBackAsThemselvesAndAreReported) {
    EXPECT_EQ(texts().getLocalizedString("oops"), "oops");  // before any file
    texts().configure(write("languages/en.json", R"({"oops": "Oops!", "nested": {"a": "b"}})"));
    EXPECT_EQ(texts().getLocalizedString("oops"), "Oops!");
    EXPECT_EQ(texts().getLocalizedString("retry", {"x"}), "retry");
    EXPECT_EQ(texts().getLocalizedString("nested"), "nested");
    // The first report comes from the lookup made before any file was loaded, so having no table
    // is reported like a missing key. The second "oops" lookup succeeds and adds nothing. "nested"
    // is present but holds an object instead of text, so it counts as missing.
    EXPECT_EQ(missing, (std::vector<std::string>{"text key: oops", "text key: retry", "text key: nested"}));
    texts().cleanUp();
    EXPECT_EQ(texts().getLocalizedString("oops"), "oops");
}

TEST_F(LocalizationManagerTest, ConfigureKeepsTheLanguageUnlessAFileIsRead) {
    // Comments of both kinds are accepted in a language file, although plain JSON has none.
    const std::string french = write("languages/fr.json", "// hand-written\n{\"oops\": \"Oups !\" /* short */}");
    texts().configure(french);
    ASSERT_EQ(texts().getLocalizedString("oops"), "Oups !");

    // Neither an empty path nor a path without a file touches the table, so the French text is
    // still found.
    texts().configure("");
    texts().configure(m_root.string() + "/res/languages/none.json");
    EXPECT_EQ(texts().getLocalizedString("oops"), "Oups !");

    // A file that is no JSON object replaces the table with an empty one.
    texts().configure(write("languages/en.json", "{\"oops\": "));
    // The broken file could be read, so the French table is gone even though nothing was parsed.
    // From here every key comes back as itself.
    EXPECT_TRUE(texts().hasTable());
    EXPECT_EQ(texts().getLocalizedString("oops"), "oops");
    texts().configure(write("languages/it.json", "[\"Ops!\"]"));
    EXPECT_EQ(texts().getLocalizedString("oops"), "oops");
}

TEST_F(LocalizationManagerTest, NumberedTableReadsTabSeparatedLines) {
    // A line without a tab is skipped and takes no number, so "second" becomes entry 1 and "entry
    // 2" lands at number 2. Only the first tab separates, so later ones belong to the text, and a
    // written \n turns into a line break.
    std::string file = "first\tHello\\nworld\nno tab here\nsecond\tTwo\tTabs\n";
    for (int i = 2; i < 500; ++i)
        file += "k\tentry " + std::to_string(i) + "\n";
    ASSERT_TRUE(texts().loadLocalizationStrings(write("strings.txt", file)));
    EXPECT_EQ(texts().getStrTableString(0), "Hello\nworld");
    EXPECT_EQ(texts().getStrTableString(1), "Two\tTabs");
    EXPECT_EQ(texts().getStrTableString(480), "entry 480");
    // The file holds entries up to 499, but the table ends at number 480. Numbers outside it give
    // no value, not an empty text.
    EXPECT_EQ(texts().getStrTableString(481), std::nullopt);
    EXPECT_EQ(texts().getStrTableString(-1), std::nullopt);
    EXPECT_FALSE(texts().loadLocalizationStrings(m_root.string() + "/none.txt"));
}

TEST_F(LocalizationManagerTest, NumberedEntriesFormatWithTheirArgumentsAsText) {
    ASSERT_TRUE(
        texts().loadLocalizationStrings(write("strings.txt", "a\t%s has %d coins (%5.1f%%)\nb\t%s and %s%n\n")));
    // Arguments are put in as they are, without applying width or precision: %5.1f with "99.5"
    // gives "99.5", where printf would pad it to five characters. %% still becomes a single
    // percent sign.
    EXPECT_EQ(texts().getStrTableFormattedString(0, {"Ann", "12", "99.5"}), "Ann has 12 coins (99.5%)");
    // Conversions past the arguments, and those the formatter would write through, stay as they stand.
    EXPECT_EQ(texts().getStrTableFormattedString(1, {"Bea"}), "Bea and %s%n");
    EXPECT_EQ(texts().getStrTableFormattedString(481, {}), std::nullopt);
}

TEST_F(LocalizationManagerTest, LanguageFileFollowsTheDeviceOnlyOnTheFirstLaunch) {
    for (const char* name : {"en.json", "fr.json", "it.json", "de.json", "ar.json"})
        write(std::string("languages/") + name, "{}");
    struct Case {
        int device;
        const char* file;
    };
    const Case cases[] = {{0, "en.json"}, {2, "fr.json"},  {3, "it.json"}, {4, "de.json"},
                          {5, "en.json"}, {12, "ar.json"}, {9, "en.json"}, {13, "en.json"}};
    int device = 0;
    // The source refers to the local variable, so each case only has to change the number. It must
    // be cleared before this test returns, or it would refer to a dead variable.
    Utility::setDeviceLanguageSource([&device] { return device; });
    for (const auto& c : cases) {
        // Without this flag the next call behaves like a first launch and asks the device again.
        eng::UserDefault::shared().deleteValueForKey("LanguageLoadedFromDevice");
        device = c.device;
        EXPECT_EQ(std::filesystem::path(Utility::getStringJsonFile()).filename(), c.file) << c.device;
        // The stored number is the device's own even where the file falls back: device 9 loads
        // en.json but stores 9.
        EXPECT_EQ(eng::UserDefault::shared().getIntegerForKey("DefaultLanguage"), c.device);
    }
    // Later launches keep the stored choice, whatever the device says now.
    eng::UserDefault::purgeShared();
    device = 4;
    EXPECT_EQ(std::filesystem::path(Utility::getStringJsonFile()).filename(), "en.json");
    Utility::setDeviceLanguageSource({});
}

TEST_F(LocalizationManagerTest, LanguageNumbersOfDeviceCodes) {
    // Upper case and a region after "_" or "-" are accepted, so "TR" gives 13 and "es-MX" gives 5.
    // Unknown codes and codes that are not two letters long give 0: "deu" is not shortened to
    // "de".
    const std::pair<const char*, int> cases[] = {{"en", 0},    {"zh", 1},  {"fr", 2},  {"it", 3},   {"de_AT", 4},
                                                 {"es-MX", 5}, {"ar", 12}, {"TR", 13}, {"pt", 11},  {"sv", 0},
                                                 {"", 0},      {"d", 0},   {"deu", 0}, {"ja_JP", 9}};
    for (const auto& [code, number] : cases)
        EXPECT_EQ(LocalizationManager::languageNumberForCode(code), number) << code;
}

TEST_F(LocalizationManagerTest, BitmapFontLabelsDrawnAsTTFTakeTheirSizeFromTheirScale) {
    auto label = eng::LabelBMFont::create("Hi", "zx-button-font.fnt");
    label->setScale(2);
    Utility::setDeviceLanguageSource([] { return LocalizationManager::kJapanese; });
    LocalizationManager::equivalentTTF(*label, "Grobold");
    // At scale 2 the size is 32 for the default language and 0.6 of that, 19.2, for Japanese. The
    // second call on the same label gives 32 again, so the earlier size does not feed into the new
    // one.
    EXPECT_FLOAT_EQ(label->getFontSize(), 19.2f);
    EXPECT_EQ(label->getFontName(), "Grobold");
    Utility::setDeviceLanguageSource({});
    LocalizationManager::equivalentTTF(*label, "Grobold");
    EXPECT_FLOAT_EQ(label->getFontSize(), 32.0f);
}

TEST_F(LocalizationManagerTest, TheGamesLanguageFilesLoad) {
    // The real files are only there when the environment variable names them, so without it the
    // test is skipped instead of failing.
    const char* res = std::getenv("DEXAMORA_RES");
    if (!res) GTEST_SKIP() << "DEXAMORA_RES names the built resources";
    const std::pair<const char*, const char*> cases[] = {
        {"en.json", "Oops!"}, {"fr.json", "Oups !"}, {"it.json", "Ops!"}, {"de.json", "Hoppla!"}, {"ar.json", "عذرًا!"}};
    for (const auto& [file, oops] : cases) {
        texts().configure(std::string(res) + "/languages/" + file);
        EXPECT_EQ(texts().getLocalizedString("oops"), oops) << file;
    }
    EXPECT_TRUE(missing.empty());
}

}  // namespace
