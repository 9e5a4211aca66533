/*
 * Makes the placeholder object and returns it only when init succeeds.
 */
#include "kit/NullNode.h"

eng::Ref<NullNode> NullNode::create() {
    eng::Ref<NullNode> node{new NullNode};
    return node->init() ? node : nullptr;
}
