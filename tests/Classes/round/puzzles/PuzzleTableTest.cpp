#include "round/puzzles/PuzzleTable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <string>

#include "engine/storage/Json.h"
#include "practice/PracticeWindow.h"
#include "round/CategorySelectionLayer.h"
#include "round/puzzles/PuzzleRules.h"
#include "score/ScoreRules.h"
#include "support/Utility.h"

namespace {

namespace fs = std::filesystem;

fs::path resources() {
    const char* res = std::getenv("DEXAMORA_RES");
    return res ? fs::path(res) : fs::path();
}

/// The built language file of a code, as one JSON object.
Json::Value language(const char* code) {
    std::ifstream file(resources() / "languages" / (std::string(code) + ".json"));
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return eng::json::parseOrNull(text);
}

}  // namespace

// Every user of a sub-category reads the table of puzzles; each row must be whole for all of them, and no user may
// know a sub-category that the table lacks.
TEST(PuzzleTableTest, EachSubCategoryIsWholeForEveryUser) {
    ASSERT_FALSE(resources().empty()) << "run through ctest";
    const char* const kScoreWords[] = {"", "MEMORY", "LOGIC", "MATH", "PUZZLE"};
    std::set<int> numbers;
    std::map<int, std::set<int>> drawable;  // category -> the sub-categories its button may draw
    const Json::Value en = language("en");
    for (const SubCategoryFacts& row : kSubCategoryFacts) {
        const int sub = row.subCategory;
        SCOPED_TRACE(sub);
        numbers.insert(sub);
        ASSERT_GE(row.categoryType, 1);
        ASSERT_LE(row.categoryType, 4);
        std::mt19937 random{1};
        const auto rules = PuzzleRules::forRound(sub, random);
        ASSERT_TRUE(rules);
        EXPECT_EQ(rules->subCategory(), sub);
        EXPECT_EQ(rules->categoryType(), row.categoryType);
        EXPECT_EQ(Utility::getCategoryTypeForSubType(sub), row.categoryType);
        EXPECT_EQ(CategorySelectionLayer::categoryOfSubCategory(sub), row.categoryType);
        EXPECT_EQ(score_rules::categoryWord(sub), kScoreWords[row.categoryType]);
        EXPECT_FALSE(Utility::getCategoryNameForType(sub).empty());
        if (row.drawSlot >= 0) drawable[row.categoryType].insert(sub);
        // What the screens and the sounds load for it.
        EXPECT_TRUE(fs::exists(resources() / "images" / ("zx-subcat-" + std::to_string(sub) + ".png")));
        EXPECT_TRUE(fs::exists(resources() / "scenes" / ("tutorial-" + std::to_string(sub) + "-iphone5.json")));
        for (const char* key : row.howTo)
            EXPECT_TRUE(!key || en.isMember(key)) << key;
        EXPECT_TRUE(row.helpEvent && std::string_view{row.helpEvent}.starts_with("FLURRY_EVENT_HELP_"));
        const std::string ownSound = "sfx_use_hint_powerup_" + Utility::stringRepOfCategory(row.categoryType) + "_" +
                                     Utility::getStringRepOfSubCategory(sub) + ".ogg";
        EXPECT_EQ(fs::exists(resources() / "sounds" / ownSound), row.ownPowerUpSound) << ownSound;
    }
    EXPECT_EQ(numbers, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));  // as the server and the saves number them
    std::mt19937 random{1};
    for (int unknown : {0, 10, -1}) {
        EXPECT_EQ(CategorySelectionLayer::categoryOfSubCategory(unknown), 0);
        EXPECT_TRUE(Utility::getCategoryNameForType(unknown).empty());
        EXPECT_FALSE(PuzzleRules::forRound(unknown, random));
    }
    // Each category button, in a match and in practice, draws every puzzle of its category that the table marks as
    // drawn, and no other.
    for (int category = 1; category <= 4; ++category) {
        std::set<int> drawn, practised;
        for (unsigned r = 0; r < 12; ++r) {
            drawn.insert(CategorySelectionLayer::drawSubCategory(category, r));
            practised.insert(PracticeWindow::subCategoryForCategory(category, r));
        }
        EXPECT_EQ(drawn, drawable[category]) << category;
        EXPECT_EQ(practised, drawable[category]) << category;
    }
}
