#include <gtest/gtest.h>

#include "KitFixture.h"
#include "kit/ActivityIndicator.h"
#include "kit/NinePatchSprite.h"

using namespace eng;

using WidgetTest = KitTest;

TEST_F(WidgetTest, NinePatchStretchesToMultiplesOfItsPicture) {
    auto panel = NinePatchSprite::create("zx-popup.png", Size{30, 30}, 600.0f / 90, 380.0f / 90);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->getPictureSize(), (Size{90, 90}));
    EXPECT_FLOAT_EQ(panel->getContentSize().width, 600);
    EXPECT_FLOAT_EQ(panel->getContentSize().height, 380);
    EXPECT_EQ(panel->getScaleX(), 1);  // stretched, not scaled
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
    EXPECT_FALSE(spinner->isVisible());
    scene->addChild(spinner);
    spinner->startAnimating();
    EXPECT_TRUE(spinner->isVisible());
    frames(0.25f);
    EXPECT_FLOAT_EQ(spinner->getRotation(), 60);
    spinner->stopAnimating();
    frames(0.25f);
    EXPECT_FLOAT_EQ(spinner->getRotation(), 60);
    EXPECT_FALSE(spinner->isVisible());
    spinner->setHidesWhenStopped(false);
    spinner->startAnimating();
    spinner->stopAnimating();
    EXPECT_TRUE(spinner->isVisible());
    EXPECT_EQ(ActivityIndicator::activityIndicatorWithFile("no-such-picture.png"), nullptr);
}
