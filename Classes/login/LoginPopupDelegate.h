#pragma once
// What the two login popups tell their owner: which popup, and which of its menu items was tapped.

namespace eng {
class Object;
class Node;
}  // namespace eng

class LoginPopupDelegate {
public:
    virtual ~LoginPopupDelegate() = default;
    virtual void popupBtnPressed(eng::Node* popup, eng::Object* sender) = 0;
};
