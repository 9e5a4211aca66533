/*
 * Intercepts the tag of its own label kind to set the text; anything else falls through to the
 * base loader.
 */
#include "kit/LocalizedLabelTTFLoader.h"

#include "engine/scenefile/NodeLoaderLibrary.h"
#include "kit/LocalizedTag.h"

bool LocalizedLabelTTFLoader::setProperty(eng::Node* node, const eng::Property& property) {
    auto* label = dynamic_cast<LocalizedLabelTTF*>(node);
    if (!label || !isLocalizedTag(property)) return LabelTTFLoader::setProperty(node, property);
    // An index with no entry leaves the text alone, yet the tag is still reported as handled.
    if (auto text = localizedTagText(property)) label->setString(*text);
    return true;
}

namespace {
const eng::DefaultLoader<LocalizedLabelTTFLoader> kLocalizedLabelTTF{"LocalizedLabelTTF"};
}  // namespace
