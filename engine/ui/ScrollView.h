#pragma once
// A window onto a larger content. The content lives in a container node whose bottom-left corner, relative to the
// view's, is the content offset: (0, 0) shows the content's bottom left; offsets run from minContainerOffset() to
// maxContainerOffset() = (0, 0). Content shorter than the view rests at the top, narrower content at the left.
//
// Children added through the scroll view go into the container, anchored at their bottom left with the anchor
// honoured; nodes added to getContainer() directly keep their own anchors.
//
// Dragging moves the content (past the ends by a fifth of the view while bouncing), a flick decelerates, and content
// left beyond an end bounces back. Each change of the offset tells the delegate "did scroll"; a change that the
// player drives (a drag or its momentum) tells "scrolling" first. An animated scroll lands exactly on its target, then
// reports its end. With snapping, a released drag settles on the nearest of equal items.
//
// Touches: priority 0, not swallowing. A touch is refused while the view or an ancestor is hidden, outside the view,
// or while another finger drags it. The four touch callbacks are public so that a screen can switch the scroll view's
// own handling off and forward touches by hand.

#include "engine/scene/Layer.h"
#include "engine/ui/TouchTracking.h"
#include "engine/ui/WeakDelegate.h"

namespace eng {

class ScrollView;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView* view) {}
    /// The player is moving the content (a drag or the momentum after it); "did scroll" follows.
    virtual void scrollViewIsScrolling(ScrollView* view) {}
    /// An animated scroll (or a bounce) reached its target; the offset is already there.
    virtual void scrollViewDidEndAnimatedScroll(ScrollView* view) {}
};

enum class ScrollDirection { None = -1, Horizontal = 0, Vertical = 1, Both = 2 };

class ScrollView : public Layer {
public:
    static constexpr float kBounceDuration = 0.15f;  // seconds
    static constexpr float kDragThreshold = 10;      // a finger that moves further turns a touch into a drag

    /// A view of the given size; without a container it makes an empty one of the view's size.
    static Ref<ScrollView> create(const Size& viewSize, Node* container = nullptr);
    static Ref<ScrollView> create();
    bool init() override;
    virtual bool initWithViewSize(const Size& viewSize, Node* container = nullptr);

    // Geometry.
    const Size& getViewSize() const { return m_viewSize; }
    virtual void setViewSize(const Size& size);
    Node* getContainer() const { return m_container.get(); }
    /// Replaces the container (the old one is removed with cleanup); the offset returns to (0, 0).
    void setContainer(Node* container);
    /// The size of the content, that is of the container (the view's own node size is the view size).
    const Size& getContentSize() const;
    void setContentSize(const Size& size) override;
    ScrollDirection getDirection() const { return m_direction; }
    virtual void setDirection(ScrollDirection direction) { m_direction = direction; }

    // Offset.
    Vec2 getContentOffset() const;
    /// Without bouncing the offset is kept within range; with it, any offset stands until the next touch.
    virtual void setContentOffset(Vec2 offset, bool animated = false);
    /// Moves the content there in `seconds`, reporting each step, and reports the end once it has landed exactly.
    void setContentOffsetInDuration(Vec2 offset, float seconds);
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;
    /// The offset within range nearest to the current one, moved there at once or with a bounce.
    void relocateContainer(bool animated);
    /// Whether an animated scroll or the momentum of a flick is moving the content.
    bool isAnimating() const { return m_animating || m_decelerating; }
    void stopAnimatedScroll();

    bool isBounceable() const { return m_bounceable; }
    void setBounceable(bool bounceable) { m_bounceable = bounceable; }
    bool isClippingToBounds() const { return m_clipping; }
    void setClippingToBounds(bool clipping) { m_clipping = clipping; }
    /// Widens the range of offsets downwards: the content may scroll `factor` times its height (1 = exactly).
    void setMinScrollHeightFactor(float factor) { m_heightFactor = factor; }
    float getMinScrollHeightFactor() const { return m_heightFactor; }

    // Snapping to `count` equal items of `step` points along the direction of scrolling: item i is centred when
    // the content is scrolled by i x step from its start (the left, or the top). A count of 0 turns it off.
    void setSnapping(float step, int count);
    bool isSnapping() const { return m_snapCount > 0 && m_snapStep > 0; }
    /// The item nearest to the centre, within 0 .. count - 1; 0 without snapping.
    int centredItemIndex() const;
    Vec2 offsetForItem(int index) const;
    void scrollToItem(int index, bool animated = true);

    ScrollViewDelegate* getDelegate() const { return m_delegate.get(); }
    void setDelegate(ScrollViewDelegate* delegate) { m_delegate = delegate; }

    // Touches.
    bool isDragging() const { return m_tracking.active(); }
    /// Whether the current touch has moved far enough to be a drag.
    bool isTouchMoved() const { return m_touchMoved; }
    /// The view's rectangle in world space.
    Rect getViewRect() const;
    /// Whether a world point on `node` can be seen: the node and its ancestors are visible, and no clipping scroll
    /// view above it cuts the point away.
    static bool isPointVisible(const Node* node, Vec2 world);

    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;

    void addChild(Node* child, int zOrder, int tag) override;
    using Node::addChild;
    void visit(DrawList& list, const AffineTransform& parentToWorld) override;
    void onExit() override;
    void cleanup() override;

protected:
    ScrollView() = default;
    /// Called after every change of the offset, before the delegate hears of it.
    virtual void offsetDidChange() {}
    bool follows(const Touch* touch) const { return m_tracking.follows(touch); }
    /// Moves the container and tells the delegate, "scrolling" first when the player drives it.
    void moveContainer(Vec2 offset, bool byPlayer);

private:
    float scrolledDistance(Vec2 offset) const;
    Vec2 clampToRange(Vec2 offset) const;
    void startDeceleration();
    void settleOnItem();
    void tickDeceleration(float dt);
    void tickAnimatedScroll(float dt);
    void finishAnimatedScroll();

    Ref<Node> m_container;
    Size m_viewSize;
    ScrollDirection m_direction = ScrollDirection::Both;
    bool m_bounceable = true;
    bool m_clipping = true;
    float m_heightFactor = 1;
    WeakDelegate<ScrollViewDelegate> m_delegate;

    TouchTracking m_tracking;
    Vec2 m_touchPoint;      // last point of the drag, in the view's space
    Vec2 m_scrollDistance;  // the drag's last step, points per 1/60 s
    double m_lastMoveTime = 0;
    bool m_touchMoved = false;

    bool m_decelerating = false;
    bool m_animating = false;
    Vec2 m_animationFrom, m_animationTo;
    float m_animationElapsed = 0, m_animationDuration = 0;

    float m_snapStep = 0;
    int m_snapCount = 0;
};

}  // namespace eng
