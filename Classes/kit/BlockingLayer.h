#pragma once
// The one waiting layer that keeps the player's hands off the screen while a server request runs: a dimmed screen,
// optionally with a panel, a spinner and a text. At most one exists at a time; only a remove by the owner that raised
// it takes it away, and it is forgotten with its scene.
//
// While it is up nothing beneath it gets touches or the back key: it is served touches with the popups' priority,
// ahead of every popup that was open before it, while a popup opened after it is served first.

#include <string_view>
#include <vector>

#include "kit/BlockerOwner.h"
#include "kit/UILayerColour.h"

namespace eng {
class Scene;
}

class BlockingLayer : public UILayerColour {
public:
    static constexpr int kZOrder = 2147483647;
    static constexpr float kPanelStretch = 32.0f / 9.0f;  // the 90-point panel becomes 320 points

    /// The layer, added to `scene` (or else the running scene) above everything; null while another is up, or when
    /// there is no scene to add it to.
    static BlockingLayer* addBlockingLayerWithText(std::string_view text, eng::Scene* scene, int parentTag);
    static BlockingLayer* addBlockingLayerWithText(std::string_view text, int parentTag) {
        return addBlockingLayerWithText(text, nullptr, parentTag);
    }
    /// The same, raised by `owner` and lowered only by it.
    static BlockingLayer* addBlockingLayerWithText(std::string_view text, eng::Scene* scene, const BlockerOwner& owner);
    static BlockingLayer* addBlockingLayerWithText(std::string_view text, const BlockerOwner& owner) {
        return addBlockingLayerWithText(text, nullptr, owner);
    }
    /// An almost transparent layer, tag 0.
    static BlockingLayer* addInvisibleBlokingLayer(eng::Scene* scene);
    static BlockingLayer* addInvisibleBlokingLayer(eng::Scene* scene, const BlockerOwner& owner);
    /// A dimmed layer without text at the given z order, tag 0.
    static BlockingLayer* addVisibleBlokingLayer(eng::Scene* scene, int zOrder);
    static BlockingLayer* addVisibleBlokingLayer(eng::Scene* scene, int zOrder, const BlockerOwner& owner);
    /// A dimmed layer added to `layer` (none: nothing) at the given z order, tag 0.
    static BlockingLayer* addBlockingLayer(eng::Node* layer, int zOrder);
    static BlockingLayer* addBlockingLayer(eng::Node* layer, int zOrder, const BlockerOwner& owner);
    /// False, and the layer stays, when none is up, or it was added with another tag or by a named owner.
    static bool removeBlockingLayer(int parentTag);
    /// False, and the layer stays, when none is up or another owner raised it.
    static bool removeBlockingLayer(const BlockerOwner& owner);
    /// The layer now up, if any.
    static BlockingLayer* current();

    virtual int getParentTag() const { return m_parentTag; }
    /// The owner that raised the layer; none when it was raised by tag alone.
    const BlockerOwner* getOwner() const { return m_owner; }

    /// A popup opened while the layer is up is served first, and the layer steps out of sight until the last such
    /// popup has gone, so that the player sees what to answer.
    static void popupOpened(eng::Node* popup);
    static void popupClosed(eng::Node* popup);

    void keyBackClicked() override {}
    void cleanup() override;

protected:
    BlockingLayer() = default;
    bool initWithText(std::string_view text, int parentTag);
    bool initPlain(const eng::Color4B& colour, int parentTag);

private:
    static BlockingLayer* show(eng::Ref<BlockingLayer> layer, eng::Node* parent, int zOrder);
    static BlockingLayer* ownedBy(BlockingLayer* layer, const BlockerOwner& owner);
    static bool remove(const BlockerOwner* owner, int parentTag);

    void updateVisibility();

    int m_parentTag = 0;
    const BlockerOwner* m_owner = nullptr;  // owners are constants that outlive every layer
    std::vector<eng::Weak<eng::Node>> m_coveringPopups;
};
