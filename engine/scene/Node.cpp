/*
 * Keeps the tree of nodes, passes life-cycle events and drawing down it, and turns position,
 * scale, rotation and anchor into transforms. Child order and the local transform are refreshed
 * lazily: a change sets a flag and the next reader does the work. Parents hold children by Ref
 * while a child's parent is a bare pointer, so code that lets a child go also clears that pointer.
 * Actions and timers live in the director's two managers under this node as target, and start
 * paused while the node is not running.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/actions/ActionManager.h"
#include "engine/core/Scheduler.h"
#include "engine/input/Touch.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"

namespace eng {

namespace {
// One counter serves all nodes; the numbers matter only for comparing siblings, where a higher one
// draws later at equal z.
unsigned nextArrival() {
    static unsigned counter = 0;
    return ++counter;
}
Scheduler& scheduler() { return Director::shared().scheduler(); }
ActionManager& actions() { return Director::shared().actionManager(); }
}  // namespace

Ref<Node> Node::create() {
    Ref<Node> node{new Node};
    return node->init() ? node : nullptr;
}

Node::~Node() {
    // Other Refs may keep a child alive beyond this node, and its parent pointer would then
    // dangle.
    for (auto& child : m_children)
        child->m_parent = nullptr;
    // Both helpers go through Director::shared(), so they are used here only while a director
    // exists.
    if (Director::exists()) {
        actions().removeAllActionsFromTarget(this);
        scheduler().unscheduleAllForTarget(this);
    }
}

void Node::addChild(Node* child) {
    // The check is needed before the call because the arguments read the child's fields.
    if (child) addChild(child, child->m_zOrder, child->m_tag);
}

void Node::addChild(Node* child, int zOrder) {
    if (child) addChild(child, zOrder, child->m_tag);
}

void Node::addChild(Node* child, int zOrder, int tag) {
    // A child that already has a parent is left where it is; to move it, remove it from the old
    // parent first.
    if (!child || child == this || child->m_parent) return;
    // The callbacks below may remove the child again, and the list's Ref could be the last one.
    Ref<Node> hold(child);
    child->m_tag = tag;
    insertChild(child, zOrder);
    child->m_parent = this;
    // Under a parent that is not running, the child enters later, through the parent's onEnter.
    if (m_running) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::insertChild(Node* child, int zOrder) {
    child->m_zOrder = zOrder;
    child->m_orderOfArrival = nextArrival();
    m_children.emplace_back(child);
    // The child goes at the end whatever its z order; sortAllChildren moves it before the list is
    // next drawn or handed out.
    m_reorderDirty = true;
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child) return;
    for (size_t i = 0; i < m_children.size(); ++i) {
        if (m_children[i].get() == child) return detachChild(child, i, cleanup);
    }
}

void Node::detachChild(Node* child, size_t index, bool cleanup) {
    // Keeps the child alive through its callbacks and the erase; it may be destroyed when this
    // function returns.
    Ref<Node> hold(child);
    if (m_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    // Cleared only after the exit callbacks and cleanup, so these can still reach the parent.
    child->m_parent = nullptr;
    // The child's callbacks may have changed the list meanwhile.
    if (index >= m_children.size() || m_children[index].get() != child) {
        // Example: the child was at index 2 and its onExit removed the sibling at index 0. The
        // child is now at 1, and erasing at 2 would hit another node or run past the end. If a
        // callback already removed the child, nothing is left to erase.
        auto it = std::find_if(m_children.begin(), m_children.end(), [&](const auto& c) { return c.get() == child; });
        if (it == m_children.end()) return;
        index = static_cast<size_t>(it - m_children.begin());
    }
    m_children.erase(m_children.begin() + static_cast<std::ptrdiff_t>(index));
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // The list is emptied before any callback runs, so a child that removes itself in onExit finds
    // no entry and does nothing, and children added meanwhile stay. The local vector keeps the old
    // ones alive until the end.
    auto children = std::move(m_children);
    m_children.clear();
    for (auto& child : children) {
        if (m_running) {
            child->onExitTransitionDidStart();
            child->onExit();
        }
        if (cleanup) child->cleanup();
        child->m_parent = nullptr;
    }
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    // This may release the last Ref to the node, so nothing here may touch a member after the
    // call.
    if (m_parent) m_parent->removeChild(this, cleanup);
}

void Node::reorderChild(Node* child, int zOrder) {
    if (!child || child->m_parent != this) return;
    child->m_zOrder = zOrder;
    // A fresh number puts the child in front of siblings with equal z, even when z itself stays
    // the same.
    child->m_orderOfArrival = nextArrival();
    m_reorderDirty = true;
}

void Node::setZOrder(int z) {
    // The parent must do it, since its list needs sorting again. Without a parent the value just
    // waits for the short addChild.
    if (m_parent) return m_parent->reorderChild(this, z);
    m_zOrder = z;
}

Node* Node::getChildByTag(int tag) const {
    // Untagged nodes carry this value, so a search for it would return an arbitrary one of them.
    if (tag == kInvalidTag) return nullptr;
    for (const auto& child : m_children)
        if (child->m_tag == tag) return child.get();
    return nullptr;
}

const std::vector<Ref<Node>>& Node::getChildren() const {
    // Callers get the children in drawing order. The reference is to the live list, so adding or
    // removing children while looping over it invalidates the loop; copy it first.
    const_cast<Node*>(this)->sortAllChildren();
    return m_children;
}

bool Node::isAncestorOf(const Node* node) const {
    // The walk starts at the node itself, so a node counts as its own ancestor; null gives false.
    for (; node; node = node->m_parent)
        if (node == this) return true;
    return false;
}

void Node::sortAllChildren() {
    if (!m_reorderDirty) return;
    std::stable_sort(m_children.begin(), m_children.end(), [](const Ref<Node>& a, const Ref<Node>& b) {
        if (a->m_zOrder != b->m_zOrder) return a->m_zOrder < b->m_zOrder;
        return a->m_orderOfArrival < b->m_orderOfArrival;
    });
    m_reorderDirty = false;
}

void Node::setPosition(const Vec2& position) {
    m_position = position;
    markTransformDirty();
}

void Node::setAnchorPoint(const Vec2& anchor) {
    m_anchorPoint = anchor;
    // Derived from both size and anchor, so setContentSize recomputes it too. Size 200 by 100 with
    // anchor (0.5, 0.5) gives (100, 50).
    m_anchorInPoints = {m_contentSize.width * anchor.x, m_contentSize.height * anchor.y};
    markTransformDirty();
}

void Node::setContentSize(const Size& size) {
    m_contentSize = size;
    m_anchorInPoints = {size.width * m_anchorPoint.x, size.height * m_anchorPoint.y};
    markTransformDirty();
}

void Node::setScale(float scale) {
    m_scaleX = m_scaleY = scale;
    markTransformDirty();
}

void Node::setScaleX(float scale) {
    m_scaleX = scale;
    markTransformDirty();
}

void Node::setScaleY(float scale) {
    m_scaleY = scale;
    markTransformDirty();
}

void Node::setRotation(float degrees) {
    m_rotation = degrees;
    markTransformDirty();
}

void Node::setVisible(bool visible) { m_visible = visible; }

void Node::ignoreAnchorPointForPosition(bool ignore) {
    m_ignoreAnchor = ignore;
    markTransformDirty();
}

AffineTransform Node::nodeToParentTransform() const {
    // Any setter that changes an input of this matrix must call markTransformDirty, or the old
    // result keeps being returned.
    if (!m_transformDirty) return m_transform;
    float x = m_position.x, y = m_position.y;
    if (m_ignoreAnchor) x += m_anchorInPoints.x, y += m_anchorInPoints.y;
    // Clockwise degrees turn into a negative angle in a y-up space.
    const float radians = -m_rotation * std::numbers::pi_v<float> / 180.0f;
    const float c = m_rotation == 0 ? 1.0f : std::cos(radians);
    const float s = m_rotation == 0 ? 0.0f : std::sin(radians);
    // Example without rotation: position (100, 100), anchor (50, 20) in points and scale 2 put the
    // corner at (0, 60); the anchor then lands at 0 + 2 * 50 and 60 + 2 * 20, the position again.
    const Vec2 a = m_anchorInPoints;
    // Translate by -anchor, scale, rotate, then translate to the position.
    x += -c * a.x * m_scaleX + s * a.y * m_scaleY;
    y += -s * a.x * m_scaleX - c * a.y * m_scaleY;
    m_transform = {c * m_scaleX, s * m_scaleX, -s * m_scaleY, c * m_scaleY, x, y};
    m_transformDirty = false;
    return m_transform;
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    for (const Node* p = m_parent; p; p = p->m_parent)
        t = t.concat(p->nodeToParentTransform());
    return t;
}

Rect Node::boundingBox() const {
    return nodeToParentTransform().apply(Rect{0, 0, m_contentSize.width, m_contentSize.height});
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return touch ? convertToNodeSpace(touch->getLocation()) : Vec2{};
}

Vec2 Node::convertTouchToNodeSpaceAR(const Touch* touch) const {
    return touch ? convertToNodeSpaceAR(touch->getLocation()) : Vec2{};
}

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->m_parent)
        if (!n->m_visible) return false;
    return true;
}

void Node::onEnter() {
    // Set before the children are entered: a child added by a callback is entered by addChild, and
    // as it is missing from the copy below it does not enter twice.
    m_running = true;
    resumeSchedulerAndActions();
    auto children = m_children;
    // Skips children that an earlier callback in this loop has removed.
    for (auto& child : children)
        if (child->m_parent == this) child->onEnter();
}

void Node::onEnterTransitionDidFinish() {
    auto children = m_children;
    for (auto& child : children)
        if (child->m_parent == this) child->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
    auto children = m_children;
    for (auto& child : children)
        if (child->m_parent == this) child->onExitTransitionDidStart();
}

void Node::onExit() {
    // Pausing keeps actions and timers, so a node removed without cleanup takes them up again at
    // its next onEnter.
    pauseSchedulerAndActions();
    m_running = false;
    auto children = m_children;
    for (auto& child : children)
        if (child->m_parent == this) child->onExit();
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    auto children = m_children;
    for (auto& child : children)
        child->cleanup();
}

void Node::visit(DrawList& list, const AffineTransform& parentToWorld) {
    if (!m_visible) return;
    visitChildrenAndSelf(list, nodeToParentTransform().concat(parentToWorld));
}

void Node::visitChildrenAndSelf(DrawList& list, const AffineTransform& nodeToWorld) {
    // Sorting puts the negative z orders at the front, which lets one index split the list around
    // the node's own drawing.
    sortAllChildren();
    size_t i = 0;
    for (; i < m_children.size() && m_children[i]->m_zOrder < 0; ++i)
        m_children[i]->visit(list, nodeToWorld);
    draw(list, nodeToWorld);
    for (; i < m_children.size(); ++i)
        m_children[i]->visit(list, nodeToWorld);
}

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // The last argument starts the action paused outside a running scene; onEnter resumes it. The
    // timers below follow the same rule.
    actions().addAction(action, this, !m_running);
    return action;
}

void Node::stopAllActions() { actions().removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { actions().removeAction(action); }
void Node::stopActionByTag(int tag) { actions().removeActionByTag(tag, this); }
Action* Node::getActionByTag(int tag) const { return actions().getActionByTag(tag, this); }
size_t Node::numberOfRunningActions() const { return actions().numberOfRunningActionsInTarget(this); }

void Node::scheduleTick(const SelectorKey& key, Handler<void(float)> tick, float interval, unsigned repeat,
                        float delay) {
    scheduler().schedule(this, key, std::move(tick), interval, repeat, delay, !m_running);
}

void Node::unscheduleKey(const SelectorKey& key) { scheduler().unschedule(this, key); }
bool Node::isScheduledKey(const SelectorKey& key) const { return scheduler().isScheduled(this, key); }

void Node::scheduleUpdate(int priority) {
    // update is virtual, so the handler reaches the subclass's override.
    scheduler().scheduleUpdate(this, priority, Handler<void(float)>(this, &Node::update), !m_running);
}

void Node::unscheduleUpdate() { scheduler().unscheduleUpdate(this); }

void Node::unscheduleAllSelectors() { scheduler().unscheduleAllForTarget(this); }

void Node::pauseSchedulerAndActions() {
    // Names this node alone as target; a subtree pauses and resumes because onExit and onEnter run
    // on the children too.
    scheduler().pauseTarget(this);
    actions().pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
    scheduler().resumeTarget(this);
    actions().resumeTarget(this);
}

}  // namespace eng
