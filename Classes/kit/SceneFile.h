#pragma once
// Reading a screen from its scene file: the default loaders plus the screen's own, and the file's timelines.

#include <initializer_list>
#include <string_view>
#include <utility>

#include "engine/core/Object.h"
#include "engine/scene/Node.h"
#include "engine/scenefile/AnimationManager.h"
#include "engine/scenefile/NodeLoader.h"

namespace kit_scene {

/// A class name of a scene file and the loader that builds its nodes.
using NamedLoader = std::pair<const char*, eng::Ref<eng::NodeLoader>>;

/// Reads a scene file through the default loaders and these, the named members going to `owner` when given.
/// `timelines`, when given, receives the file's timelines, which stay with the root as its user object; null when
/// nothing was read.
eng::Ref<eng::Node> readFile(std::string_view file, std::initializer_list<NamedLoader> loaders,
                             eng::Object* owner = nullptr, eng::AnimationManager** timelines = nullptr);

/// The file's root when it is a T; null when the file is missing or its root is of another class.
template <class T>
eng::Ref<T> read(std::string_view file, std::initializer_list<NamedLoader> loaders) {
    return eng::cast<T>(readFile(file, loaders));
}

/// The same, the file's timelines telling the root when one of them ends.
template <class T>
eng::Ref<T> readListening(std::string_view file, std::initializer_list<NamedLoader> loaders) {
    eng::AnimationManager* timelines = nullptr;
    eng::Ref<T> root = eng::cast<T>(readFile(file, loaders, nullptr, &timelines));
    if (root && timelines) timelines->setDelegate(root.get());
    return root;
}

}  // namespace kit_scene
