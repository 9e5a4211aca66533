#pragma once
// Class name -> loader. A reader looks every node's "class" up here. The default loaders (the engine's classes, and
// the game's own kinds that it adds at start-up) are copied into every library made with createWithDefaults();
// a screen then registers its own loader under its class name.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scenefile/NodeLoader.h"

namespace eng {

class NodeLoaderLibrary : public Object {
public:
    /// An empty library.
    static Ref<NodeLoaderLibrary> create();
    /// A library holding every default loader.
    static Ref<NodeLoaderLibrary> createWithDefaults();

    /// Adds or replaces the loader of a class name.
    void registerLoader(std::string_view className, Ref<NodeLoader> loader);
    void unregisterLoader(std::string_view className);
    /// Null when no loader has that name.
    NodeLoader* getLoader(std::string_view className) const;
    std::vector<std::string> classNames() const;

    using Factory = std::function<Ref<NodeLoader>()>;
    /// Adds or replaces a default loader; libraries made afterwards hold it.
    static void addDefault(std::string className, Factory factory);

private:
    std::vector<std::pair<std::string, Ref<NodeLoader>>> m_loaders;
};

/// Registers a default loader from the file that defines it, at load time:
/// `const DefaultLoader<SpriteLoader> kSprite{"Sprite"};` at namespace scope.
template <class L>
struct DefaultLoader {
    explicit DefaultLoader(std::string className) {
        NodeLoaderLibrary::addDefault(std::move(className), [] { return Ref<NodeLoader>(make<L>()); });
    }
};

}  // namespace eng
