#pragma once
// The state of one reading of a scene file: where in the file it is (for error lines), the first error, and the
// owners that members and selectors bind to.

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scenefile/SceneBindings.h"

namespace eng {

class SceneBuild {
public:
    SceneBuild(std::string fileName, Object* owner) : m_fileName(std::move(fileName)), m_owner(owner) {}

    /// The name the code asked for.
    const std::string& fileName() const { return m_fileName; }

    // Where the reading is, as a path of node names (or class[index] for unnamed nodes).
    void enter(std::string segment) { m_path.push_back(std::move(segment)); }
    void leave() { m_path.pop_back(); }
    std::string path() const;

    /// Records the first error; later ones are consequences and are dropped.
    void fail(std::string message);
    bool failed() const { return !m_error.empty(); }
    /// "<where>: <what>".
    const std::string& error() const { return m_error; }

    // Owners: the nearest node marked as owner, then the reader's owner, then the file's root.
    void setRoot(Node* root);
    void pushOwner(Object* owner) { m_subOwners.push_back(owner); }
    void popOwner() { m_subOwners.pop_back(); }
    std::vector<Object*> owners() const;

    /// Notes that `node` binds to the member `name`. The bindings are made by bindMembers() once the whole file has
    /// been read, so that a broken file binds nothing.
    void addMember(std::string name, Node* node);
    /// Gives each noted node to the first of its owners that takes it; reports those that none takes.
    void bindMembers();
    /// Notes a node whose children are complete; notifyLoaded() tells them, in that order, after the binding.
    void addLoaded(Node* node, NodeLoader* loader) { m_loaded.push_back({Ref<Node>(node), loader}); }
    void notifyLoaded();
    /// The first owner's callback of that name; empty, and reported, when none has it.
    Handler<void(Object*)> resolveMenuSelector(std::string_view name);
    ControlHandler resolveControlSelector(std::string_view name);
    Handler<void(Object*)> resolveTimelineCallback(std::string_view name);

private:
    // Held, so that a callback that drops a node of the file leaves the later ones sound.
    struct Member {
        std::string name;
        Ref<Node> node;
        std::vector<Object*> owners;
        std::string path;
    };
    struct Loaded {
        Ref<Node> node;
        NodeLoader* loader;
    };
    void reportUnbound(std::string_view kind, std::string_view path, std::string_view name) const;

    std::string m_fileName;
    Object* m_owner;
    Object* m_root = nullptr;
    std::vector<Object*> m_subOwners;
    std::vector<std::string> m_path;
    std::string m_error;
    // The loaders are held by the reader's library.
    std::vector<Member> m_members;
    std::vector<Loaded> m_loaded;
};

}  // namespace eng
