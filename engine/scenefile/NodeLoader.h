#pragma once
// Makes the nodes of one class from a scene file. The base loader knows what every node has (name, tag, geometry,
// and colour and opacity where the node takes them); a class's loader handles its own properties and passes the
// others to its base, so a game class that adds nothing to the file needs only `ClassLoader<MyLayer, LayerLoader>`.

#include "engine/scene/Node.h"
#include "engine/scenefile/Property.h"

namespace eng {

class NodeLoader : public Object {
public:
    /// A fresh node of the loader's class; null when it cannot be made.
    virtual Ref<Node> createNode(Node* parent) { return Node::create(); }
    /// Applies one property. False when the class has no property of that name; a mistyped value is recorded
    /// through `property` (and may still answer true).
    virtual bool setProperty(Node* node, const Property& property);
};

/// A loader whose nodes come from `T::create()`, with the properties that `Base` knows.
template <class T, class Base = NodeLoader>
class ClassLoader : public Base {
public:
    Ref<Node> createNode(Node* parent) override { return T::create(); }
};

}  // namespace eng
