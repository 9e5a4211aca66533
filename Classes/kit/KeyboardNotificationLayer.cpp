/*
 * Compares taps and the keyboard's final rectangle with the tracked nodes' rectangles, in the
 * order of the tracking list. A touch is noted at its start and judged at its end, where the
 * remembered last hit decides whether a miss is reported. Keyboard events are listened for between
 * entering and leaving the scene.
 */
#include "kit/KeyboardNotificationLayer.h"

#include <cmath>

#include "support/Utility.h"

using eng::Node;
using eng::Rect;

// The array is made before init() because trackNode() and trackedNodes() dereference it straight
// away.
KeyboardNotificationLayer::KeyboardNotificationLayer() : m_trackedNodes(eng::Array::create()) {}

bool KeyboardNotificationLayer::init() {
    if (!eng::Layer::init()) return false;
    setTouchPriority(0);
    setSwallowsTouches(false);
    setTouchEnabled(true);
    return true;
}

void KeyboardNotificationLayer::trackNode(Node* node) {
    if (node) m_trackedNodes->addObject(eng::Ref<eng::Object>(node));
}

Rect KeyboardNotificationLayer::rectOf(const Node* node) {
    const eng::Size size = node->getContentSize();
    const eng::Vec2 p = node->getPosition();
    // These are the parent's coordinates, compared as they stand with touch and keyboard points,
    // so a tracked node's parent space has to match theirs.
    return Rect{p.x - size.width / 2, p.y - size.height / 2, size.width, size.height};
}

bool KeyboardNotificationLayer::touchBegan(eng::Touch* touch) {
    Utility::GLog("++++++++++++++++++++++++++++++++++++++++++++");
    m_touchBegan = touch->getLocation();
    // Claiming the touch is what brings its end to touchEnded().
    return true;
}

void KeyboardNotificationLayer::touchEnded(eng::Touch* touch) {
    if (m_trackedNodes->empty()) return;
    const eng::Vec2 end = touch->getLocation();
    // Fractions are cut off first: a move of 5.9 counts as 5 and is still a click, a move of 6 is
    // not.
    const float dx = std::trunc(end.x - m_touchBegan.x), dy = std::trunc(end.y - m_touchBegan.y);
    if (std::fabs(dx) > kClickSlop || std::fabs(dy) > kClickSlop) {
        m_touchBegan = {-1, -1};
        return;
    }
    // Tracked nodes may leave while a subclass hears of a click: walk a copy, each held.
    const std::vector<eng::Ref<eng::Object>> nodes = m_trackedNodes->items();
    for (const eng::Ref<eng::Object>& object : nodes) {
        auto* node = dynamic_cast<Node*>(object.get());
        if (!node) continue;
        const Rect r = rectOf(node);
        Utility::GLog("KeyboardNotificationLayer:clickedAt(%f,%f)", end.x, end.y);
        Utility::GLog("KeyboardNotificationLayer:TrackNode at(origin:%f,%f, size:%f,%f)", r.origin.x, r.origin.y,
                      r.size.width, r.size.height);
        if (r.containsPoint(end)) {
            m_lastClicked = node;
            onClickTrackNode(true, node);
            return;
        }
        Utility::GLog("----------------------------------");
    }
    if (eng::Ref<Node> last = m_lastClicked.lock()) {
        // Forgotten before the call, so a run of misses is reported once, until another node is
        // hit.
        m_lastClicked.reset();
        onClickTrackNode(false, last);
    }
}

void KeyboardNotificationLayer::keyboardWillShow(const eng::KeyboardInfo& info) {
    const Rect& k = info.end;
    Utility::GLog("TextInputTest:keyboardWillShowAt(origin:%f,%f, size:%f,%f)", k.origin.x, k.origin.y, k.size.width,
                  k.size.height);
    for (const eng::Ref<eng::Object>& object : m_trackedNodes->items()) {
        auto* node = dynamic_cast<Node*>(object.get());
        if (!node) continue;
        const Rect r = rectOf(node);
        Utility::GLog("TextInputTest:trackingNodeAt(origin:%f,%f, size:%f,%f)", r.origin.x, r.origin.y, r.size.width,
                      r.size.height);
        if (!r.intersectsRect(k)) continue;
        // With the keyboard's top at 300 and the node's bottom at 230, the layer's direct children
        // rise by 70, which puts such a node right on top of the keyboard.
        const float shift = k.maxY() - r.minY();
        Utility::GLog("TextInputTest:needAdjustVerticalPosition(%f)", shift);
        for (const eng::Ref<Node>& child : getChildren())
            child->setPositionY(child->getPositionY() + shift);
        // Stopping at the first covered node keeps the content from being shifted again for a
        // later one.
        return;
    }
}

void KeyboardNotificationLayer::onEnter() {
    eng::Layer::onEnter();
    eng::TextInput::shared().addKeyboardListener(this);
}

void KeyboardNotificationLayer::onExit() {
    // The listener is handed over as a plain pointer, so it has to be withdrawn when the layer
    // leaves.
    eng::TextInput::shared().removeKeyboardListener(this);
    eng::Layer::onExit();
}
