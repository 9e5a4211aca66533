#pragma once
// A scene file's named nodes going into a screen's members, the one way every screen binds them.

#include "engine/core/Object.h"
#include "engine/core/SourceLocation.h"

namespace eng {
class Node;
}

namespace kit_scene {

/// The "Assert error" box that a scene-file node of the wrong kind gives, naming where it was bound.
void reportWrongMember(eng::SourceLocation where);

/// Puts the node in the member when it is of the member's kind; otherwise the member stays empty and the fault is
/// reported. True either way: the name was the screen's to take.
template <class T>
bool bindMember(eng::Ref<T>& slot, eng::Node* node, eng::SourceLocation where = eng::SourceLocation::current()) {
    slot = dynamic_cast<T*>(node);
    if (!slot) reportWrongMember(where);
    return true;
}

}  // namespace kit_scene
