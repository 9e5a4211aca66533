#pragma once
// An object that holds nothing: a placeholder for a slot that must hold some object.

#include "engine/core/Object.h"

class NullNode : public eng::Object {
public:
    static eng::Ref<NullNode> create();
    virtual bool init() { return true; }

protected:
    NullNode() = default;
};
