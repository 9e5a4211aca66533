/*
 * Scrolls a container node inside a fixed view by moving the container's position, which is the
 * content offset. A drag moves it directly and leaves its last step as momentum; on release the
 * view either coasts through tickDeceleration or, when snapping, animates to an item. Timed
 * scrolls run through tickAnimatedScroll. All these paths move the container through
 * moveContainer, which tells the delegate. Offsets are held against a range worked out afresh from
 * the view and the scaled content, and a new motion stops the one before it.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/render/DrawList.h"

namespace eng {

namespace {
constexpr float kInsetRatio = 0.2f;         // how far past an end a drag may pull, as a share of the view
constexpr float kDecelerationRate = 0.95f;  // momentum kept per 1/60 s
constexpr float kStopSpeed = 1;             // points per 1/60 s below which momentum ends
constexpr double kStaleMove = 0.1;          // seconds after which a drag's last step carries no momentum
constexpr float kSnapDuration = 0.2f;       // seconds

// Converts seconds to steps of 1/60 s, the unit of the momentum constants: 0.05 s is 3 steps.
float stepsOf(float dt) { return dt * 60; }
}  // namespace

Ref<ScrollView> ScrollView::create(const Size& viewSize, Node* container) {
    Ref<ScrollView> view{new ScrollView};
    return view->initWithViewSize(viewSize, container) ? view : nullptr;
}

Ref<ScrollView> ScrollView::create() {
    Ref<ScrollView> view{new ScrollView};
    return view->init() ? view : nullptr;
}

bool ScrollView::init() { return initWithViewSize({200, 200}, nullptr); }

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!Layer::init()) return false;
    // Holds the container from the start, whoever else owns it. With none given, an empty node of
    // the view's size takes its place.
    Ref<Node> content(container);
    if (!content) {
        content = Node::create();
        if (!content) return false;
        content->setContentSize(viewSize);
    }
    setViewSize(viewSize);
    setContainer(content);
    setTouchEnabled(true);
    return true;
}

void ScrollView::setViewSize(const Size& size) {
    m_viewSize = size;
    // Calls the node's version directly, because this class's setContentSize would resize the
    // container instead.
    Node::setContentSize(size);
}

void ScrollView::setContainer(Node* container) {
    if (!container || container == m_container.get()) return;
    // The new container is held before the old one is removed and released.
    Ref<Node> hold(container);
    if (m_container) Layer::removeChild(m_container, true);
    m_container = hold;
    container->ignoreAnchorPointForPosition(false);
    container->setAnchorPoint({0, 0});
    container->setPosition(0, 0);
    Layer::addChild(container, container->getZOrder(), container->getTag());
}

// Once there is a container this is the size of the content, not of the view; code that needs the
// visible area must use m_viewSize.
const Size& ScrollView::getContentSize() const {
    return m_container ? m_container->getContentSize() : Node::getContentSize();
}

void ScrollView::setContentSize(const Size& size) {
    // Layer initialisation sizes the node before there is a container.
    if (!m_container) return Node::setContentSize(size);
    m_container->setContentSize(size);
}

Vec2 ScrollView::getContentOffset() const { return m_container ? m_container->getPosition() : Vec2{}; }

// The offset that shows the right end and the top of the content. A view 200 high with content 500
// high gives y = -300. Content 100 high gives y = 100, which keeps it against the top, while x
// never rises above 0, so narrow content stays at the left.
Vec2 ScrollView::minContainerOffset() const {
    if (!m_container) return {};
    const Size content = m_container->getContentSize();
    const float width = content.width * m_container->getScaleX();
    const float height = content.height * m_container->getScaleY() * m_heightFactor;
    return {std::min(0.0f, m_viewSize.width - width), m_viewSize.height - height};
}

// Content shorter than the view has a positive minimum y, so the maximum rises to meet it. That
// fixes the content in place and keeps the lower bound from passing the upper one, as std::clamp
// requires.
Vec2 ScrollView::maxContainerOffset() const { return {0, std::max(0.0f, minContainerOffset().y)}; }

Vec2 ScrollView::clampToRange(Vec2 offset) const {
    const Vec2 lo = minContainerOffset(), hi = maxContainerOffset();
    return {std::clamp(offset.x, lo.x, hi.x), std::clamp(offset.y, lo.y, hi.y)};
}

void ScrollView::setContentOffset(Vec2 offset, bool animated) {
    if (animated) return setContentOffsetInDuration(offset, kBounceDuration);
    // A motion still running would overwrite the new offset at its next tick.
    stopAnimatedScroll();
    if (!m_bounceable) offset = clampToRange(offset);
    moveContainer(offset, false);
}

void ScrollView::moveContainer(Vec2 offset, bool byPlayer) {
    if (!m_container) return;
    // A delegate may release the view from its callback, so the view holds itself until both calls
    // are done.
    Ref<ScrollView> hold(this);
    m_container->setPosition(offset);
    offsetDidChange();
    if (byPlayer) m_delegate.call(&ScrollViewDelegate::scrollViewIsScrolling, this);
    m_delegate.call(&ScrollViewDelegate::scrollViewDidScroll, this);
}

void ScrollView::setContentOffsetInDuration(Vec2 offset, float seconds) {
    // Stopping first makes the new scroll start from wherever the last one had got to.
    stopAnimatedScroll();
    m_animating = true;
    m_animationFrom = getContentOffset();
    m_animationTo = offset;
    m_animationElapsed = 0;
    m_animationDuration = std::max(0.0f, seconds);
    schedule(&ScrollView::tickAnimatedScroll);
}

void ScrollView::tickAnimatedScroll(float dt) {
    if (!m_animating) return unschedule(&ScrollView::tickAnimatedScroll);
    m_animationElapsed += dt;
    // A duration of 0 ends here on the first tick, before the division. Otherwise the move is
    // linear: from 0 to -100 in 0.2 s, a first tick of 0.05 s gives t = 0.25 and an offset of -25.
    if (m_animationElapsed >= m_animationDuration) return finishAnimatedScroll();
    const float t = m_animationElapsed / m_animationDuration;
    moveContainer(m_animationFrom + (m_animationTo - m_animationFrom) * t, false);
}

void ScrollView::finishAnimatedScroll() {
    Ref<ScrollView> hold(this);
    // Cleared before the move, so that finding it set afterwards means a delegate began another
    // scroll.
    m_animating = false;
    unschedule(&ScrollView::tickAnimatedScroll);
    moveContainer(m_animationTo, false);
    // A delegate may have started another scroll from "did scroll"; then this one did not end where it was going.
    if (m_animating || getContentOffset() != m_animationTo) return;
    m_delegate.call(&ScrollViewDelegate::scrollViewDidEndAnimatedScroll, this);
}

// Ends timed scrolls and momentum where they stand; the delegate gets no end-of-scroll call for a
// scroll stopped this way.
void ScrollView::stopAnimatedScroll() {
    if (m_animating) unschedule(&ScrollView::tickAnimatedScroll);
    if (m_decelerating) unschedule(&ScrollView::tickDeceleration);
    m_animating = m_decelerating = false;
}

void ScrollView::relocateContainer(bool animated) {
    const Vec2 target = clampToRange(getContentOffset());
    // Content already within range is left alone, and the delegate hears nothing.
    if (target == getContentOffset()) return;
    if (animated)
        setContentOffsetInDuration(target, kBounceDuration);
    else
        setContentOffset(target, false);
}

// Snapping.

void ScrollView::setSnapping(float step, int count) {
    // Zero, negative and NaN steps are all stored as 0.
    m_snapStep = step > 0 ? step : 0;
    m_snapCount = count > 0 ? count : 0;
}

// Distance from the first item: the top in a vertical view, the left otherwise. With a minimum y
// of -300, an offset of -200 is 100 points down.
float ScrollView::scrolledDistance(Vec2 offset) const {
    if (m_direction == ScrollDirection::Vertical) return offset.y - minContainerOffset().y;
    return -offset.x;
}

int ScrollView::centredItemIndex() const {
    if (!isSnapping()) return 0;
    const float index = std::round(scrolledDistance(getContentOffset()) / m_snapStep);
    if (!(index >= 0)) return 0;  // also NaN
    // Limited while still a float, since converting a float too large for an int is undefined.
    // With a step of 100, an x offset of -260 rounds to 3, which becomes 2 if there are three
    // items.
    return static_cast<int>(std::min(index, static_cast<float>(m_snapCount - 1)));
}

// The inverse of scrolledDistance: with a step of 100, item 2 of a horizontal view lies at x =
// -200. The other axis keeps its offset, and an index out of range goes to the nearest end.
Vec2 ScrollView::offsetForItem(int index) const {
    const int last = std::max(0, m_snapCount - 1);
    const float distance = static_cast<float>(std::clamp(index, 0, last)) * m_snapStep;
    const Vec2 offset = getContentOffset();
    if (m_direction == ScrollDirection::Vertical) return {offset.x, minContainerOffset().y + distance};
    return {-distance, offset.y};
}

void ScrollView::scrollToItem(int index, bool animated) {
    if (!isSnapping()) return;
    const Vec2 target = offsetForItem(index);
    if (animated)
        setContentOffsetInDuration(target, kSnapDuration);
    else
        setContentOffset(target, false);
}

void ScrollView::settleOnItem() {
    // A quick flick carries on for about a tenth of a second before it settles.
    const Vec2 projected = getContentOffset() + m_scrollDistance * 6;
    // Divides by the step, so callers check isSnapping() first. At x = -130 with a last step of -5
    // and items 100 apart, the projection is -160, which rounds to item 2; without the flick it
    // would be item 1.
    const float index = std::round(scrolledDistance(projected) / m_snapStep);
    const int item = index >= 0 ? static_cast<int>(std::min(index, static_cast<float>(m_snapCount - 1))) : 0;
    setContentOffsetInDuration(offsetForItem(item), kSnapDuration);
}

// Momentum.

void ScrollView::startDeceleration() {
    if (isSnapping()) return settleOnItem();
    // A finger that rested before lifting leaves no momentum. The tick is scheduled all the same,
    // because it also brings back content pulled past an end.
    if (clock().monotonic() - m_lastMoveTime > kStaleMove) m_scrollDistance = {};
    m_decelerating = true;
    schedule(&ScrollView::tickDeceleration);
}

void ScrollView::tickDeceleration(float dt) {
    if (!m_decelerating || isDragging()) {
        m_decelerating = false;
        return unschedule(&ScrollView::tickDeceleration);
    }
    const Vec2 lo = minContainerOffset(), hi = maxContainerOffset();
    const Vec2 inset{m_viewSize.width * kInsetRatio, m_viewSize.height * kInsetRatio};
    const Vec2 before = getContentOffset();
    Vec2 offset = before + m_scrollDistance * stepsOf(dt);
    if (!m_bounceable) offset = clampToRange(offset);
    // Raising the rate to the number of steps makes the slowing independent of the frame rate. At
    // 10 points per step, a frame of 1/30 s moves 20 points and leaves 9.025. It takes 45 steps,
    // about 0.75 s, to fall below 1.
    m_scrollDistance = m_scrollDistance * std::pow(kDecelerationRate, stepsOf(dt));
    if (offset != before) moveContainer(offset, true);
    const bool slow = std::abs(m_scrollDistance.x) <= kStopSpeed && std::abs(m_scrollDistance.y) <= kStopSpeed;
    const bool far = offset.x > hi.x + inset.x || offset.x < lo.x - inset.x || offset.y > hi.y + inset.y ||
                     offset.y < lo.y - inset.y;
    // Momentum also ends a fifth of the view past either end, and when the offset no longer
    // changes, as at an end with bouncing off. The container is then animated back if it is out of
    // range.
    if (slow || far || offset == before) {
        m_decelerating = false;
        unschedule(&ScrollView::tickDeceleration);
        relocateContainer(true);
    }
}

// Touches.

Rect ScrollView::getViewRect() const {
    // Uses m_viewSize because getContentSize() reports the container's size.
    return nodeToWorldTransform().apply(Rect{0, 0, m_viewSize.width, m_viewSize.height});
}

bool ScrollView::isPointVisible(const Node* node, Vec2 world) {
    if (!node || !node->isVisibleInTree()) return false;
    // The walk starts at the node itself, so a clipping view given as the node also has to contain
    // the point. Nested views must all contain it.
    for (const Node* n = node; n; n = n->getParent()) {
        const auto* view = dynamic_cast<const ScrollView*>(n);
        if (view && view->m_clipping && !view->getViewRect().containsPoint(world)) return false;
    }
    return true;
}

bool ScrollView::touchBegan(Touch* touch) {
    if (!touch || !isVisibleInTree() || !m_tracking.canBegin(touch)) return false;
    const Vec2 world = touch->getLocation();
    if (!getViewRect().containsPoint(world)) return false;
    // The view itself need not clip, but what clips it from above still hides it.
    if (getParent() && !isPointVisible(getParent(), world)) return false;
    m_tracking.begin(touch);
    m_touchPoint = convertToNodeSpace(world);
    m_touchMoved = false;
    m_scrollDistance = {};
    // A touch stops momentum at once, but a timed scroll goes on until the finger has moved far
    // enough to drag.
    if (m_decelerating) stopAnimatedScroll();
    return true;
}

void ScrollView::touchMoved(Touch* touch) {
    if (!follows(touch) || m_direction == ScrollDirection::None) return;
    const Vec2 point = convertToNodeSpace(touch->getLocation());
    Vec2 move = point - m_touchPoint;
    if (m_direction == ScrollDirection::Horizontal) move.y = 0;
    if (m_direction == ScrollDirection::Vertical) move.x = 0;
    if (!m_touchMoved) {
        // m_touchPoint stays where the finger landed until the threshold is passed, so slow small
        // moves add up to a drag. The locked axis was zeroed above and does not count.
        if (move.length() <= kDragThreshold) return;
        // The drag starts from here rather than jumping by the threshold.
        m_touchMoved = true;
        m_touchPoint = point;
        stopAnimatedScroll();
        return;
    }
    m_touchPoint = point;
    const Vec2 lo = minContainerOffset(), hi = maxContainerOffset();
    Vec2 offset = getContentOffset() + move;
    if (m_bounceable) {
        const Vec2 inset{m_viewSize.width * kInsetRatio, m_viewSize.height * kInsetRatio};
        // Bouncing lets a drag pull a fifth of the view past each end: a view 200 wide with x from
        // -300 to 0 allows -340 to 40.
        offset = {std::clamp(offset.x, lo.x - inset.x, hi.x + inset.x),
                  std::clamp(offset.y, lo.y - inset.y, hi.y + inset.y)};
    } else {
        offset = clampToRange(offset);
    }
    // Kept as the speed for release: the last move counts as one step of 1/60 s.
    m_scrollDistance = move;
    m_lastMoveTime = clock().monotonic();
    moveContainer(offset, true);
}

void ScrollView::touchEnded(Touch* touch) {
    if (!follows(touch)) return;
    m_tracking.end();
    // A touch that never became a drag starts no motion.
    if (m_touchMoved) startDeceleration();
    m_touchMoved = false;
}

void ScrollView::touchCancelled(Touch* touch) {
    if (!follows(touch)) return;
    m_tracking.end();
    // A cancelled drag does not coast; it settles on an item or returns to the range.
    if (m_touchMoved) {
        if (isSnapping())
            settleOnItem();
        else
            relocateContainer(true);
    }
    m_touchMoved = false;
}

// Scene.

void ScrollView::addChild(Node* child, int zOrder, int tag) {
    if (!child) return;
    // The container itself, and anything added before there is one, becomes a direct child of the
    // view. Other children go into the container and so scroll with it.
    if (child == m_container.get() || !m_container) return Layer::addChild(child, zOrder, tag);
    child->ignoreAnchorPointForPosition(false);
    child->setAnchorPoint({0, 0});
    m_container->addChild(child, zOrder, tag);
}

void ScrollView::visit(DrawList& list, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    const AffineTransform toWorld = nodeToParentTransform().concat(parentToWorld);
    if (!m_clipping) return visitChildrenAndSelf(list, toWorld);
    // The clip is in world coordinates and must be popped after the children are drawn, or it
    // would go on to clip what is drawn next.
    list.pushClip(toWorld.apply(Rect{0, 0, m_viewSize.width, m_viewSize.height}));
    visitChildrenAndSelf(list, toWorld);
    list.popClip();
}

void ScrollView::onExit() {
    // A touch in progress will not end here; momentum and animations stop with the scene's timers.
    m_tracking.end();
    m_touchMoved = false;
    Layer::onExit();
}

void ScrollView::cleanup() {
    // Cleanup cancels the view's timers; nothing is moving any more.
    m_animating = m_decelerating = false;
    Layer::cleanup();
}

}  // namespace eng
