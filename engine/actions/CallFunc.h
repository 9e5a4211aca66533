#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Handler.h"

namespace eng {

/// Calls a handler once, with or without the node that runs it. A handler bound to an object watches it and holds it
/// during the call, so the callback may remove the node, even the one running the action.
class CallFunc : public ActionInstant {
public:
    static Ref<CallFunc> create(Handler<void()> call);
    static Ref<CallFunc> create(Handler<void(Node*)> call);
    template <class T, class M>
    static Ref<CallFunc> create(T* target, void (M::*method)()) {
        return create(Handler<void()>(target, method));
    }
    template <class T, class M>
    static Ref<CallFunc> create(T* target, void (M::*method)(Node*)) {
        return create(Handler<void(Node*)>(target, method));
    }

    void update(float t) override;
    Ref<FiniteTimeAction> clone() const override;
    /// The same call: a call has no direction.
    Ref<FiniteTimeAction> reverse() const override { return clone(); }

private:
    CallFunc() = default;
    Handler<void()> m_call;
    Handler<void(Node*)> m_callWithNode;
};

}  // namespace eng
