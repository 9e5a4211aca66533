/*
 * Builds a popup from a dimming layer and a full-screen content layer that holds the frame,
 * heading and close button, and animates it in and out. Children added from outside go to the
 * content layer, so scaling and fading leave the dimming alone. Entering the scene starts the way
 * in; the close button and the back key both lead to playExitAnimation, which ends in remove. Two
 * flags guard that path: m_closing lets the way out start once, and m_removed lets the removal
 * happen once.
 */
#include "kit/ZXPopup.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItemImage.h"
#include "kit/BlockingLayer.h"
#include "kit/FitText.h"
#include "kit/NinePatchSprite.h"
#include "support/LocalizationManager.h"
#include "support/SoundManager.h"
#include "support/Utility.h"

using eng::Node;
using eng::Ref;
using eng::Size;
using eng::Vec2;

namespace {
// Tags the fades of setRecursiveChildOpacity, so that a new one replaces the old.
constexpr int kFadeActionTag = 0x5a50;
const eng::Color3B kHeadingColour{222, 86, 28};
}  // namespace

// Fades all tintable descendants but not the node itself. The values are absolute: a sprite at 128
// is set to `from` and ends at `to`, whatever it had before.
void setRecursiveChildOpacity(Node* node, uint8_t from, uint8_t to, float seconds) {
    if (!node) return;
    for (const Ref<Node>& child : node->getChildren()) {
        if (auto* tintable = dynamic_cast<eng::Tintable*>(child.get())) {
            // A popup may be closed while it still fades in; without this the two fades would both
            // write the opacity.
            child->stopActionByTag(kFadeActionTag);
            tintable->setOpacity(from);
            Ref<eng::FadeTo> fade = eng::FadeTo::create(seconds, to);
            fade->setTag(kFadeActionTag);
            child->runAction(fade);
        }
        setRecursiveChildOpacity(child, from, to, seconds);
    }
}

Ref<ZXPopup> ZXPopup::createWithHeading(std::string_view heading, const Size& size) {
    Ref<ZXPopup> popup{new ZXPopup};
    return popup->initWithHeading(heading, size, kDefaultFrame, true) ? popup : nullptr;
}

// The bare form: no dimming, frame, heading or close button, which is why the methods below check
// those members for null.
bool ZXPopup::init() {
    if (!UILayerColour::init()) return false;
    m_animationDelegate = nullptr;
    const Size win = eng::Director::shared().getWinSize();
    m_content = UILayerColour::create(eng::Color4B{0, 0, 0, 0}, win.width, win.height);
    if (!m_content) return false;
    // Not addChild: m_content is already set, so that would add the layer to itself.
    addToSelf(m_content, 0);
    setTouchEnabled(true);
    setKeypadEnabled(true);
    return true;
}

bool ZXPopup::initWithHeading(std::string_view heading, const Size& size, std::string_view framePicture,
                              bool ninePatch) {
    // The base init is named outright, because ZXPopup::init would create a content layer of its
    // own.
    if (!UILayerColour::init()) return false;
    m_animationDelegate = nullptr;
    addBasicElements(heading, size, framePicture, ninePatch);
    // addBasicElements returns nothing and stops early on failure; a missing frame is the sign of
    // it.
    if (!m_frame) return false;
    setTouchEnabled(true);
    setKeypadEnabled(true);
    return true;
}

void ZXPopup::addBasicElements(std::string_view heading, const Size& size, std::string_view framePicture,
                               bool ninePatch) {
    const Size win = eng::Director::shared().getWinSize();
    const Vec2 centre{win.width / 2, win.height / 2};
    const float w = size.width, h = size.height;
    setContentSize(win);
    setPosition(0, 0);

    m_dim = UILayerColour::create(eng::Color4B{0, 0, 0, 150}, win.width, win.height);
    m_content = UILayerColour::create(eng::Color4B{0, 0, 0, 0}, win.width, win.height);
    if (!m_dim || !m_content) return;
    m_dim->setAnchorPoint({0, 0});
    m_dim->setPosition(0, 0);
    // With its anchor in the middle of the screen, the content grows and shrinks about the centre
    // during the animations.
    m_content->ignoreAnchorPointForPosition(false);
    m_content->setAnchorPoint({0.5f, 0.5f});
    m_content->setPosition(centre);
    // Added before the content at the same z-order, so the dimming is drawn beneath it.
    addToSelf(m_dim, 0);
    addToSelf(m_content, 0);

    m_popupSize = size;
    if (ninePatch) {
        Ref<NinePatchSprite> panel =
            NinePatchSprite::create(framePicture, Size{kBorder, kBorder}, w / kFramePicture, h / kFramePicture);
        if (!panel) return;
        m_framePictureSize = panel->getPictureSize();
        m_frame = panel;
    } else {
        Ref<eng::Sprite> picture = eng::Sprite::create(framePicture);
        if (!picture) return;
        m_framePictureSize = picture->getContentSize();
        m_frame = picture;
        // Works only once m_frame and m_framePictureSize are set; before that it would store the
        // size and scale nothing.
        setPopupSize(size);
    }
    m_frame->setPosition(centre);
    m_content->addChild(m_frame);

    m_heading = eng::LabelTTF::create(heading, "Grobold.ttf", kHeadingFontSize, Size{0.9f * w, 52},
                                      eng::TextAlignment::Center, eng::VerticalTextAlignment::Center);
    m_heading->setColor(kHeadingColour);
    kit_text::fitToBox(m_heading);
    m_heading->setPosition(w / 2, h - 63);
    m_frame->addChild(m_heading, 1);

    m_separator = UILayerColour::create(eng::Color4B{205, 204, 203, 255}, 326, 4);
    // The bar is 326 wide, so it starts 163 left of the middle. The scale then makes it three
    // quarters of the popup's width: for w = 400 that is 300.
    m_separator->setPosition(w / 2 - 163, m_heading->getPositionY() - 38);
    m_separator->setScaleX(0.75f * w / 326);
    // Otherwise a fade would pass to the bar's children only and leave the bar itself opaque.
    m_separator->setOpacityAppliedToSelf(true);
    m_frame->addChild(m_separator, 1);

    Ref<eng::MenuItemImage> close = eng::MenuItemImage::create("zx-popup-close.png", "zx-popup-close-p.png",
                                                               eng::MenuItem::Callback(this, &ZXPopup::closePopup));
    close->setTag(kCloseButtonTag);
    m_closeMenu = eng::Menu::create({close.get()});
    // The menu hangs on the content layer, which forwards touches to its direct children, so its
    // position is in screen terms: a 300 by 200 popup in a 480 by 320 window puts it at (380,
    // 250), 10 in from the frame's upper right corner.
    m_closeMenu->setPosition(win.width / 2 + w / 2 - 10, win.height / 2 + h / 2 - 10);
    m_content->addChild(m_closeMenu);
    m_closeMenu->setVisible(false);
    m_showingCloseButton = false;
}

// Bypasses the redirection in addChild while still making the touch entry through which the
// content layer gets its touches.
void ZXPopup::addToSelf(Node* child, int zOrder) { UILayerColour::addChild(child, zOrder, child->getTag()); }

// Positions given by callers are therefore relative to the content layer, not to the frame. Until
// that layer exists, children go to the popup itself.
void ZXPopup::addChild(Node* child, int zOrder, int tag) {
    if (m_content)
        m_content->addChild(child, zOrder, tag);
    else
        UILayerColour::addChild(child, zOrder, tag);
}

Node* ZXPopup::getChildByTagFromPopup(int tag) const { return m_content ? m_content->getChildByTag(tag) : nullptr; }

// Scales the frame from its picture's size: a picture 200 wide and a size 300 wide give a scale of
// 1.5. The size is kept even when there is no frame to scale.
void ZXPopup::setPopupSize(const Size& size) {
    m_popupSize = size;
    if (!m_frame || m_framePictureSize.width <= 0 || m_framePictureSize.height <= 0) return;
    m_frame->setScaleX(size.width / m_framePictureSize.width);
    m_frame->setScaleY(size.height / m_framePictureSize.height);
}

Vec2 ZXPopup::getPopupPosition() const { return m_frame ? m_frame->getPosition() : Vec2{}; }

void ZXPopup::setPopupPosition(const Vec2& position) {
    if (m_frame) m_frame->setPosition(position);
}

// The callback is run by remove, so it fires on every way out, the back key included, not just for
// the button.
void ZXPopup::setCloseButton(Callback callback) {
    setShouldShowCloseButton(true);
    m_removeCallback = std::move(callback);
}

void ZXPopup::setShouldShowCloseButton(bool show) {
    m_showingCloseButton = show;
    if (m_closeMenu) m_closeMenu->setVisible(show);
}

void ZXPopup::setHeading(std::string_view heading) {
    if (!m_heading) return;
    m_heading->setString(heading);
    // Back to full size first: fitting a longer heading may have shrunk the font, and a short one
    // would stay small.
    m_heading->setFontSize(kHeadingFontSize);
    kit_text::fitToBox(m_heading);
}

void ZXPopup::closePopup(eng::Object*) {
    if (m_closing) return;
    SoundManager::sharedSoundManager()->playBackButtonSound();
    // The delegate may drop the last reference to the popup while it is being told.
    Ref<ZXPopup> hold{this};
    // Told before m_closing is set; if the delegate starts the way out itself, the call below
    // returns at once.
    m_animationDelegate.call(&ZXPopupAnimationDelegate::onExitAnimationBegin, this);
    playExitAnimation();
}

void ZXPopup::playEnterAnimation() {
    if (!m_content || m_closing) return;
    m_content->stopAllActions();
    // A stopped animation can leave the scale anywhere between 1 and 1.1.
    m_content->setScale(1);
    m_content->runAction(eng::Sequence::create(eng::ScaleTo::create(kEnterGrow, 1.1f),
                                               eng::ScaleTo::create(kEnterSettle, 1.0f),
                                               eng::CallFunc::create(this, &ZXPopup::enterAnimFinished)));
    setRecursiveChildOpacity(m_content, 0, 255, kEnterFade);
}

void ZXPopup::enterAnimFinished() {
    m_animationDelegate.call(&ZXPopupAnimationDelegate::onEnterAnimationFinished, this);
}

void ZXPopup::playExitAnimation() {
    if (m_closing) return;
    // Set before anything else, so a second press or a back key during the animation changes
    // nothing and touches stop reaching the controls.
    m_closing = true;
    if (!m_content) return remove();
    // This also drops a pending enterAnimFinished: a popup closed on its way in does not report
    // that it has arrived.
    m_content->stopAllActions();
    m_content->setScale(1);
    m_content->runAction(eng::Sequence::create(eng::ScaleTo::create(kExitStep, 1.1f),
                                               eng::ScaleTo::create(kExitStep, 1.0f),
                                               eng::CallFunc::create(this, &ZXPopup::remove)));
    setRecursiveChildOpacity(m_content, 255, 0, kExitFade);
}

// May be called directly to skip the animation. Nothing here resets the two flags, so a popup
// serves for one showing.
void ZXPopup::remove() {
    if (m_removed) return;
    m_removed = true;
    m_closing = true;
    // The callback or the parent may release the last reference before this method has finished.
    Ref<ZXPopup> hold{this};
    // Runs before this method detaches the popup.
    m_removeCallback(this);
    removeFromParentAndCleanup(true);
}

void ZXPopup::onEnter() {
    Utility::GLog("ZXPOPUP: onEnter!");
    UILayerColour::onEnter();
    BlockingLayer::popupOpened(this);
    playEnterAnimation();
    SoundManager::sharedSoundManager()->playPopupSound();
}

void ZXPopup::onExit() {
    Utility::GLog("ZXPOPUP: onExit!");
    BlockingLayer::popupClosed(this);
    UILayerColour::onExit();
}

// Unlike the close button, this plays no sound and does not tell the delegate that the way out
// begins.
void ZXPopup::keyBackClicked() { playExitAnimation(); }

void ZXPopup::registerWithTouchDispatcher() {
    // Uses a fixed priority, so setTouchPriority has no effect on where a popup stands.
    eng::Director::shared().touchDispatcher().addTargetedDelegate(this, kTouchPriority, true);
}

bool ZXPopup::touchBegan(eng::Touch* touch) {
    // Claimed but not forwarded: the fading controls cannot be pressed, and the touch is not
    // offered on to what lies beneath.
    if (m_closing) return true;
    return UILayerColour::touchBegan(touch);
}

void ZXPopup::touchMoved(eng::Touch* touch) {
    if (!m_closing) UILayerColour::touchMoved(touch);
}

// A touch that a control held when the way out began ends as cancelled, so it triggers nothing.
void ZXPopup::touchEnded(eng::Touch* touch) { propagateTouchToAllChildren(touch, m_closing ? kCancelled : kEnded); }
