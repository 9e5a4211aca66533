/*
 * Raises, lowers and hides the single waiting layer that the weak s_current watches. Each add
 * function gives up while current() is set, builds a layer through initPlain or initWithText and
 * hands it to show, which attaches it and records it; the overloads with an owner then stamp that
 * owner through ownedBy. Both removeBlockingLayer forms end in remove, which checks owner and tag
 * before detaching. Popups report through popupOpened and popupClosed, and the layer stays visible
 * just while none of the reported ones is left.
 */
#include "kit/BlockingLayer.h"

#include "engine/render/LabelTTF.h"
#include "engine/scene/Director.h"
#include "kit/ActivityIndicator.h"
#include "kit/NinePatchSprite.h"
#include "kit/ZXPopup.h"
#include "model/GameManager.h"

using eng::Ref;

namespace {
// The layer's parent owns it; the class only watches it.
eng::Weak<BlockingLayer> s_current;
constexpr int kHideBannerAds = 2;

// A given scene wins; without one the running scene's content is used, and null comes back when
// nothing is running.
eng::Scene* sceneOrRunning(eng::Scene* scene) {
    if (scene) return scene;
    eng::Scene* running = eng::Director::shared().getRunningScene();
    return running ? running->contentScene() : nullptr;
}
}  // namespace

BlockingLayer* BlockingLayer::current() { return s_current.get(); }

// Overwrites s_current without looking at it, so callers must have checked current() first. The
// parent's reference keeps the layer alive after the local one goes; the returned pointer is only
// for looking at it. A null parent, as from sceneOrRunning without a scene, raises nothing.
BlockingLayer* BlockingLayer::show(Ref<BlockingLayer> layer, eng::Node* parent, int zOrder) {
    if (!layer || !parent) return nullptr;
    layer->ignoreAnchorPointForPosition(false);
    layer->setAnchorPoint({0, 0});
    layer->setPosition(0, 0);
    // Newest first among equals: ahead of the popups already open, behind those opened later.
    layer->setTouchPriority(ZXPopup::kTouchPriority);
    layer->setKeypadEnabled(true);
    parent->addChild(layer, zOrder);
    layer->setTouchEnabled(true);
    s_current = layer.get();
    return layer.get();
}

// The scene is settled before the showAds call, so a request without any scene leaves the ads as
// they are.
BlockingLayer* BlockingLayer::addBlockingLayerWithText(std::string_view text, eng::Scene* scene, int parentTag) {
    if (current()) return nullptr;
    eng::Scene* target = sceneOrRunning(scene);
    if (!target) return nullptr;
    GameManager::sharedManager()->showAds(kHideBannerAds);
    Ref<BlockingLayer> layer{new BlockingLayer};
    if (!layer->initWithText(text, parentTag)) return nullptr;
    return show(layer, target, kZOrder);
}

BlockingLayer* BlockingLayer::addInvisibleBlokingLayer(eng::Scene* scene) {
    if (current()) return nullptr;
    Ref<BlockingLayer> layer{new BlockingLayer};
    if (!layer->initPlain({0, 0, 0, 5}, 0)) return nullptr;
    return show(layer, sceneOrRunning(scene), kZOrder);
}

BlockingLayer* BlockingLayer::addVisibleBlokingLayer(eng::Scene* scene, int zOrder) {
    if (current()) return nullptr;
    Ref<BlockingLayer> layer{new BlockingLayer};
    if (!layer->initPlain({0, 0, 0, 150}, 0)) return nullptr;
    return show(layer, sceneOrRunning(scene), zOrder);
}

BlockingLayer* BlockingLayer::addBlockingLayer(eng::Node* parent, int zOrder) {
    if (current() || !parent) return nullptr;
    Ref<BlockingLayer> layer{new BlockingLayer};
    if (!layer->initPlain({0, 0, 0, 150}, 0)) return nullptr;
    return show(layer, parent, zOrder);
}

// Null passes straight through: a request refused because a layer is already up must not hand that
// layer to the new owner. The owner's tag replaces the 0 given by the plain forms.
BlockingLayer* BlockingLayer::ownedBy(BlockingLayer* layer, const BlockerOwner& owner) {
    if (!layer) return nullptr;
    layer->m_owner = &owner;
    layer->m_parentTag = owner.tag();
    return layer;
}

BlockingLayer* BlockingLayer::addBlockingLayerWithText(std::string_view text, eng::Scene* scene,
                                                       const BlockerOwner& owner) {
    return ownedBy(addBlockingLayerWithText(text, scene, owner.tag()), owner);
}

BlockingLayer* BlockingLayer::addInvisibleBlokingLayer(eng::Scene* scene, const BlockerOwner& owner) {
    return ownedBy(addInvisibleBlokingLayer(scene), owner);
}

BlockingLayer* BlockingLayer::addVisibleBlokingLayer(eng::Scene* scene, int zOrder, const BlockerOwner& owner) {
    return ownedBy(addVisibleBlokingLayer(scene, zOrder), owner);
}

BlockingLayer* BlockingLayer::addBlockingLayer(eng::Node* parent, int zOrder, const BlockerOwner& owner) {
    return ownedBy(addBlockingLayer(parent, zOrder), owner);
}

bool BlockingLayer::removeBlockingLayer(int parentTag) { return remove(nullptr, parentTag); }

bool BlockingLayer::removeBlockingLayer(const BlockerOwner& owner) { return remove(&owner, owner.tag()); }

// Owner and tag must both match. A layer raised by tag alone has a null owner, so
// removeBlockingLayer(5) lowers one raised with tag 5 but not one raised by a BlockerOwner whose
// tag is 5.
bool BlockingLayer::remove(const BlockerOwner* owner, int parentTag) {
    // The strong reference keeps the layer alive while it is detached; s_current is cleared first,
    // so code run by the removal already finds no layer up.
    Ref<BlockingLayer> layer = s_current.lock();
    if (!layer || layer->m_owner != owner || layer->m_parentTag != parentTag) return false;
    s_current.reset();
    layer->removeFromParentAndCleanup(true);
    return true;
}

bool BlockingLayer::initPlain(const eng::Color4B& colour, int parentTag) {
    const eng::Size win = eng::Director::shared().getWinSize();
    if (!initWithColor(colour, win.width, win.height)) return false;
    m_parentTag = parentTag;
    return true;
}

bool BlockingLayer::initWithText(std::string_view text, int parentTag) {
    if (!initPlain({0, 0, 0, 150}, parentTag)) return false;
    const eng::Size win = eng::Director::shared().getWinSize();
    Ref<NinePatchSprite> panel = NinePatchSprite::create("zx-popup.png", eng::Size{30, 30}, 1, 1);
    // A missing panel still counts as success: the plain dimmed layer goes up and blocks without
    // it.
    if (!panel) return true;
    panel->setScale(kPanelStretch);
    panel->setPosition(win.width / 2, win.height / 2);
    addChild(panel);

    // Without a spinner the panel stays empty.
    Ref<ActivityIndicator> spinner = ActivityIndicator::activityIndicatorWithFile("zx-popup-loading.png");
    if (!spinner) return true;
    spinner->setHidesWhenStopped(true);
    const eng::Size panelSize = panel->getContentSize();
    spinner->setPosition(panelSize.width / 2, panelSize.height / 2 + 15);
    panel->addChild(spinner);
    spinner->startAnimating();

    Ref<eng::LabelTTF> label = eng::LabelTTF::create(text, "Calibri.ttf", 34);
    label->setColor({151, 70, 11});
    label->setPosition(spinner->getPositionX(), spinner->getPositionY() - 100);
    panel->addChild(label);
    return true;
}

// Popups are held weakly, and one opened while the layer is not running is not counted.
void BlockingLayer::popupOpened(eng::Node* popup) {
    BlockingLayer* layer = current();
    if (!layer || !popup || !layer->isRunning()) return;
    layer->m_coveringPopups.emplace_back(popup);
    layer->updateVisibility();
}

void BlockingLayer::popupClosed(eng::Node* popup) {
    BlockingLayer* layer = current();
    if (!layer) return;
    std::erase_if(layer->m_coveringPopups, [&](const eng::Weak<eng::Node>& p) { return p.get() == popup; });
    layer->updateVisibility();
}

// With popups A and B open, closing B leaves A in the list and the layer hidden; closing A empties
// it and the layer shows again. Entries whose popup was destroyed without a popupClosed are
// dropped first, or they would keep the layer hidden.
void BlockingLayer::updateVisibility() {
    std::erase_if(m_coveringPopups, [](const eng::Weak<eng::Node>& p) { return !p.alive(); });
    setVisible(m_coveringPopups.empty());
}

void BlockingLayer::cleanup() {
    // Gone with its parent or its scene: the next request may raise a new one.
    if (s_current.get() == this) s_current.reset();
    UILayerColour::cleanup();
}
