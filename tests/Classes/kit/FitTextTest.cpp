/*
 * Checks the helpers that keep translated words in their place: one size for a row of captions, a
 * word on a badge, a time that follows its caption, and the reading direction of a text. Widths
 * are measured on real labels in the same font instead of being written down as numbers, so the
 * checks hold for whatever the font gives. The badge test also needs the built language files and
 * sets the shared localization manager, which it cleans up at its end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "KitFixture.h"
#include "engine/render/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "kit/BadgeWord.h"
#include "kit/FitText.h"
#include "support/LocalizationManager.h"

using namespace eng;

using FitTextTest = KitTest;

TEST_F(FitTextTest, ARowOfCaptionsTakesTheSizeOfItsLongestOne) {
    Ref<LabelTTF> shortOne = LabelTTF::create("Zufall", "Dimbo.ttf", 24);
    Ref<LabelTTF> longOne = LabelTTF::create("Nutzername", "Dimbo.ttf", 24);
    // An empty entry in the row has to be passed over, not followed.
    Ref<LabelTTF> unset;
    LabelTTF* const row[] = {shortOne.get(), longOne.get(), unset.get()};
    // The room is the longest caption's width at size 18, so at 24 it cannot fit and the row has
    // to shrink.
    const float room = LabelTTF::create("Nutzername", "Dimbo.ttf", 18)->getContentSize().width;
    kit_text::fitRowToWidth(row, room);
    EXPECT_LT(longOne->getFontSize(), 24);
    EXPECT_LE(longOne->getContentSize().width, room);
    EXPECT_EQ(shortOne->getFontSize(), longOne->getFontSize()) << "one size for the row";
}

TEST_F(FitTextTest, ABadgeCarriesItsWordInThePlayersLanguageWithinItsEnds) {
    const char* res = std::getenv("DEXAMORA_RES");
    ASSERT_NE(res, nullptr) << "the words come from the built language files";
    LocalizationManager::getInstance()->configure(std::string(res) + "/languages/fr.json");
    Ref<Sprite> badge = Sprite::create("free-badge.png");
    ASSERT_TRUE(badge);
    kit_text::addBadgeWord(badge.get(), "badge_free");
    // Written twice on purpose: a badge that is set up again must not collect a second word.
    kit_text::addBadgeWord(badge.get(), "badge_free");
    ASSERT_EQ(badge->getChildren().size(), 1u) << "one word, however often it is written";
    auto* word = dynamic_cast<LabelTTF*>(badge->getChildren().front().get());
    ASSERT_TRUE(word);
    EXPECT_EQ(word->getString(), "GRATUIT");
    EXPECT_LE(word->getContentSize().width, badge->getContentSize().width);
    // The manager is shared, so the French texts are dropped before other tests ask for theirs.
    LocalizationManager::getInstance()->cleanUp();
}

TEST_F(FitTextTest, ACountdownFollowsItsCaptionHoweverLongItIsInThePlayersLanguage) {
    // The coin bars' "next coin in" is 116 points long in English and up to 269 in Arabic; the time follows it.
    for (const char* caption :
         {"Next coin in", "Prossima moneta tra",
          "\u0627\u0644\u0639\u0645\u0644\u0629 \u0627\u0644\u062a\u0627\u0644\u064a\u0629 \u0628\u0639\u062f"}) {
        SCOPED_TRACE(caption);
        Ref<LabelTTF> words = LabelTTF::create(caption, "Dimbo.ttf", 22);
        // With the anchor at the left edge, the caption ends at its x plus its width. A caption
        // 116 wide ends at 150 + 116 = 266, and the time goes to 274 after the gap of 8; its
        // starting x of 200 would lie on top of the words.
        words->setAnchorPoint({0, 0.5f});
        words->setPosition({150, 26});
        Ref<LabelTTF> time = LabelTTF::create("04:12", "Dimbo.ttf", 22);
        time->setAnchorPoint({0, 0.5f});
        time->setPosition({200, 26});
        kit_text::placeAfter(words.get(), time.get(), 8);
        EXPECT_FLOAT_EQ(time->getPositionX(), 150 + words->getContentSize().width + 8);
    }
}

TEST(ReadsRightToLeftTest, TheFirstLetterDecidesAndFiguresAndSignsSayNothing) {
    // Digits, spaces and signs are skipped until the first letter: "100 " before an Arabic word
    // still gives true, and "12: Sam" gives false. Text without a letter counts as left to right.
    // The last entry is the first byte of a two-byte UTF-8 character with nothing after it, which
    // must not be read past its end.
    const std::pair<const char*, bool> cases[] = {
        {"Highest", false},
        {"\u0627\u0644\u0623\u0639\u0644\u0649:", true},  // Arabic
        {"100 \u0627\u0644\u0623\u0639\u0644\u0649", true},
        {"\u05e9\u05dc\u05d5\u05dd", true},  // Hebrew
        {"12: Sam", false},
        {"", false},
        {"\xd8", false},  // cut short
    };
    for (const auto& [text, rightToLeft] : cases)
        EXPECT_EQ(kit_text::readsRightToLeft(text), rightToLeft) << text;
}
