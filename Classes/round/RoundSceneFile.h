#pragma once
// Reads one of the round's overlays from its scene file with the overlay's own loader. The file's timelines stay
// with the overlay as its user object, and the given listener hears when one of them ends.

#include <string>

#include "engine/render/LabelTTF.h"
#include "engine/scenefile/AnimationManager.h"
#include "engine/scenefile/NodeLoader.h"
#include "kit/SceneFile.h"
#include "support/Utility.h"

namespace round_scene {

/// None when the file is missing or is not an overlay of class T.
template <class T>
eng::Ref<T> read(const char* baseName, const char* className, eng::AnimationManagerDelegate* listener) {
    eng::AnimationManager* timelines = nullptr;
    eng::Ref<T> node = eng::cast<T>(kit_scene::readFile(
        Utility::getCCBFileName(baseName), {{className, eng::make<typename T::Loader>()}}, nullptr, &timelines));
    if (node && timelines && listener) timelines->setDelegate(listener);
    return node;
}

/// A word over one of the overlays' plaques: white, outlined in the bars' navy, and scaled down to fit `maxWidth`
/// points (a language may need more letters than the plaque has room for).
inline void setWord(eng::LabelTTF* label, const std::string& text, float maxWidth) {
    if (!label) return;
    label->enableStroke(eng::Color3B{6, 36, 60}, 3);
    label->setString(text);
    const float width = label->getContentSize().width;
    label->setScale(width > maxWidth ? maxWidth / width : 1.0f);
}

inline eng::AnimationManager* timelines(const eng::Node* node) {
    return node ? dynamic_cast<eng::AnimationManager*>(node->getUserObject()) : nullptr;
}

}  // namespace round_scene
