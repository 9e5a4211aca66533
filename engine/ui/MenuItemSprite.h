#pragma once
// A menu item shown by pictures: normal, selected (while pressed) and disabled, each any node, anchored at its bottom
// left inside the item. Without a selected or disabled picture the normal one stands in. The item takes the normal
// picture's size, and its colour and opacity reach all three pictures.

#include "engine/ui/MenuItem.h"

namespace eng {

class MenuItemSprite : public MenuItem {
public:
    static Ref<MenuItemSprite> create(Node* normal, Node* selected, Node* disabled = nullptr,
                                      Callback callback = nullptr);
    static Ref<MenuItemSprite> create(Node* normal, Node* selected, Callback callback) {
        return create(normal, selected, nullptr, std::move(callback));
    }
    virtual bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled, Callback callback);

    Node* getNormalImage() const { return m_normal.get(); }
    Node* getSelectedImage() const { return m_selectedImage.get(); }
    Node* getDisabledImage() const { return m_disabled.get(); }
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    void setColor(const Color3B& color) override;
    void setOpacity(uint8_t opacity) override;

protected:
    MenuItemSprite() = default;

private:
    void replaceImage(Ref<Node>& slot, Node* image);
    void updateImagesVisibility();

    Ref<Node> m_normal, m_selectedImage, m_disabled;
};

}  // namespace eng
