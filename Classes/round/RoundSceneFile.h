#pragma once
// Reads one of the round's overlays from its scene file with the overlay's own loader. The file's timelines stay
// with the overlay as its user object, and the given listener hears when one of them ends.

#include <string>

#include "engine/scenefile/AnimationManager.h"
#include "engine/scenefile/NodeLoader.h"
#include "engine/scenefile/NodeLoaderLibrary.h"
#include "engine/scenefile/SceneReader.h"
#include "support/Utility.h"

namespace RoundSceneFile {

/// None when the file is missing or is not an overlay of class T.
template <class T>
eng::Ref<T> read(const char* baseName, const char* className, eng::AnimationManagerDelegate* listener) {
    auto library = eng::NodeLoaderLibrary::createWithDefaults();
    library->registerLoader(className, eng::make<typename T::Loader>());
    auto reader = eng::SceneReader::create(library);
    eng::Ref<T> node = eng::cast<T>(reader->readNodeGraphFromFile(Utility::getCCBFileName(baseName)));
    if (!node) return nullptr;
    if (eng::AnimationManager* timelines = reader->getAnimationManager(); timelines && listener)
        timelines->setDelegate(listener);
    return node;
}

inline eng::AnimationManager* timelines(const eng::Node* node) {
    return node ? dynamic_cast<eng::AnimationManager*>(node->getUserObject()) : nullptr;
}

}  // namespace RoundSceneFile
