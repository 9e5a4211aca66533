#pragma once
// A menu item shown by a label (any node; a text label in practice), anchored at its bottom left inside the item. While
// pressed it grows to 1.2 times its scale in 0.1 s and shrinks back when let go; disabled, its label takes the
// disabled colour (grey by default). Its colour and opacity reach the label.

#include "engine/ui/MenuItem.h"
#include "engine/ui/ZoomTween.h"

namespace eng {

class MenuItemLabel : public MenuItem {
public:
    static constexpr float kZoomFactor = 1.2f;
    static constexpr float kZoomDuration = 0.1f;  // seconds

    static Ref<MenuItemLabel> create(Node* label, Callback callback = nullptr);
    virtual bool initWithLabel(Node* label, Callback callback);

    Node* getLabel() const { return m_label.get(); }
    void setLabel(Node* label);
    const Color3B& getDisabledColor() const { return m_disabledColor; }
    void setDisabledColor(const Color3B& color) { m_disabledColor = color; }

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    void setColor(const Color3B& color) override;
    void setOpacity(uint8_t opacity) override;
    void cleanup() override;

protected:
    MenuItemLabel() = default;

private:
    void zoomTo(float scale);
    void tickZoom(float dt);

    Ref<Node> m_label;
    Color3B m_disabledColor{126, 126, 126};
    Color3B m_enabledColor = colors::white;
    float m_originalScale = 1;
    ZoomTween m_zoom;
};

}  // namespace eng
