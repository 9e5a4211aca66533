#pragma once
// Runs every node's actions once a frame. Actions may be added and removed from inside an action's own update.

#include <memory>
#include <vector>

#include "engine/actions/Action.h"

namespace eng {

class ActionManager {
public:
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, const Node* target);
    void removeAllActionsFromTarget(const Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    size_t numberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);

    void update(float dt);

private:
    struct Entry {
        const Node* target;
        Ref<Action> action;
        bool paused;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Entry>> m_entries;
    std::vector<std::shared_ptr<Entry>> m_snapshot;
};

}  // namespace eng
