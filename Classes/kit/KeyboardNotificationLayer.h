#pragma once
// A layer under text fields that tells a subclass which of its tracked nodes a tap hit, and moves its content up
// when the keyboard would cover one of them. A tracked node's rectangle is taken as centred on its position, at its
// content size; its scale is ignored. Touches: priority 0, not swallowing.

#include "engine/core/Values.h"
#include "engine/scene/Layer.h"
#include "engine/ui/TextInput.h"

class KeyboardNotificationLayer : public eng::Layer, public eng::KeyboardListener {
public:
    static constexpr float kClickSlop = 5;  // points a tap may move and still count as a click

    bool init() override;

    /// A tap hit `node` (clicked true), or missed every node after one had been hit (clicked false).
    virtual void onClickTrackNode(bool clicked, eng::Node* node) = 0;
    void trackNode(eng::Node* node);
    const eng::Array& trackedNodes() const { return *m_trackedNodes; }

    bool touchBegan(eng::Touch* touch) override;
    void touchEnded(eng::Touch* touch) override;
    void keyboardWillShow(const eng::KeyboardInfo& info) override;

    void onEnter() override;
    void onExit() override;

protected:
    KeyboardNotificationLayer();

private:
    static eng::Rect rectOf(const eng::Node* node);

    eng::Ref<eng::Array> m_trackedNodes;
    eng::Weak<eng::Node> m_lastClicked;
    eng::Vec2 m_touchBegan;
};
