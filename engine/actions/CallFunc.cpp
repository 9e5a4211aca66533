#include "engine/actions/CallFunc.h"

#include "engine/scene/Node.h"

namespace eng {

Ref<CallFunc> CallFunc::create(Handler<void()> call) {
    Ref<CallFunc> action{new CallFunc};
    action->m_call = std::move(call);
    return action;
}

Ref<CallFunc> CallFunc::create(Handler<void(Node*)> call) {
    Ref<CallFunc> action{new CallFunc};
    action->m_callWithNode = std::move(call);
    return action;
}

void CallFunc::update(float) {
    // The node stays alive through the call: the action manager holds it while its action runs.
    if (m_call) m_call();
    if (m_callWithNode) m_callWithNode(m_target);
}

Ref<FiniteTimeAction> CallFunc::clone() const {
    Ref<CallFunc> copy{new CallFunc};
    copy->m_call = m_call;
    copy->m_callWithNode = m_callWithNode;
    return copy;
}

}  // namespace eng
