#include "engine/input/TouchDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/scene/Director.h"

namespace eng {

namespace {

/// Where each shown node lies in the drawing, front-most highest. A node ranks below everything it holds (its
/// children register after it, and are served first), and a later sibling's nodes above an earlier one's.
void rankDrawing(Node* node, std::unordered_map<const Node*, size_t>& ranks) {
    if (!node || !node->isVisible()) return;
    ranks.emplace(node, ranks.size());
    for (const Ref<Node>& child : node->getChildren())
        rankDrawing(child.get(), ranks);
}

}  // namespace

void TouchDispatcher::addTargetedDelegate(TouchHandler* handler, int priority, bool swallows) {
    if (!handler) return;
    for (auto& e : m_handlers)
        if (e->handler == handler && !e->removed) return;
    auto* object = dynamic_cast<Object*>(handler);
    m_handlers.push_back(
        std::make_shared<Entry>(Entry{handler, Weak<Object>(object), priority, swallows, ++m_counter, {}, false}));
}

void TouchDispatcher::removeDelegate(TouchHandler* handler) {
    for (auto& e : m_handlers)
        if (e->handler == handler) e->removed = true;
    std::erase_if(m_handlers, [](const auto& e) { return e->removed; });
}

void TouchDispatcher::removeAllDelegates() {
    for (auto& e : m_handlers)
        e->removed = true;
    m_handlers.clear();
}

void TouchDispatcher::setPriority(TouchHandler* handler, int priority) {
    for (auto& e : m_handlers)
        if (e->handler == handler) e->priority = priority;
}

bool TouchDispatcher::isRegistered(const TouchHandler* handler) const {
    return std::any_of(m_handlers.begin(), m_handlers.end(),
                       [&](const auto& e) { return e->handler == handler && !e->removed; });
}

std::vector<std::shared_ptr<TouchDispatcher::Entry>> TouchDispatcher::sortedSnapshot() {
    std::erase_if(m_handlers, [](const auto& e) { return e->removed || !e->watch.alive(); });
    auto snapshot = m_handlers;
    // Among equal priorities the handler drawn in front is served first, so that of two stacked popups the one the
    // player sees on top takes the touch whichever opened first; handlers not in sight follow, newest first.
    std::unordered_map<const Node*, size_t> ranks;
    Director& director = Director::shared();
    rankDrawing(director.getRunningSceneRoot(), ranks);
    rankDrawing(director.overlay(), ranks);  // the desktop's sheets, over the scene
    std::unordered_map<const Entry*, long long> rank;
    for (const auto& e : snapshot) {
        const auto it = ranks.find(dynamic_cast<const Node*>(e->handler));
        rank[e.get()] = it == ranks.end() ? -1 : static_cast<long long>(it->second);
    }
    std::stable_sort(snapshot.begin(), snapshot.end(), [&](const auto& a, const auto& b) {
        if (a->priority != b->priority) return a->priority < b->priority;
        if (rank[a.get()] != rank[b.get()]) return rank[a.get()] > rank[b.get()];
        return a->order > b->order;
    });
    return snapshot;
}

namespace {
/// A screen whose replacement is asked for is on its way out: a touch that reached it would act for a screen that is
/// gone by the next frame, and what it opened would land on the next one.
bool sceneIsLeaving() { return Director::exists() && Director::shared().getNextScene(); }
}  // namespace

void TouchDispatcher::touchBegan(Touch* touch) {
    if (!m_enabled || !touch || sceneIsLeaving()) return;
    Ref<Touch> holdTouch(touch);
    auto snapshot = sortedSnapshot();
    // A new touch with an id still claimed means its end never came: that claim is over.
    for (auto& e : snapshot)
        std::erase(e->claimed, touch->getID());
    for (auto& e : snapshot) {
        if (e->removed) continue;
        Ref<Object> hold = e->watch.lock();
        if (!hold) continue;
        if (e->handler->touchBegan(touch)) {
            e->claimed.push_back(touch->getID());
            if (e->swallows) break;
        }
    }
}

void TouchDispatcher::deliver(Touch* touch, Phase phase) {
    if (!touch) return;
    Ref<Touch> holdTouch(touch);
    for (auto& e : sortedSnapshot()) {
        auto it = std::find(e->claimed.begin(), e->claimed.end(), touch->getID());
        if (it == e->claimed.end()) continue;
        if (phase != Phase::Moved) e->claimed.erase(it);
        if (e->removed) continue;
        Ref<Object> hold = e->watch.lock();
        if (!hold) continue;
        switch (phase) {
            case Phase::Moved:
                e->handler->touchMoved(touch);
                break;
            case Phase::Ended:
                e->handler->touchEnded(touch);
                break;
            case Phase::Cancelled:
                e->handler->touchCancelled(touch);
                break;
        }
    }
}

void TouchDispatcher::touchMoved(Touch* touch) {
    if (m_enabled) deliver(touch, Phase::Moved);
}
void TouchDispatcher::touchEnded(Touch* touch) { deliver(touch, sceneIsLeaving() ? Phase::Cancelled : Phase::Ended); }
void TouchDispatcher::touchCancelled(Touch* touch) { deliver(touch, Phase::Cancelled); }

void KeypadDispatcher::addDelegate(BackKeyHandler* handler) {
    if (!handler) return;
    removeDelegate(handler);
    m_handlers.push_back({handler, Weak<Object>(dynamic_cast<Object*>(handler))});
}

void KeypadDispatcher::removeDelegate(BackKeyHandler* handler) {
    std::erase_if(m_handlers, [&](const Entry& e) { return e.handler == handler; });
}

bool KeypadDispatcher::dispatchBack() {
    std::erase_if(m_handlers, [](const Entry& e) { return !e.watch.alive(); });
    if (m_handlers.empty() || sceneIsLeaving()) return false;
    Entry front = m_handlers.back();
    Ref<Object> hold = front.watch.lock();
    front.handler->keyBackClicked();
    return true;
}

}  // namespace eng
