#pragma once
// The one waiting layer that keeps the player's hands off the screen while a server request runs: a dimmed screen,
// optionally with a panel, a spinner and a text. At most one exists at a time; only a remove with the tag it was
// added with takes it away, and it is forgotten with its scene.
//
// While it is up nothing beneath it gets touches or the back key: it is served touches with the popups' priority,
// ahead of every popup that was open before it, while a popup opened after it is served first.

#include <string_view>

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
    /// An almost transparent layer, tag 0.
    static BlockingLayer* addInvisibleBlokingLayer(eng::Scene* scene);
    /// A dimmed layer without text at the given z order, tag 0.
    static BlockingLayer* addVisibleBlokingLayer(eng::Scene* scene, int zOrder);
    /// A dimmed layer added to `layer` (none: nothing) at the given z order, tag 0.
    static BlockingLayer* addBlockingLayer(eng::Node* layer, int zOrder);
    /// False, and the layer stays, when none is up or it was added with another tag.
    static bool removeBlockingLayer(int parentTag);
    /// The layer now up, if any.
    static BlockingLayer* current();

    virtual int getParentTag() const { return m_parentTag; }

    void keyBackClicked() override {}
    void cleanup() override;

protected:
    BlockingLayer() = default;
    bool initWithText(std::string_view text, int parentTag);
    bool initPlain(const eng::Color4B& colour, int parentTag);

private:
    static BlockingLayer* show(eng::Ref<BlockingLayer> layer, eng::Node* parent, int zOrder);

    int m_parentTag = 0;
};
