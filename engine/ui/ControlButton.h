#pragma once
// A button: a background and a title label per state (normal, highlighted, disabled, selected), each state falling
// back to the normal one, and a title colour per state. The label and the background are any nodes; a background
// that is Stretchable is sized to the title plus margins (or to the preferred size, once one is set), any other keeps
// its own size. The button is as large as the larger of the two, both centred on it.
//
// A press highlights the button and, with zoom on touch down, grows it to 1.1 times its scale; moving reports drag
// inside or outside, lifting reports up inside or up outside, and a cancelled touch reports cancel.

#include <map>
#include <string>
#include <string_view>

#include "engine/ui/Control.h"
#include "engine/ui/ZoomTween.h"

namespace eng {

class LabelTTF;

class ControlButton : public Control {
public:
    static constexpr float kZoomFactor = 1.1f;
    static constexpr float kZoomDuration = 0.05f;  // seconds

    static Ref<ControlButton> create(Node* label, Node* background);
    static Ref<ControlButton> create(Node* background) { return create(nullptr, background); }
    static Ref<ControlButton> create() { return create(nullptr, nullptr); }
    /// A button with a text label and no background.
    static Ref<ControlButton> create(std::string_view title, std::string_view fontName, float fontSize);
    bool init() override { return initWithLabelAndBackground(nullptr, nullptr); }
    virtual bool initWithLabelAndBackground(Node* label, Node* background);

    // Per state; a state without its own falls back to the normal state.
    void setTitleForState(const std::string& title, ControlState state);
    std::string getTitleForState(ControlState state) const;
    void setTitleColorForState(const Color3B& color, ControlState state);
    Color3B getTitleColorForState(ControlState state) const;
    void setTitleLabelForState(Node* label, ControlState state);
    Node* getTitleLabelForState(ControlState state) const;
    void setBackgroundForState(Node* background, ControlState state);
    Node* getBackgroundForState(ControlState state) const;
    /// The font of the state's text label; a state without its own label gets one, with the state's title.
    void setTitleTTFForState(std::string_view fontName, ControlState state);
    void setTitleTTFSizeForState(float fontSize, ControlState state);
    /// What the button shows now.
    Node* getTitleLabel() const { return getTitleLabelForState(getState()); }
    Node* getBackground() const { return getBackgroundForState(getState()); }
    std::string getCurrentTitle() const { return getTitleForState(getState()); }

    /// Fixes the size of stretchable backgrounds; the background no longer follows the title.
    void setPreferredSize(const Size& size);
    const Size& getPreferredSize() const { return m_preferredSize; }
    void setAdjustBackgroundImage(bool adjust);
    bool doesAdjustBackgroundImage() const { return m_adjustBackground; }
    void setMargins(float horizontal, float vertical);
    void setLabelAnchorPoint(const Vec2& anchor);
    const Vec2& getLabelAnchorPoint() const { return m_labelAnchor; }
    void setZoomOnTouchDown(bool zoom) { m_zoomOnTouchDown = zoom; }
    bool getZoomOnTouchDown() const { return m_zoomOnTouchDown; }
    bool isPushed() const { return m_pushed; }

    void setHighlighted(bool highlighted) override;

    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;
    void onExit() override;
    void cleanup() override;

protected:
    ControlButton() = default;
    void needsLayout() override;
    /// Puts the title's text on a label; a label that cannot show text is left as it is.
    virtual void applyTitle(Node* label, const std::string& title);

private:
    void adopt(Node* node, int z);
    /// The state's own text label, made when it has none.
    LabelTTF* ownTextLabel(ControlState state);
    void tickZoom(float dt);

    std::map<ControlState, std::string> m_titles;
    std::map<ControlState, Color3B> m_titleColors;
    std::map<ControlState, Ref<Node>> m_labels;
    std::map<ControlState, Ref<Node>> m_backgrounds;
    Size m_preferredSize;
    bool m_adjustBackground = true;
    float m_marginH = 24, m_marginV = 12;
    Vec2 m_labelAnchor{0.5f, 0.5f};
    bool m_zoomOnTouchDown = true;
    bool m_pushed = false;
    bool m_laying = false;
    float m_restScale = 1;
    ZoomTween m_zoom;
};

}  // namespace eng
