/*
 * Drives the popups in a running scene with taps, back presses and timed frames, then compares
 * counters. The fixture puts a touch-counting layer under the popups and offers an owner that
 * serves as both button target and animation delegate. The tests let the way in run for 0.3 s
 * before they act, and give the way out up to 0.5 s before they look at the parent or at the
 * handler's count. Counters are not reset within a test, so later expectations include the earlier
 * closings.
 */
#include <gtest/gtest.h>

#include "KitFixture.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItemImage.h"
#include "kit/AboutPowerUpsPopup.h"
#include "kit/AlertManager.h"
#include "kit/AlertMessagePopup.h"
#include "kit/BinaryOptionPopup.h"
#include "kit/LoadingPopup.h"
#include "kit/ZXPopup.h"

using namespace eng;

namespace {
// A screen-wide layer beneath the popups that counts the touches it gets.
struct Beneath : Layer {
    static Ref<Beneath> create() {
        Ref<Beneath> b{new Beneath};
        b->init();
        // Both inputs are switched on so that a zero counter means the popup kept the event, not
        // that this layer never listened.
        b->setTouchEnabled(true);
        b->setKeypadEnabled(true);
        return b;
    }
    // The comma expression counts the touch first and then answers true.
    bool touchBegan(Touch*) override { return ++touches, true; }
    void keyBackClicked() override { ++backs; }
    int touches = 0;
    int backs = 0;
};

// closedBy keeps one entry per call, so its size counts the runs of the handler and its content
// tells which popup sent them. The raw pointers are compared, never followed.
struct Owner : Object, ZXPopupAnimationDelegate {
    void closed(Object* sender) { closedBy.push_back(sender); }
    void confirm(Object*) { ++confirms; }
    void cancel(Object*) { ++cancels; }
    void onEnterAnimationFinished(ZXPopup*) override { ++entered; }
    void onExitAnimationBegin(ZXPopup*) override { ++exitBegun; }
    std::vector<Object*> closedBy;
    int confirms = 0, cancels = 0, entered = 0, exitBegun = 0;
};

class PopupTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        // Added before any popup, so that popups added later lie over it.
        beneath = Beneath::create();
        scene->addChild(beneath);
        owner = make<Owner>();
    }
    // Returns once the way in has had its 0.3 s, so a tap right after it meets a popup that is
    // ready. Each alert opened here reports to the same owner, so a second one adds to the first
    // one's count.
    Ref<AlertMessagePopup> openAlert() {
        auto alert = AlertMessagePopup::create("Title", "Message", owner.get(), &Owner::closed);
        scene->addChild(alert, 100);
        frames(0.3f);
        return alert;
    }
    // Needs a button menu with at least one child, since front() on an empty list is undefined.
    Vec2 okButton(AlertMessagePopup* alert) { return centreOf(alert->getButtonMenu()->getChildren().front()); }

    Ref<Beneath> beneath;
    Ref<Owner> owner;
};
}  // namespace

TEST_F(PopupTest, TakesEveryTouchAndCloseButtonClosesOnceAfterItsAnimation) {
    auto popup = ZXPopup::createWithHeading("Heading", Size{500, 400});
    ASSERT_TRUE(popup);
    popup->setAnimationDelegate(owner.get());
    popup->setCloseButton(owner.get(), &Owner::closed);
    scene->addChild(popup);
    frames(0.3f);
    EXPECT_EQ(owner->entered, 1);
    EXPECT_EQ(sounds, (std::vector<std::string>{"sfx_popup_effect.ogg"}));

    // The panel is 500 x 400 around (320, 568), so it spans x 70 to 570 and y 368 to 768; (20, 20)
    // is outside, yet the popup must still keep the touch.
    tap({20, 20});  // outside the panel
    EXPECT_EQ(beneath->touches, 0);

    auto* close = popup->getCloseMenu()->getChildByTag(ZXPopup::kCloseButtonTag);
    ASSERT_TRUE(close);
    // The button's centre lies 10 in from the panel's top right corner, here at (560, 758).
    EXPECT_EQ(centreOf(close), (Vec2{320 + 250 - 10, 568 + 200 - 10}));
    tap(centreOf(close));
    EXPECT_EQ(sounds.back(), "sfx_play_button.ogg");
    EXPECT_EQ(owner->exitBegun, 1);
    // The exit is checked in two halves: after 0.2 s the handler must not have run yet, after 0.4
    // s it must have run and the popup must be out of the scene.
    frames(0.2f);
    EXPECT_TRUE(owner->closedBy.empty());
    EXPECT_EQ(popup->getDimLayer()->getOpacity(), 150);  // the dim layer does not fade
    frames(0.2f);
    EXPECT_EQ(owner->closedBy, (std::vector<Object*>{popup.get()}));
    EXPECT_EQ(popup->getParent(), nullptr);
}

TEST_F(PopupTest, DoubleTapDuringExitRunsTheHandlerOnce) {
    auto alert = openAlert();
    // Read once before the way out, so that both taps use the same point whatever the exit does to
    // the button.
    const Vec2 ok = okButton(alert);
    tap(ok);
    frames(0.05f);
    tap(ok);
    // The second tap and the back key both arrive about 0.05 s into the exit; neither may add a
    // call.
    back();
    frames(0.5f);
    EXPECT_EQ(owner->closedBy.size(), 1u);

    // A finger that rests on the button while the way out begins lifts without effect.
    auto again = openAlert();
    // The finger goes down while the button is still live, so the refusal has to come when it
    // lifts, not when it lands.
    auto resting = down(okButton(again));
    again->forceClose(nullptr);
    up(resting);
    frames(0.5f);
    // One call from the first alert and one from forceClose(), which reports to the owner although
    // it was given a null sender. The lifted finger adds none.
    EXPECT_EQ(owner->closedBy.size(), 2u);
}

TEST_F(PopupTest, BackKeyClosesQuietlyButNotAPersistentAlert) {
    auto alert = openAlert();
    // Set after the way in, so that the counters can only speak of the exit.
    alert->setAnimationDelegate(owner.get());
    // Drops whatever the opening played; an empty list afterwards then speaks of the closing
    // alone.
    sounds.clear();
    back();
    frames(0.5f);
    EXPECT_TRUE(sounds.empty());
    // Closing by the back key runs the close handler but skips the delegate's exit call, unlike a
    // tap on the close button.
    EXPECT_EQ(owner->exitBegun, 0);
    EXPECT_EQ(owner->closedBy.size(), 1u);
    EXPECT_EQ(beneath->backs, 0);

    auto persistent = openAlert();
    persistent->setIsPersistent(true);
    back();
    frames(0.5f);
    EXPECT_EQ(persistent->getParent(), scene.get());
    EXPECT_EQ(beneath->backs, 0);
    // A persistent alert reports each tap and stays open, so the two taps take the count from 1 to
    // 3 and the parent is still the scene.
    tap(okButton(persistent));
    tap(okButton(persistent));
    frames(0.5f);
    EXPECT_EQ(owner->closedBy.size(), 3u);
    EXPECT_EQ(persistent->getParent(), scene.get());

    // With its buttons disabled the alert ignores the tap, but forceClose() still reports, making
    // 4, and removes it even though it is persistent.
    persistent->disbaleUIButtons();
    tap(okButton(persistent));
    EXPECT_EQ(owner->closedBy.size(), 3u);
    persistent->forceClose(nullptr);
    frames(0.5f);
    EXPECT_EQ(owner->closedBy.size(), 4u);
    EXPECT_EQ(persistent->getParent(), nullptr);
}

TEST_F(PopupTest, AlertWithoutTargetClosesAndTellsNobody) {
    // This overload takes no target and no handler, so the button has nobody to call and must
    // still close the alert. The text "ok" is what the button shows when none was set.
    auto alert = AlertMessagePopup::create("Title", "Message", "zx-popup.png", true);
    scene->addChild(alert);
    frames(0.3f);
    EXPECT_EQ(alert->getButtonText(), "ok");
    tap(okButton(alert));
    frames(0.5f);
    EXPECT_EQ(alert->getParent(), nullptr);
}

TEST_F(PopupTest, AnAlertsTextsStayClearOfEachOther) {
    auto alert = openAlert();
    const LabelTTF* title = alert->getTitleLabel();
    const UILayerColour* line = alert->getSeparator();
    ASSERT_TRUE(title && line);
    // The label's position is taken as its centre and the line's as its lower edge, so the check
    // asks for a gap of at least 8 between the top of the line and the bottom of the title.
    const float titleBottom = title->getPositionY() - title->getContentSize().height / 2;
    EXPECT_LE(line->getPositionY() + line->getContentSize().height, titleBottom - 8);
    EXPECT_FLOAT_EQ(title->getFontSize(), ZXPopup::kHeadingFontSize);  // a short heading keeps its size

    // A long message keeps to the band between the line and the button; a long button text to one line.
    const std::string longMessage(60, 'w');
    auto crowded = AlertMessagePopup::create("Title", longMessage + " " + longMessage, "zx-popup.png", true);
    crowded->setButtonText("Wwwwwwwwwwwwwwwwwwww");
    LabelTTF* message = crowded->getMessageLabel();
    // Measures the text again at the font size the alert chose, with the same width but height 0,
    // which leaves the height free. The message's own box would hide an overflow, as its size need
    // not follow the text.
    auto wrapped = LabelTTF::create(message->getString(), message->getFontName(), message->getFontSize(),
                                    Size{message->getDimensions().width, 0}, TextAlignment::Center);
    // The button's top edge, worked out from its height: a menu 80 high gives 120 - 15 = 105.
    const float buttonTop = 1.5f * crowded->getButtonMenu()->getContentSize().height - 15;
    // The message is centred on its position, so half its height must fit both downwards to the
    // button and upwards to the line.
    EXPECT_LE(wrapped->getContentSize().height / 2, message->getPositionY() - buttonTop);
    EXPECT_LE(wrapped->getContentSize().height / 2, crowded->getSeparator()->getPositionY() - message->getPositionY());
    const LabelTTF* button = crowded->getButtonLabel();
    // Made without dimensions, so the text cannot wrap and its width is that of a single line.
    auto oneLine = LabelTTF::create(button->getString(), button->getFontName(), button->getFontSize());
    EXPECT_LE(oneLine->getContentSize().width, crowded->getButtonMenu()->getContentSize().width);
}

TEST_F(PopupTest, TwoButtonsSitOffCentreAndBackCountsAsNeither) {
    auto popup = BinaryOptionPopup::createWithHeading("Resign?", Size{560, 400}, owner.get(), &Owner::confirm,
                                                      owner.get(), &Owner::cancel);
    ASSERT_TRUE(popup);
    scene->addChild(popup);
    frames(0.3f);
    auto* yes = popup->getButton(BinaryOptionPopup::kConfirmation);
    auto* no = popup->getButton(BinaryOptionPopup::kCancellation);
    ASSERT_TRUE(yes && no);
    // The row is 0.95 W wide and centred; the buttons' centres lie 0.225 W and 0.675 W from its left edge.
    const float rowLeft = 320 - 0.95f * 560 / 2;
    // With W = 560 the row starts at 320 - 266 = 54, which puts the centres at 54 + 126 = 180 and
    // 54 + 378 = 432. Their midpoint is 306, not 320.
    EXPECT_FLOAT_EQ(centreOf(yes).x, rowLeft + 0.225f * 560);
    EXPECT_FLOAT_EQ(centreOf(no).x, rowLeft + 0.675f * 560);
    EXPECT_EQ(popup->getButtonLabel(0)->getString(), "yes");

    // A long word shrinks to stay on its button; a short one is drawn at its size.
    LabelTTF* label = popup->getButtonLabel(1);
    // The drawn width is the label's width times its scale, so the fit shows only in the product.
    popup->setText(1, "Aktualisierung jetzt");
    EXPECT_LE(label->getContentSize().width * label->getScale(), no->getContentSize().width);
    EXPECT_LT(label->getScale(), 1.0f);
    popup->setText(1, "no");
    // The scale must be worked out afresh for each text; one that only ever shrank would leave the
    // short word small.
    EXPECT_FLOAT_EQ(label->getScale(), 1.0f);

    popup->setText(0, "");
    EXPECT_EQ(popup->getButtonLabel(0)->getString(), "");
    // These handlers do not close the popup, so it stays open and the second button still answers
    // after the first.
    tap(centreOf(yes));
    tap(centreOf(no));
    EXPECT_EQ(owner->confirms, 1);
    EXPECT_EQ(owner->cancels, 1);

    back();
    // The back key has begun the way out, so this tap must not count as a confirmation.
    tap(centreOf(yes));
    frames(0.5f);
    EXPECT_EQ(owner->confirms, 1);
    EXPECT_EQ(owner->cancels, 1);
    EXPECT_EQ(popup->getParent(), nullptr);
}

// The screen that asked a question, or kept an alert open, may go while the popup is up (a list rebuilt by a reply,
// say): its buttons would then do nothing and the popup would hold every touch for good. It closes instead.
TEST_F(PopupTest, APopupWhoseAskerIsGoneClosesOnItsButtons) {
    auto asker = make<Owner>();
    auto popup = BinaryOptionPopup::createWithHeading("Send?", Size{560, 400}, asker.get(), &Owner::confirm,
                                                      asker.get(), &Owner::cancel);
    scene->addChild(popup);
    auto persistent = AlertMessagePopup::create("Title", "Message", asker.get(), &Owner::closed);
    persistent->setIsPersistent(true);
    scene->addChild(persistent, 100);
    frames(0.3f);
    // Drops the test's reference while both popups are open. They must notice that their target is
    // gone rather than keep it alive or call it.
    asker.reset();
    // The alert lies above the question at 100 and holds the touches, so it has to go first.
    tap(okButton(persistent.get()));
    frames(0.5f);
    EXPECT_EQ(persistent->getParent(), nullptr);
    tap(centreOf(popup->getButton(BinaryOptionPopup::kConfirmation)));
    frames(0.5f);
    EXPECT_EQ(popup->getParent(), nullptr);
    tap({320, 568});
    // Exactly 1 also shows that neither of the two button taps leaked through to the layer.
    EXPECT_EQ(beneath->touches, 1) << "the screen beneath hears touches again";
}

TEST_F(PopupTest, AHandlerThatClosesItsPopupRunsOnceOnADoubleTap) {
    // Declared ahead of the handler, which captures it by reference and uses it only when a tap
    // comes, after the assignment.
    Ref<BinaryOptionPopup> popup;
    int runs = 0;
    popup = BinaryOptionPopup::createWithHeading(
        "Resign?", Size{560, 400},
        [&](Object*) {
            ++runs;
            // The handler starts the way out itself, so the second tap arrives during the exit and
            // must find a dead button.
            popup->closePopup(nullptr);
        },
        nullptr);
    scene->addChild(popup);
    frames(0.3f);
    const Vec2 yes = centreOf(popup->getButton(0));
    tap(yes);
    tap(yes);
    frames(0.5f);
    EXPECT_EQ(runs, 1);
}

TEST_F(PopupTest, ControlsThatCallersAddAreDeadOnceTheWayOutBegins) {
    auto popup = ZXPopup::createWithHeading("Heading", Size{500, 400});
    int runs = 0;
    auto item = MenuItemImage::create("zx-button-orange.png", "zx-button-orange-p.png", [&](Object*) {
        ++runs;
        popup->closePopup(nullptr);
    });
    // The menu is added to the popup itself, yet it must end up in the content layer, as the check
    // on the item's grandparent shows.
    popup->addChild(Menu::create({item.get()}));
    scene->addChild(popup);
    frames(0.3f);
    EXPECT_EQ(item->getParent()->getParent(), popup->getContentLayer());
    tap(centreOf(item));
    tap(centreOf(item));
    // The third touch lands after the way out began and is held for 0.1 s; neither its landing nor
    // its lifting may run the handler.
    auto resting = down(centreOf(item));
    frames(0.1f);
    up(resting);
    frames(0.5f);
    EXPECT_EQ(runs, 1);
}

TEST_F(PopupTest, TheRestOfTheFamilyOpensOverTheScreen) {
    auto loading = LoadingPopup::create();
    scene->addChild(loading);
    tap({320, 568});
    EXPECT_EQ(beneath->touches, 0);
    // Hiding is enough to let touches through: the popup is still a child of the scene, but an
    // invisible one must not hold them.
    loading->setVisible(false);
    tap({320, 568});
    EXPECT_EQ(beneath->touches, 1);

    AlertManager::sharedAlertManager()->showAlertWithTitle("Title", "Message", "OK", "", nullptr);
    // Relies on the new alert being the scene's last child; the cast gives null for any other type
    // and the assertion stops the test.
    auto* alert = dynamic_cast<AlertMessagePopup*>(scene->getChildren().back().get());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->getZOrder(), AlertManager::kZOrder);

    auto about = AboutPowerUpsPopup::createWithHeading("Power-ups", Size{560, 600});
    ASSERT_TRUE(about);
    int pictures = 0;
    // Counts direct children of the content layer only. The cast also accepts classes derived from
    // Sprite, so any further picture placed there changes the count.
    for (const Ref<Node>& child : about->getContentLayer()->getChildren())
        pictures += dynamic_cast<Sprite*>(child.get()) ? 1 : 0;
    EXPECT_EQ(pictures, 2);
}
