#pragma once
// Builds node trees from scene files: JSON documents of our own (docs/scene-files.md). The code asks for the names
// of the designer's files, "main-menu-iphone5.ccbi"; the reader looks for "main-menu-iphone5.json" along the search
// paths (which hold the built scenes folder). Each file is parsed once and kept; the nodes are built fresh at every
// reading, through the loaders of the reader's library, and added to their parents through the virtual addChild.
//
// A broken file (not JSON, an unknown class or property, a mistyped value) logs one line naming the file and the
// node, and the reading answers null having bound nothing. A missing file is reported as a missing scene file.

#include <string>
#include <string_view>

#include "engine/scenefile/AnimationManager.h"
#include "engine/scenefile/NodeLoaderLibrary.h"

namespace eng {

class SceneReader : public Object {
public:
    /// A reader on `library`; on a library with the default loaders when null.
    static Ref<SceneReader> create(Ref<NodeLoaderLibrary> library = nullptr);

    /// The file's root node, or null. Members and selectors bind to `owner` (when nothing nearer takes them) and then
    /// to the root; node-loaded notices follow the binding; the timeline marked to play on load is started.
    Ref<Node> readNodeGraphFromFile(std::string_view name, Object* owner = nullptr);

    /// The animation manager of the last reading (also the root's user object); null before one succeeded.
    AnimationManager* getAnimationManager() const { return m_manager.get(); }
    /// The last reading's error line; empty when it succeeded.
    const std::string& getError() const { return m_error; }
    NodeLoaderLibrary* getLoaderLibrary() const { return m_library.get(); }

    /// The source file's name for a requested one: ".ccbi" becomes ".json", and a name without one gains ".json".
    static std::string sourceName(std::string_view name);

private:
    Ref<NodeLoaderLibrary> m_library;
    Ref<AnimationManager> m_manager;
    std::string m_error;
};

}  // namespace eng
