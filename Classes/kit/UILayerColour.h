#pragma once
// The base of everything modal: a coloured layer served touches ahead of almost every other handler. It swallows them
// and forwards each touch by hand to those of its children that are touch handlers, so a popup's own buttons and menus
// work although the popup has taken the touch from the dispatcher. One touch at a time.

#include <vector>

#include "engine/scene/Layer.h"

/// A child that takes forwarded touches, and whether it accepted the touch now in progress.
struct ChildEntry {
    eng::Weak<eng::Node> node;  // the child; its lifetime is the layer's business
    bool claimed = false;
};

class UILayerColour : public eng::LayerColor {
public:
    /// The priority that the setting -1 stands for.
    static constexpr int kDefaultTouchPriority = -1073741824;
    enum Phase { kBegan = 0, kMoved = 1, kEnded = 2, kCancelled = 3 };

    static eng::Ref<UILayerColour> create();
    static eng::Ref<UILayerColour> create(const eng::Color4B& colour);
    static eng::Ref<UILayerColour> create(const eng::Color4B& colour, float width, float height);

    bool init() override;
    bool initWithColor(const eng::Color4B& colour, float width, float height) override;

    virtual void presetState();
    virtual void setChildrenOpacity(uint8_t opacity);
    virtual bool isOpacityAppliedToSelf() const { return m_opacityToSelf; }
    virtual void setOpacityAppliedToSelf(bool applied) { m_opacityToSelf = applied; }

    void setTouchPriority(int priority) override { m_touchPriorityValue = priority; }
    int touchPriority() const { return m_touchPriorityValue; }
    void shouldSwallow(bool swallow) { m_swallowUnclaimed = swallow; }
    bool doesSwallow() const { return m_swallowUnclaimed; }

    using eng::LayerColor::addChild;
    void addChild(eng::Node* child, int zOrder, int tag) override;
    void removeChild(eng::Node* child, bool cleanup = true) override;
    void removeChildByTag(int tag, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup = true) override;
    void onEnter() override { eng::LayerColor::onEnter(); }

    ChildEntry* getEntryByNode(const eng::Node* node);
    ChildEntry* getEntryByTag(int tag);
    /// Forwards one phase of the touch to the eligible children; answers whether any claimed it (phase 0).
    bool propagateTouchToAllChildren(eng::Touch* touch, int phase);

    bool touchBegan(eng::Touch* touch) override;
    void touchMoved(eng::Touch* touch) override;
    void touchEnded(eng::Touch* touch) override;
    void touchCancelled(eng::Touch* touch) override;
    void registerWithTouchDispatcher() override;

    void setOpacity(uint8_t opacity) override;

protected:
    UILayerColour() = default;

private:
    std::vector<ChildEntry> m_childEntries;
    bool m_swallowUnclaimed = true;
    int m_touchPriorityValue = -1;
    bool m_opacityToSelf = false;
};
