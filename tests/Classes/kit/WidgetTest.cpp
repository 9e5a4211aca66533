/*
 * Covers a set of small widgets: a stretchable panel, a spinner, number labels and their counting
 * action, a coin animation, picture masks and a password field. The tests are independent and
 * share just the fixture's scene, its frame stepping and its record of played sounds. Time-based
 * widgets are added to the scene and advanced by frames, while the masks are checked by reading
 * pixel bytes. Several tests end with a missing picture or unusable argument, for which the
 * factories return null.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include "KitFixture.h"

#include "kit/ActivityIndicator.h"
#include "kit/CoinsRecievedAnimation.h"
#include "kit/IntegerLabelBMFont.h"
#include "kit/IntegerLabelTTF.h"
#include "kit/LabelCountTo.h"
#include "kit/MaskNode.h"
#include "kit/NinePatchSprite.h"
#include "kit/PasswordTextField.h"

using namespace eng;

using WidgetTest = KitTest;

TEST_F(WidgetTest, NinePatchStretchesToMultiplesOfItsPicture) {
    // The last two arguments are multiples of the 90 x 90 picture: 600 / 90 times 90 gives a width
    // of 600.
    auto panel = NinePatchSprite::create("zx-popup.png", Size{30, 30}, 600.0f / 90, 380.0f / 90);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->getPictureSize(), (Size{90, 90}));
    EXPECT_FLOAT_EQ(panel->getContentSize().width, 600);
    EXPECT_FLOAT_EQ(panel->getContentSize().height, 380);
    EXPECT_EQ(panel->getScaleX(), 1);  // stretched, not scaled
    // The factor counts from the picture, not from the present size, so 1 returns the panel to 90
    // x 90.
    panel->setScale(1);
    EXPECT_EQ(panel->getContentSize(), (Size{90, 90}));
    panel->setSize(180, 45);
    EXPECT_EQ(panel->getContentSize(), (Size{180, 45}));
    EXPECT_EQ(NinePatchSprite::create("no-such-picture.png", Size{30, 30}, 1, 1), nullptr);
}

TEST_F(WidgetTest, ActivityIndicatorSpinsWhileAnimatingAndHidesWhenStopped) {
    auto spinner = ActivityIndicator::activityIndicatorWithFile("zx-popup-loading.png");
    ASSERT_TRUE(spinner);
    EXPECT_TRUE(spinner->isVisible());
    spinner->setHidesWhenStopped(true);
    // The spinner is idle at this point, so asking for it to hide takes effect at once.
    EXPECT_FALSE(spinner->isVisible());
    scene->addChild(spinner);
    spinner->startAnimating();
    EXPECT_TRUE(spinner->isVisible());
    frames(0.25f);
    EXPECT_FLOAT_EQ(spinner->getRotation(), 60);
    spinner->stopAnimating();
    frames(0.25f);
    // Stopping keeps the angle reached; it neither turns on nor resets to 0.
    EXPECT_FLOAT_EQ(spinner->getRotation(), 60);
    EXPECT_FALSE(spinner->isVisible());
    spinner->setHidesWhenStopped(false);
    spinner->startAnimating();
    spinner->stopAnimating();
    EXPECT_TRUE(spinner->isVisible());
    EXPECT_EQ(ActivityIndicator::activityIndicatorWithFile("no-such-picture.png"), nullptr);
}

TEST_F(WidgetTest, IntegerLabelKeepsItsPrefixAndSuffix) {
    auto label = IntegerLabelTTF::create("Score: 120 pts", "Calibri.ttf", 20);
    // "Score: " has 7 characters and " pts" has 4. Fixing the two ends instead of the number's
    // width lets the number change length, as from 125 to -3.
    label->setIntegerLimits(7, 4);
    EXPECT_EQ(label->getInteger(), 120);
    label->changeValueBy(5);
    EXPECT_EQ(label->getString(), "Score: 125 pts");
    label->setInteger(-3);
    EXPECT_EQ(label->getString(), "Score: -3 pts");
    EXPECT_EQ(label->getInteger(), -3);

    struct Case {
        const char* text;
        int prefix, suffix, value;
    };
    // Parsing stops at the first non-digit, so "12ab" gives 12. Limits longer than the text leave
    // no number and give 0, and negative limits count as 0. The pound sign is two bytes but one
    // character of prefix, and a number too large for an int ends at its maximum.
    for (const Case& c : {Case{"", 0, 0, 0}, Case{"12ab", 0, 0, 12}, Case{"x:", 5, 5, 0},
                          Case{"\xc2\xa3"
                               "7",
                               1, 0, 7},
                          Case{"99999999999", 0, 0, 2147483647}, Case{"+4", -2, -1, 4}})
        EXPECT_EQ(integer_label::integerOf(c.text, c.prefix, c.suffix), c.value) << c.text;
    // A text shorter than its prefix and suffix keeps what it has, once.
    EXPECT_EQ(integer_label::withInteger("ab", 7, 4, 5), "ab5");
    // Limits count characters: the suffix of 2 is a space and the three-byte euro sign, and only
    // the 1 between them is replaced.
    EXPECT_EQ(integer_label::withInteger("\xc2\xa3"
                                         "1 \xe2\x82\xac",
                                         1, 2, 42),
              "\xc2\xa3"
              "42 \xe2\x82\xac");
}

TEST_F(WidgetTest, LabelCountToCountsWithTheTallySound) {
    auto label = IntegerLabelBMFont::create("0", "zx-font-score.fnt");
    scene->addChild(label);
    label->runAction(LabelCountTo::create(1, 100));
    frames(0.5f + 1 / 60.0f);  // the first step counts as time 0
    // Half of the one second has passed, so half of the way from 0 to 100 is shown.
    EXPECT_EQ(label->getInteger(), 50);
    frames(0.6f);
    EXPECT_EQ(label->getInteger(), 100);
    // About one sound a frame over a second; the lower bound leaves room for extra steps.
    EXPECT_GE(std::count(sounds.begin(), sounds.end(), "sfx_score_tally_1.ogg"), 60);

    sounds.clear();
    // Counting starts from what the label shows, so this run goes down from 100 to 0.
    auto quiet = LabelCountTo::create(0.5f, 0);
    quiet->setSound(false);
    label->runAction(quiet);
    frames(0.6f);
    EXPECT_EQ(label->getInteger(), 0);
    EXPECT_TRUE(sounds.empty());

    auto plain = Node::create();
    scene->addChild(plain);
    // A plain node has no number to count. The action must run out quietly, and the sound list
    // emptied above shows that it did.
    plain->runAction(LabelCountTo::create(0.1f, 5));
    frames(0.2f);
    EXPECT_TRUE(sounds.empty());
}

TEST_F(WidgetTest, CoinsRiseThenGo) {
    auto coins = CoinsRecievedAnimation::getCoinsRecievedAnimationFromCCB(25);
    ASSERT_TRUE(coins);
    ASSERT_TRUE(coins->getCoinsLabel());
    EXPECT_EQ(coins->getCoinsLabel()->getString(), "+ 25");
    scene->addChild(coins);
    frames(1.0f);
    EXPECT_EQ(coins->getParent(), scene.get());
    frames(0.6f);
    // The animation takes itself off the scene between 1.0 and 1.6 seconds; the test's own
    // reference keeps it readable afterwards.
    EXPECT_EQ(coins->getParent(), nullptr);
}

TEST_F(WidgetTest, MaskKeepsThePictureWhereTheMaskIsOpaque) {
    // A red 4 x 2 picture under a 2 x 2 mask whose left column is opaque and right column half transparent.
    std::vector<uint8_t> red, shape;
    for (int i = 0; i < 8; ++i)
        red.insert(red.end(), {255, 0, 0, 255});
    for (int row = 0; row < 2; ++row)
        shape.insert(shape.end(), {0, 0, 0, 255, 0, 0, 0, 128});
    auto picture = Sprite::createWithTexture(Texture::create(4, 2, red));
    auto mask = Sprite::createWithTexture(Texture::create(2, 2, shape));
    auto cut = MaskNode::maskedSpriteWithSprite(picture, mask);
    ASSERT_TRUE(cut);
    // The result takes the size of the mask, not of the wider picture.
    EXPECT_EQ(cut->getContentSize(), (Size{2, 2}));
    const auto& px = cut->getTexture()->pixels();
    ASSERT_EQ(px.size(), 16u);
    EXPECT_EQ(px[0], 255);
    EXPECT_EQ(px[3], 255);
    // Byte 7 is the alpha of the second pixel: an opaque picture under a mask of 128 gives 128,
    // with one step allowed for rounding.
    EXPECT_NEAR(px[7], 128, 1);
    EXPECT_EQ(MaskNode::maskedSpriteWithSprite(picture, nullptr), nullptr);
}

TEST_F(WidgetTest, AMaskNodeShowsItsObjectThroughOrAroundTheMaskAndLayersWithoutClearing) {
    // A blue 2 x 1 object under a 2 x 1 mask whose left pixel is opaque and right pixel transparent.
    auto object = Sprite::createWithTexture(Texture::create(2, 1, {0, 0, 255, 255, 0, 0, 255, 255}));
    object->setAnchorPoint({0, 0});
    auto mask = Sprite::createWithTexture(Texture::create(2, 1, {0, 0, 0, 255, 0, 0, 0, 0}));
    auto node = MaskNode::create(object, mask);
    ASSERT_TRUE(node);
    // The picture is fetched anew on each call, since masking and clearing change what the node
    // holds.
    const auto alphas = [&] {
        const auto& px = node->getPicture()->pixels();
        return std::vector<int>{px[3], px[7]};
    };
    node->mask();
    EXPECT_EQ(alphas(), (std::vector<int>{255, 0}));
    node->negativeMask();
    // The left half is 0 again, so this call starts from an empty picture; drawn over the first
    // result it would read 255, 255.
    EXPECT_EQ(alphas(), (std::vector<int>{0, 255}));
    node->transparentMask();  // over the negative: both halves now
    EXPECT_EQ(alphas(), (std::vector<int>{255, 255}));
    node->clear();
    EXPECT_EQ(node->getPicture(), nullptr);
    // The clear before it matters: this result equals the negative one, and leftovers from the
    // previous mask would hide a difference.
    node->darkMask();
    EXPECT_EQ(alphas(), (std::vector<int>{0, 255}));
    EXPECT_EQ(MaskNode::create(nullptr, mask), nullptr);

    // The negative sprite: white, transparent where the shape is opaque (the shape centred), flipped sideways.
    auto negative = MaskNode::createNegativeMaskSprite(mask, Size{4, 1});
    ASSERT_TRUE(negative);
    EXPECT_TRUE(negative->isFlipX());
    const auto& px = negative->getTexture()->pixels();
    ASSERT_EQ(px.size(), 16u);
    // The mask of width 2 is centred in 4, covering columns 1 and 2. Its opaque left pixel makes
    // column 1 transparent, and its transparent right pixel leaves column 2 white. The flip is a
    // flag on the sprite, so the bytes are not mirrored.
    EXPECT_EQ((std::vector<int>{px[3], px[7], px[11], px[15]}), (std::vector<int>{255, 0, 255, 255}));
    EXPECT_EQ(px[0], 255);
    // A width of 0 leaves no picture to make.
    EXPECT_EQ(MaskNode::createNegativeMaskSprite(mask, Size{0, 3}), nullptr);
}

TEST_F(WidgetTest, APasswordFieldShowsAnAsteriskPerByteAndKeepsTheText) {
    auto field = PasswordTextField::textFieldWithPlaceHolder("Password", "Calibri.ttf", 24);
    ASSERT_TRUE(field);
    EXPECT_EQ(field->getLabel()->getString(), "Password");
    field->setString("p\xc3\xa4ss");  // four characters, five bytes
    EXPECT_EQ(field->getString(), "p\xc3\xa4ss");
    // The second letter takes two bytes in UTF-8, so four characters show five asterisks, and the
    // count below follows the bytes as well.
    EXPECT_EQ(field->getLabel()->getString(), "*****");
    EXPECT_EQ(field->getCharCount(), 5u);
    field->setString("");
    // With no text left the label goes back to the placeholder, which is shown unmasked.
    EXPECT_EQ(field->getLabel()->getString(), "Password");
}
