#include <gtest/gtest.h>

#include "KitFixture.h"
#include "engine/render/LabelTTF.h"
#include "kit/FitText.h"

using namespace eng;

using FitTextTest = KitTest;

TEST_F(FitTextTest, ARowOfCaptionsTakesTheSizeOfItsLongestOne) {
    Ref<LabelTTF> shortOne = LabelTTF::create("Zufall", "Dimbo.ttf", 24);
    Ref<LabelTTF> longOne = LabelTTF::create("Nutzername", "Dimbo.ttf", 24);
    Ref<LabelTTF> unset;
    LabelTTF* const row[] = {shortOne.get(), longOne.get(), unset.get()};
    const float room = LabelTTF::create("Nutzername", "Dimbo.ttf", 18)->getContentSize().width;
    kit_text::fitRowToWidth(row, room);
    EXPECT_LT(longOne->getFontSize(), 24);
    EXPECT_LE(longOne->getContentSize().width, room);
    EXPECT_EQ(shortOne->getFontSize(), longOne->getFontSize()) << "one size for the row";
}
