#pragma once

#include "engine/scene/Node.h"

namespace eng {

/// The root of what is on screen: window-sized, placed by its corner.
class Scene : public Node {
public:
    static Ref<Scene> create();
    bool init() override;
    /// A transition scene answers true; the director then leaves enter and exit calls to it.
    virtual bool isTransition() const { return false; }
    /// The scene that popups and screens should be added to: a transition answers its incoming scene.
    virtual Scene* contentScene() { return this; }
};

}  // namespace eng
