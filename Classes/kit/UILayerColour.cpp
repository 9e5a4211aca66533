/*
 * Forwards each touch from the layer to its children. Next to the engine's child list it keeps one
 * weak entry for each added child that is a touch handler; the add and remove overrides keep the
 * two in step. The began phase notes in each entry whether the child claimed the touch, and the
 * later phases reach only the children so marked.
 */
#include "kit/UILayerColour.h"

#include <algorithm>

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

using eng::Node;
using eng::Ref;

Ref<UILayerColour> UILayerColour::create() {
    Ref<UILayerColour> layer{new UILayerColour};
    return layer->init() ? layer : nullptr;
}

Ref<UILayerColour> UILayerColour::create(const eng::Color4B& colour) {
    const eng::Size win = eng::Director::shared().getWinSize();
    return create(colour, win.width, win.height);
}

Ref<UILayerColour> UILayerColour::create(const eng::Color4B& colour, float width, float height) {
    Ref<UILayerColour> layer{new UILayerColour};
    return layer->initWithColor(colour, width, height) ? layer : nullptr;
}

bool UILayerColour::init() {
    if (!eng::LayerColor::init()) return false;
    m_childEntries.clear();
    presetState();
    return true;
}

bool UILayerColour::initWithColor(const eng::Color4B& colour, float width, float height) {
    if (!eng::LayerColor::initWithColor(colour, width, height)) return false;
    m_childEntries.clear();
    presetState();
    return true;
}

// Both init paths run this, so a priority or swallow setting made before init is lost.
void UILayerColour::presetState() {
    m_swallowUnclaimed = true;
    m_touchPriorityValue = -1;
    m_opacityToSelf = false;
}

void UILayerColour::addChild(Node* child, int zOrder, int tag) {
    if (!child) return;
    if (dynamic_cast<eng::TouchHandler*>(child)) m_childEntries.push_back({eng::Weak<Node>(child), false});
    eng::LayerColor::addChild(child, zOrder, tag);
}

// Also sweeps out entries whose child has died.
void UILayerColour::removeChild(Node* child, bool cleanup) {
    std::erase_if(m_childEntries, [&](const ChildEntry& e) { return e.node.get() == child || !e.node.alive(); });
    eng::LayerColor::removeChild(child, cleanup);
}

// Goes through removeChild so that the touch entry leaves with the child.
void UILayerColour::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void UILayerColour::removeAllChildrenWithCleanup(bool cleanup) {
    m_childEntries.clear();
    eng::LayerColor::removeAllChildrenWithCleanup(cleanup);
}

// The pointer leads into m_childEntries: adding or removing a child can make it stale, so look it
// up again after calling out.
ChildEntry* UILayerColour::getEntryByNode(const Node* node) {
    if (!node || !dynamic_cast<const eng::TouchHandler*>(node)) return nullptr;
    for (ChildEntry& e : m_childEntries)
        if (e.node.get() == node) return &e;
    return nullptr;
}

ChildEntry* UILayerColour::getEntryByTag(int tag) { return getEntryByNode(getChildByTag(tag)); }

bool UILayerColour::propagateTouchToAllChildren(eng::Touch* touch, int phase) {
    if (getChildrenCount() == 0) return false;
    bool anyClaimed = false;
    // Children may leave while they handle the touch: walk a copy, and keep each one alive while it is asked.
    const std::vector<Ref<Node>> children = getChildren();
    for (const Ref<Node>& child : children) {
        // An earlier sibling's handler may have removed this child, which the copy still lists.
        if (child->getParent() != this) continue;
        auto* layer = dynamic_cast<eng::Layer*>(child.get());
        // A UILayerColour child is asked even with its touches disabled, since it is served by
        // hand and not by the dispatcher. Any other layer must have touches enabled; a child that
        // is no layer passes.
        const bool layerOk = dynamic_cast<UILayerColour*>(child.get()) || !layer || layer->isTouchEnabled();
        auto* handler = dynamic_cast<eng::TouchHandler*>(child.get());
        ChildEntry* entry = getEntryByNode(child.get());
        if (!layerOk || !handler || !entry) continue;
        switch (phase) {
            case kBegan: {
                const bool claimed = handler->touchBegan(touch);
                // The handler may have added or removed children and so moved the entries; the
                // fresh lookup gives null if this child has left.
                if ((entry = getEntryByNode(child.get()))) entry->claimed = claimed;
                // No stop at the first claim: overlapping children can both claim the same touch.
                anyClaimed = anyClaimed || claimed;
                break;
            }
            case kMoved:
                if (entry->claimed) handler->touchMoved(touch);
                break;
            case kEnded:
            case kCancelled:
                if (entry->claimed) {
                    // Cleared before the call, because the handler may remove the child and the
                    // entry with it.
                    entry->claimed = false;
                    if (phase == kEnded)
                        handler->touchEnded(touch);
                    else
                        handler->touchCancelled(touch);
                }
                break;
        }
    }
    return anyClaimed;
}

bool UILayerColour::touchBegan(eng::Touch* touch) {
    const bool claimed = propagateTouchToAllChildren(touch, kBegan);
    // With swallowing on, a touch that no child wants is still claimed here; its later phases then
    // reach nobody.
    return claimed || m_swallowUnclaimed;
}

void UILayerColour::touchMoved(eng::Touch* touch) { propagateTouchToAllChildren(touch, kMoved); }
void UILayerColour::touchEnded(eng::Touch* touch) { propagateTouchToAllChildren(touch, kEnded); }
void UILayerColour::touchCancelled(eng::Touch* touch) { propagateTouchToAllChildren(touch, kCancelled); }

void UILayerColour::registerWithTouchDispatcher() {
    // As -1 means the default, it cannot be used as a real priority.
    const int priority = m_touchPriorityValue == -1 ? kDefaultTouchPriority : m_touchPriorityValue;
    eng::Director::shared().touchDispatcher().addTargetedDelegate(this, priority, true);
}

void UILayerColour::setOpacity(uint8_t opacity) {
    // The layer's own colour keeps its opacity unless m_opacityToSelf is set, so a clear container
    // stays clear while its contents fade.
    setChildrenOpacity(opacity);
    if (m_opacityToSelf) eng::LayerColor::setOpacity(opacity);
}

void UILayerColour::setChildrenOpacity(uint8_t opacity) {
    for (const Ref<Node>& child : getChildren())
        if (auto* tintable = dynamic_cast<eng::Tintable*>(child.get())) tintable->setOpacity(opacity);
}
