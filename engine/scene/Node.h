#pragma once
// The scene graph's node. Origin bottom left, rotation clockwise in degrees. Children draw by z order (negative
// behind the parent), then in order of addition. Parents own children; a child knows its parent but does not own it.

#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Handler.h"
#include "engine/core/Object.h"

namespace eng {

class Action;
class DrawList;
class Touch;

constexpr int kInvalidTag = -1;

/// What a node shows, for the driver's tree and for tests: a text, a picture's name, a button's state.
struct NodeFacts {
    std::string text;
    std::string image;
    bool hasText = false;
    bool hasImage = false;
    bool isButton = false;
    bool enabled = true;
};

class Node : public Object {
public:
    static Ref<Node> create();
    ~Node() override;
    virtual bool init() { return true; }

    // Hierarchy. The short forms take the child's own z order and tag; all three are virtual and the short forms
    // call the long one.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    virtual void removeChild(Node* child, bool cleanup = true);
    virtual void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeAllChildrenWithCleanup(bool cleanup = true);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup = true);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    virtual void reorderChild(Node* child, int zOrder);
    /// Direct children only.
    Node* getChildByTag(int tag) const;
    template <class T>
    T* getChildByTag(int tag) const {
        return dynamic_cast<T*>(getChildByTag(tag));
    }
    const std::vector<Ref<Node>>& getChildren() const;
    size_t getChildrenCount() const { return m_children.size(); }
    Node* getParent() const { return m_parent; }
    bool isAncestorOf(const Node* node) const;

    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    int getZOrder() const { return m_zOrder; }
    void setZOrder(int z);
    const std::string& getName() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }

    // Geometry.
    const Vec2& getPosition() const { return m_position; }
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }
    void setPositionX(float x) { setPosition(Vec2{x, m_position.y}); }
    void setPositionY(float y) { setPosition(Vec2{m_position.x, y}); }
    const Vec2& getAnchorPoint() const { return m_anchorPoint; }
    virtual void setAnchorPoint(const Vec2& anchor);
    Vec2 getAnchorPointInPoints() const { return m_anchorInPoints; }
    const Size& getContentSize() const { return m_contentSize; }
    virtual void setContentSize(const Size& size);
    float getScale() const { return m_scaleX; }
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    virtual void setScale(float scale);
    virtual void setScaleX(float scale);
    virtual void setScaleY(float scale);
    float getRotation() const { return m_rotation; }
    virtual void setRotation(float degrees);
    bool isVisible() const { return m_visible; }
    virtual void setVisible(bool visible);
    /// Whether `position` places the node's corner (true) or its anchor (false). Scaling and rotation always turn
    /// about the anchor.
    bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchor; }
    void ignoreAnchorPointForPosition(bool ignore);
    /// The node's rectangle in its parent's space.
    Rect boundingBox() const;

    AffineTransform nodeToParentTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const { return nodeToWorldTransform().inverted(); }
    Vec2 convertToNodeSpace(const Vec2& world) const { return worldToNodeTransform().apply(world); }
    Vec2 convertToWorldSpace(const Vec2& local) const { return nodeToWorldTransform().apply(local); }
    /// Relative to the anchor point.
    Vec2 convertToNodeSpaceAR(const Vec2& world) const { return convertToNodeSpace(world) - m_anchorInPoints; }
    Vec2 convertToWorldSpaceAR(const Vec2& local) const { return convertToWorldSpace(local + m_anchorInPoints); }
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    Vec2 convertTouchToNodeSpaceAR(const Touch* touch) const;
    /// Whether the node and all its ancestors are visible.
    bool isVisibleInTree() const;

    // Life in the running scene.
    bool isRunning() const { return m_running; }
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    /// Stops the node's actions and timers, and its children's.
    virtual void cleanup();

    /// Fills what the node shows; classes that show text, pictures or buttons override it.
    virtual void describe(NodeFacts& facts) const {}

    // Drawing.
    virtual void visit(DrawList& list, const AffineTransform& parentToWorld);
    virtual void draw(DrawList& list, const AffineTransform& nodeToWorld) {}

    // Actions. Actions and timers started before the node enters the scene wait for it.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t numberOfRunningActions() const;

    // Timers. A key identifies the callback: scheduling it again adds no second timer.
    template <class T>
    void schedule(void (T::*method)(float), float interval = 0) {
        scheduleTick(SelectorKey(method), Handler<void(float)>(static_cast<T*>(this), method), interval);
    }
    template <class T>
    void scheduleOnce(void (T::*method)(float), float delay) {
        scheduleTick(SelectorKey(method), Handler<void(float)>(static_cast<T*>(this), method), 0, 0, delay);
    }
    template <class T>
    void unschedule(void (T::*method)(float)) {
        unscheduleKey(SelectorKey(method));
    }
    template <class T>
    bool isScheduled(void (T::*method)(float)) const {
        return isScheduledKey(SelectorKey(method));
    }
    void scheduleTick(const SelectorKey& key, Handler<void(float)> tick, float interval = 0,
                      unsigned repeat = 0xfffffffeu, float delay = 0);
    void unscheduleKey(const SelectorKey& key);
    bool isScheduledKey(const SelectorKey& key) const;
    /// Calls update(dt) every frame.
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    virtual void update(float dt) {}
    void unscheduleAllSelectors();
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    Object* getUserObject() const { return m_userObject.get(); }
    void setUserObject(Ref<Object> object) { m_userObject = std::move(object); }

    /// Order of addition among siblings; set by the parent.
    unsigned orderOfArrival() const { return m_orderOfArrival; }

protected:
    Node() = default;
    void sortAllChildren();
    void markTransformDirty() { m_transformDirty = true; }
    /// Visits children with z below 0, then draws itself, then the rest.
    void visitChildrenAndSelf(DrawList& list, const AffineTransform& nodeToWorld);

private:
    void detachChild(Node* child, size_t index, bool cleanup);
    void insertChild(Node* child, int zOrder);

    Node* m_parent = nullptr;
    std::vector<Ref<Node>> m_children;
    bool m_reorderDirty = false;
    int m_zOrder = 0;
    unsigned m_orderOfArrival = 0;
    int m_tag = kInvalidTag;
    std::string m_name;

    Vec2 m_position;
    Vec2 m_anchorPoint;
    Vec2 m_anchorInPoints;
    Size m_contentSize;
    float m_scaleX = 1, m_scaleY = 1;
    float m_rotation = 0;
    bool m_visible = true;
    bool m_ignoreAnchor = false;
    bool m_running = false;
    mutable bool m_transformDirty = true;
    mutable AffineTransform m_transform;

    Ref<Object> m_userObject;
};

/// A node that carries colour and opacity. Opacity does not pass to children unless a class says so.
class Tintable {
public:
    virtual ~Tintable() = default;
    virtual const Color3B& getColor() const = 0;
    virtual void setColor(const Color3B& color) = 0;
    virtual uint8_t getOpacity() const = 0;
    virtual void setOpacity(uint8_t opacity) = 0;
};

/// Colour and opacity kept as plain fields; classes that draw read them.
class TintState : public Tintable {
public:
    const Color3B& getColor() const override { return m_color; }
    void setColor(const Color3B& color) override { m_color = color; }
    uint8_t getOpacity() const override { return m_opacity; }
    void setOpacity(uint8_t opacity) override { m_opacity = opacity; }
    Color4B displayedColor() const { return {m_color.r, m_color.g, m_color.b, m_opacity}; }

protected:
    Color3B m_color = colors::white;
    uint8_t m_opacity = 255;
};

}  // namespace eng
