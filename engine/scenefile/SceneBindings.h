#pragma once
// What a scene file's owner implements to receive its members, selectors and load notices. The reader asks the
// owners of a node in turn (the nearest node marked as owner above it, then the object passed to the reader, then the
// file's root) until one answers.

#include <string_view>

#include "engine/core/Handler.h"
#include "engine/core/Object.h"

namespace eng {

class Node;
class NodeLoader;

class MemberAssigner {
public:
    virtual ~MemberAssigner() = default;
    /// True when `target` is this object, `name` is one of its members and the member now holds `node`.
    virtual bool assignMember(Object* target, std::string_view name, Node* node) = 0;
};

/// A control's callback: the sender and the events that fired it (engine/ui/Control.h defines the events).
enum class ControlEvent : unsigned;
using ControlHandler = Handler<void(Object*, ControlEvent)>;

class SelectorResolver {
public:
    virtual ~SelectorResolver() = default;
    /// The callback for a menu item's selector name; empty when `target` has none of that name.
    virtual Handler<void(Object*)> resolveMenuSelector(Object* target, std::string_view name) { return {}; }
    virtual ControlHandler resolveControlSelector(Object* target, std::string_view name) { return {}; }
    /// The callback of a timeline's callback keyframe; by default the menu selector of the same name.
    virtual Handler<void(Object*)> resolveTimelineCallback(Object* target, std::string_view name) {
        return resolveMenuSelector(target, name);
    }
};

class NodeLoadedListener {
public:
    virtual ~NodeLoadedListener() = default;
    /// Called on a node of the file once it, its children and their members and selectors are in place.
    virtual void onNodeLoaded(Node* node, NodeLoader* loader) = 0;
};

}  // namespace eng
