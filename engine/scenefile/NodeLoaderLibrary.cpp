#include "engine/scenefile/NodeLoaderLibrary.h"

#include <algorithm>

namespace eng {

namespace {
// A function-local table, so that registrations from other files' initialisers find it whatever their order.
std::vector<std::pair<std::string, NodeLoaderLibrary::Factory>>& defaults() {
    static std::vector<std::pair<std::string, NodeLoaderLibrary::Factory>> table;
    return table;
}
}  // namespace

Ref<NodeLoaderLibrary> NodeLoaderLibrary::create() { return make<NodeLoaderLibrary>(); }

Ref<NodeLoaderLibrary> NodeLoaderLibrary::createWithDefaults() {
    Ref<NodeLoaderLibrary> library = create();
    for (const auto& [name, factory] : defaults())
        library->registerLoader(name, factory());
    return library;
}

void NodeLoaderLibrary::registerLoader(std::string_view className, Ref<NodeLoader> loader) {
    if (!loader) return unregisterLoader(className);
    for (auto& [name, existing] : m_loaders) {
        if (name == className) {
            existing = std::move(loader);
            return;
        }
    }
    m_loaders.emplace_back(std::string(className), std::move(loader));
}

void NodeLoaderLibrary::unregisterLoader(std::string_view className) {
    std::erase_if(m_loaders, [&](const auto& entry) { return entry.first == className; });
}

NodeLoader* NodeLoaderLibrary::getLoader(std::string_view className) const {
    for (const auto& [name, loader] : m_loaders)
        if (name == className) return loader.get();
    return nullptr;
}

std::vector<std::string> NodeLoaderLibrary::classNames() const {
    std::vector<std::string> names;
    for (const auto& entry : m_loaders)
        names.push_back(entry.first);
    return names;
}

void NodeLoaderLibrary::addDefault(std::string className, Factory factory) {
    auto& table = defaults();
    for (auto& entry : table) {
        if (entry.first == className) {
            entry.second = std::move(factory);
            return;
        }
    }
    table.emplace_back(std::move(className), std::move(factory));
}

}  // namespace eng
