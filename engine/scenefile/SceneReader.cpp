/*
 * Builds a tree of nodes from a parsed scene document and binds it to its owners.
 * readNodeGraphFromFile() finds the file and reads the timelines, then GraphBuilder makes the
 * nodes recursively; the timelines come first because a node's animations refer to them by name.
 * All steps share one SceneBuild, which carries the path and the first error. Binding, load
 * notices and autoplay start only once the whole tree stands without an error.
 */
#include "engine/scenefile/SceneReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/scenefile/SceneFileCache.h"
#include "engine/scenefile/TimelineParser.h"
#include "engine/storage/FileUtils.h"

namespace eng {

namespace {
// Keys the reader handles itself, never passed to loaders.
constexpr std::array<std::string_view, 5> kStructural{"class", "member", "owner", "children", "animations"};
// Applied after the class's own properties, in this order: a picture may set the size that "size" then overrides,
// and positions in percent need the parent's final size.
constexpr std::array<std::string_view, 10> kGeometry{
    "size", "anchor", "ignoreAnchor", "position", "scale", "rotation", "visible", "z", "tag", "name"};

bool contains(const auto& list, std::string_view key) { return std::find(list.begin(), list.end(), key) != list.end(); }

// Gives the node's part of the path in error lines: its name, else its member, else class and
// index, so the third unnamed child of class Sprite reads Sprite[2]. It runs before the entry is
// checked, so an entry that is no object must work too and reads node[2].
std::string segmentFor(const Json::Value& entry, Json::ArrayIndex index, bool root) {
    if (entry.isObject()) {
        if (entry["name"].isString()) return entry["name"].asString();
        if (entry["member"].isString()) return entry["member"].asString();
    }
    const std::string cls = entry.isObject() && entry["class"].isString() ? entry["class"].asString() : "node";
    return root ? cls : fmt::format("{}[{}]", cls, index);
}

class GraphBuilder {
public:
    GraphBuilder(NodeLoaderLibrary& library, SceneBuild& build, AnimationManager& manager)
        : m_library(library), m_build(build), m_manager(manager) {}

    // Makes one node and, through children(), everything below it; null means that the reading has
    // failed. The node gets its own properties before its children are made, since they may
    // measure themselves against it, and it is noted as loaded after them, so children are told
    // before their parent.
    Ref<Node> node(const Json::Value& entry, Node* parent) {
        if (!entry.isObject()) return fail("a node must be an object");
        const Json::Value& cls = entry["class"];
        if (!cls.isString()) return fail("a node wants a \"class\"");
        NodeLoader* loader = m_library.getLoader(cls.asString());
        if (!loader) return fail(fmt::format("unknown class \"{}\"", cls.asString()));
        Ref<Node> node = loader->createNode(parent);
        if (!node) return fail(fmt::format("class \"{}\" could not make its node", cls.asString()));
        if (!parent) m_build.setRoot(node);

        if (!applyProperties(entry, *loader, node, parent)) return nullptr;
        if (entry.isMember("animations")) {
            readNodeAnimations(entry["animations"], node, parent, m_build, m_manager);
            if (m_build.failed()) return nullptr;
        }
        const Json::Value& member = entry["member"];
        if (!member.isNull()) {
            if (!member.isString()) return fail("\"member\" wants a text");
            // Noted before children() pushes this node as an owner, so a node marked as owner is
            // not the nearest owner for its own member. An empty name counts as no member.
            if (!member.asString().empty()) m_build.addMember(member.asString(), node);
        }
        const Json::Value& owner = entry["owner"];
        if (!owner.isNull() && !owner.isBool()) return fail("\"owner\" wants true or false");
        // A missing "owner" is a null value, for which asBool() gives false.
        if (!children(entry["children"], node, owner.asBool())) return nullptr;
        m_build.addLoaded(node, loader);
        return node;
    }

private:
    // The null return type lets a caller report and give back an empty Ref in one statement.
    std::nullptr_t fail(std::string message) {
        m_build.fail(std::move(message));
        return nullptr;
    }

    // There are two ways to fail: the loader answers false for a key it does not know, or it takes
    // the key and an error about the value is noted in the build. Only the first needs a message
    // here.
    bool apply(NodeLoader& loader, Node* node, Node* parent, std::string_view key, const Json::Value& value) {
        if (!loader.setProperty(node, Property(key, value, parent, m_build)) && !m_build.failed())
            m_build.fail(fmt::format("unknown property \"{}\"", key));
        return !m_build.failed();
    }

    bool applyProperties(const Json::Value& entry, NodeLoader& loader, Node* node, Node* parent) {
        // jsoncpp lists the keys sorted, not as the file has them, so the class's own properties
        // must not depend on the order in which they were written.
        for (const auto& key : entry.getMemberNames()) {
            if (contains(kStructural, key) || contains(kGeometry, key)) continue;
            if (!apply(loader, node, parent, key, entry[key])) return false;
        }
        for (std::string_view key : kGeometry) {
            const std::string name(key);
            if (entry.isMember(name) && !apply(loader, node, parent, key, entry[name])) return false;
        }
        return true;
    }

    bool children(const Json::Value& list, Node* node, bool owner) {
        if (list.isNull()) return true;
        if (!list.isArray()) {
            m_build.fail("\"children\" wants a list");
            return false;
        }
        // The push is undone after the loop even when a child fails, so the mark covers the
        // descendants and not the siblings that follow this node.
        if (owner) m_build.pushOwner(node);
        bool ok = true;
        for (Json::ArrayIndex i = 0; i < list.size() && ok; ++i) {
            m_build.enter(segmentFor(list[i], i, false));
            Ref<Node> child = this->node(list[i], node);
            m_build.leave();
            ok = child != nullptr;
            // Through the virtual form, with the child's own z order and tag: a class may put its children elsewhere.
            if (ok) node->addChild(child);
        }
        if (owner) m_build.popOwner();
        return ok;
    }

    NodeLoaderLibrary& m_library;
    SceneBuild& m_build;
    AnimationManager& m_manager;
};
}  // namespace

Ref<SceneReader> SceneReader::create(Ref<NodeLoaderLibrary> library) {
    Ref<SceneReader> reader = make<SceneReader>();
    reader->m_library = library ? std::move(library) : NodeLoaderLibrary::createWithDefaults();
    return reader;
}

std::string SceneReader::sourceName(std::string_view name) {
    // "menu.ccbi" and "menu" both give "menu.json", "menu.json" stays as it is, and another ending
    // is kept: "menu.png" gives "menu.png.json".
    constexpr std::string_view designer = ".ccbi", json = ".json";
    if (name.ends_with(json)) return std::string(name);
    if (name.ends_with(designer)) name.remove_suffix(designer.size());
    return std::string(name) + std::string(json);
}

Ref<Node> SceneReader::readNodeGraphFromFile(std::string_view name, Object* owner) {
    // The former reading's results go first, so after a failure getAnimationManager() answers null
    // and not the manager of an older tree.
    m_error.clear();
    m_manager.reset();
    const std::string source = sourceName(name);
    const std::string path = FileUtils::shared().fullPathForFilename(source);
    if (path.empty()) {
        m_error = fmt::format("Scene file {}: not found", name);
        FileUtils::shared().reportMissing("scene file", name);
        return nullptr;
    }
    SceneBuild build{std::string(name), owner};
    Ref<AnimationManager> manager = AnimationManager::create();
    Ref<Node> root;
    std::string why;
    auto document = SceneFileCache::shared().document(path, why);
    if (!document) {
        build.fail(why);
    } else if (!document->isObject() || !(*document)["root"].isObject()) {
        build.fail("the file wants an object with a \"root\" node");
    } else {
        for (const auto& key : document->getMemberNames())
            if (key != "root" && key != "timelines") build.fail(fmt::format("unknown key \"{}\"", key));
        if (document->isMember("timelines")) readTimelines((*document)["timelines"], build, *manager);
        if (!build.failed()) {
            GraphBuilder builder(*m_library, build, *manager);
            build.enter(segmentFor((*document)["root"], 0, true));
            root = builder.node((*document)["root"], nullptr);
            build.leave();
        }
    }
    // Members have only been noted so far, so returning here leaves the owners as they were.
    if (build.failed() || !root) {
        m_error = fmt::format("Scene file {} ({}): {}", name, source, build.failed() ? build.error() : "no root");
        log("{}", m_error);
        return nullptr;
    }
    // From here on the manager can be reached through the root and getAnimationManager(), so the
    // callbacks run by notifyLoaded() can already use it.
    manager->setRootNode(root);
    root->setUserObject(manager);
    m_manager = manager;
    build.bindMembers();
    build.notifyLoaded();
    build.enter("timelines");
    resolveTimelineCallbacks(build, *manager);
    build.leave();
    // Comes last, so that the timeline's callback keyframes have their handlers before it starts.
    if (!manager->getAutoPlaySequenceName().empty()) manager->runAnimations(manager->getAutoPlaySequenceName());
    return root;
}

}  // namespace eng
