#include "engine/scenefile/SceneBuild.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/storage/FileUtils.h"

namespace eng {

std::string SceneBuild::path() const {
    std::string out;
    for (const auto& segment : m_path) {
        if (!out.empty()) out += '/';
        out += segment;
    }
    return out.empty() ? std::string("(file)") : out;
}

void SceneBuild::fail(std::string message) {
    if (failed()) return;
    m_error = path() + ": " + message;
}

void SceneBuild::setRoot(Node* root) { m_root = root; }

std::vector<Object*> SceneBuild::owners() const {
    std::vector<Object*> out;
    auto add = [&](Object* o) {
        if (o && std::find(out.begin(), out.end(), o) == out.end()) out.push_back(o);
    };
    for (auto it = m_subOwners.rbegin(); it != m_subOwners.rend(); ++it)
        add(*it);
    add(m_owner);
    add(m_root);
    return out;
}

void SceneBuild::addMember(std::string name, Node* node) {
    m_members.push_back({std::move(name), Ref<Node>(node), owners(), path()});
}

void SceneBuild::bindMembers() {
    for (const Member& member : m_members) {
        const bool bound = std::any_of(member.owners.begin(), member.owners.end(), [&](Object* owner) {
            auto* assigner = dynamic_cast<MemberAssigner*>(owner);
            return assigner && assigner->assignMember(owner, member.name, member.node);
        });
        if (!bound) reportUnbound("scene member", member.path, member.name);
    }
    m_members.clear();
}

void SceneBuild::notifyLoaded() {
    for (const Loaded& loaded : m_loaded)
        if (auto* listener = dynamic_cast<NodeLoadedListener*>(loaded.node.get()))
            listener->onNodeLoaded(loaded.node, loaded.loader);
    m_loaded.clear();
}

Handler<void(Object*)> SceneBuild::resolveMenuSelector(std::string_view name) {
    for (Object* owner : owners()) {
        auto* resolver = dynamic_cast<SelectorResolver*>(owner);
        if (!resolver) continue;
        if (auto handler = resolver->resolveMenuSelector(owner, name)) return handler;
    }
    reportUnbound("scene selector", path(), name);
    return {};
}

ControlHandler SceneBuild::resolveControlSelector(std::string_view name) {
    for (Object* owner : owners()) {
        auto* resolver = dynamic_cast<SelectorResolver*>(owner);
        if (!resolver) continue;
        if (auto handler = resolver->resolveControlSelector(owner, name)) return handler;
    }
    reportUnbound("scene selector", path(), name);
    return {};
}

Handler<void(Object*)> SceneBuild::resolveTimelineCallback(std::string_view name) {
    for (Object* owner : owners()) {
        auto* resolver = dynamic_cast<SelectorResolver*>(owner);
        if (!resolver) continue;
        if (auto handler = resolver->resolveTimelineCallback(owner, name)) return handler;
    }
    reportUnbound("scene selector", path(), name);
    return {};
}

void SceneBuild::reportUnbound(std::string_view kind, std::string_view path, std::string_view name) const {
    FileUtils::shared().reportMissing(kind, fmt::format("{} {} \"{}\"", m_fileName, path, name));
}

}  // namespace eng
