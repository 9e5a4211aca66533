/*
 * Builds a screen-sized layer from a dimming colour, a centred panel and a text inside the panel,
 * then switches touches on.
 */
#include "kit/LoadingPopup.h"

#include "engine/render/LabelTTF.h"
#include "engine/scene/Director.h"
#include "kit/NinePatchSprite.h"

eng::Ref<LoadingPopup> LoadingPopup::create() {
    eng::Ref<LoadingPopup> popup{new LoadingPopup};
    return popup->init() ? popup : nullptr;
}

bool LoadingPopup::init() {
    if (!UILayer::init()) return false;
    const eng::Size win = eng::Director::shared().getWinSize();
    eng::Ref<eng::LayerColor> dim = eng::LayerColor::create(eng::Color4B{0, 0, 0, 150}, win.width, win.height);
    dim->setPosition(0, 0);
    // Added before the panel, so the panel draws over it.
    addChild(dim);
    // Without the panel picture the text is left out too, but the popup still dims the screen and
    // init() succeeds.
    if (eng::Ref<NinePatchSprite> panel =
            NinePatchSprite::create("zx-popup.png", eng::Size{30, 30}, kPanelStretch, kPanelStretch)) {
        panel->setPosition(win.width / 2, win.height / 2);
        addChild(panel);
        eng::Ref<eng::LabelTTF> label = eng::LabelTTF::create("Loading...", "Calibri.ttf", 30);
        const eng::Size size = panel->getContentSize();
        // The label is the panel's child, so its centre is measured in the panel's own space, not
        // the screen's.
        label->setPosition(size.width / 2, size.height / 2);
        panel->addChild(label);
    }
    setContentSize(win);
    setTouchEnabled(true);
    return true;
}

void LoadingPopup::registerWithTouchDispatcher() {
    eng::Director::shared().touchDispatcher().addTargetedDelegate(this, kTouchPriority, true);
}
