/*
 * Registers the screen's loaders in a library that starts with the defaults, then reads the file
 * through a reader built on it.
 */
#include "kit/SceneFile.h"

#include <string>

#include "engine/scenefile/NodeLoaderLibrary.h"
#include "engine/scenefile/SceneReader.h"

namespace kit_scene {

eng::Ref<eng::Node> readFile(std::string_view file, std::initializer_list<NamedLoader> loaders, eng::Object* owner,
                             eng::AnimationManager** timelines) {
    auto library = eng::NodeLoaderLibrary::createWithDefaults();
    for (const auto& [name, loader] : loaders)
        library->registerLoader(name, loader);
    auto reader = eng::SceneReader::create(library);
    eng::Ref<eng::Node> node = reader->readNodeGraphFromFile(std::string(file), owner);
    // The out pointer is written on failure too, so a caller does not go on with a stale manager.
    if (timelines) *timelines = node ? reader->getAnimationManager() : nullptr;
    return node;
}

}  // namespace kit_scene
