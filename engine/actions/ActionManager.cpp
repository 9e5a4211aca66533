#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace eng {

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    for (auto& e : m_entries)
        if (!e->removed && e->action.get() == action) return;
    // A target already known keeps its paused state.
    for (auto& e : m_entries) {
        if (e->target == target && !e->removed) {
            paused = e->paused;
            break;
        }
    }
    m_entries.push_back(std::make_shared<Entry>(Entry{target, Ref<Action>(action), paused, false}));
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    for (auto& e : m_entries) {
        if (!e->removed && e->action.get() == action) {
            e->removed = true;
            e->action->stop();
        }
    }
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    for (auto& e : m_entries) {
        if (!e->removed && e->target == target && e->action->getTag() == tag) {
            e->removed = true;
            e->action->stop();
            return;
        }
    }
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    for (auto& e : m_entries) {
        if (!e->removed && e->target == target) {
            e->removed = true;
            e->action->stop();
        }
    }
    std::erase_if(m_entries, [&](const auto& e) { return e->removed && m_snapshot.empty(); });
}

void ActionManager::removeAllActions() {
    for (auto& e : m_entries)
        e->removed = true;
    if (m_snapshot.empty()) m_entries.clear();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    for (auto& e : m_entries)
        if (!e->removed && e->target == target && e->action->getTag() == tag) return e->action.get();
    return nullptr;
}

size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    return std::count_if(m_entries.begin(), m_entries.end(),
                         [&](const auto& e) { return !e->removed && e->target == target; });
}

void ActionManager::pauseTarget(const Node* target) {
    for (auto& e : m_entries)
        if (e->target == target) e->paused = true;
}

void ActionManager::resumeTarget(const Node* target) {
    for (auto& e : m_entries)
        if (e->target == target) e->paused = false;
}

void ActionManager::update(float dt) {
    m_snapshot = m_entries;
    for (auto& e : m_snapshot) {
        if (e->removed || e->paused) continue;
        Ref<Action> action = e->action;
        Ref<Node> target(const_cast<Node*>(e->target));  // held while its action runs
        action->step(dt);
        if (!e->removed && action->isDone()) {
            e->removed = true;
            action->stop();
        }
    }
    m_snapshot.clear();
    std::erase_if(m_entries, [](const auto& e) { return e->removed; });
}

}  // namespace eng
