#pragma once
// Hears the continue button of a first-game tutorial popup; the delegate removes the popup.

namespace eng {
class Node;
class Object;
}  // namespace eng

class TutorialPopupDelegate {
public:
    virtual ~TutorialPopupDelegate() = default;
    virtual void popupBtnPressed(eng::Node* popup, eng::Object* sender) = 0;
};
