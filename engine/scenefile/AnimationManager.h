#pragma once
// Plays a scene file's named timelines on the nodes the file built. One timeline runs at a time: starting another
// (or the same one again) cancels the running one silently. A timeline advances only while the file's root node is
// in the running scene, and its completion reaches the delegate on a frame after it started, never from inside
// runAnimations, so a delegate set after loading hears even the timeline that started on load.
//
// The reader makes one manager per reading and keeps it as the root node's user object; the manager watches the
// root and the animated nodes without owning them.

#include <string>
#include <string_view>
#include <vector>

#include "engine/scenefile/Timeline.h"

namespace eng {

class AnimationManagerDelegate {
public:
    virtual ~AnimationManagerDelegate() = default;
    virtual void completedAnimationSequenceNamed(std::string_view name) = 0;
};

class AnimationManager : public Object {
public:
    static Ref<AnimationManager> create() { return make<AnimationManager>(); }

    /// Starts the named timeline from its beginning; an unknown name is logged and changes nothing.
    void runAnimations(std::string_view name);
    /// The running timeline's name; empty when none runs.
    const std::string& getRunningSequenceName() const;
    /// The timeline's length in seconds; 0 for an unknown name.
    float getSequenceDuration(std::string_view name) const;
    bool hasSequence(std::string_view name) const { return find(name) != nullptr; }
    std::vector<std::string> getSequenceNames() const;
    /// Empty when the file marks no timeline to play on load.
    const std::string& getAutoPlaySequenceName() const { return m_autoPlay; }

    /// Watched, not owned: a delegate that goes away is forgotten. It must be an engine object to be watched.
    void setDelegate(AnimationManagerDelegate* delegate);
    AnimationManagerDelegate* getDelegate() const;

    Node* getRootNode() const { return m_root.get(); }

    // Filled by the reader.
    void setRootNode(Node* root) { m_root = root; }
    void addTimeline(Timeline timeline) { m_timelines.push_back(std::move(timeline)); }
    Timeline* findTimeline(std::string_view name);
    void setAutoPlaySequenceName(std::string name) { m_autoPlay = std::move(name); }
    /// Records the node's value as the file set it, which timelines that do not animate it restore.
    void addBaseValue(Node* node, TrackProperty property);

private:
    struct BaseValue {
        Weak<Node> node;
        TrackProperty property;
        TrackValue value;
    };

    const Timeline* find(std::string_view name) const;
    void tick(float dt);
    void applyAt(const Timeline& timeline, float time);
    void finish();

    Weak<Node> m_root;
    std::vector<Timeline> m_timelines;
    std::vector<BaseValue> m_baseValues;
    std::string m_autoPlay;

    AnimationManagerDelegate* m_delegate = nullptr;
    Weak<Object> m_delegateWatch;
    bool m_delegateWatched = false;

    static constexpr size_t kNoTimeline = static_cast<size_t>(-1);
    size_t m_running = kNoTimeline;  // index into m_timelines
    float m_elapsed = 0;
    size_t m_nextCallback = 0;
    unsigned m_generation = 0;  // changes at every start, so a callback that starts another is noticed
};

}  // namespace eng
