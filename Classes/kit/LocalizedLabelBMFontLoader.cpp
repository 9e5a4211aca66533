/*
 * Turns the tag of its own label kind into text and leaves other properties and nodes to the base
 * loader.
 */
#include "kit/LocalizedLabelBMFontLoader.h"

#include "engine/scenefile/NodeLoaderLibrary.h"
#include "kit/LocalizedTag.h"

bool LocalizedLabelBMFontLoader::setProperty(eng::Node* node, const eng::Property& property) {
    auto* label = dynamic_cast<LocalizedLabelBMFont*>(node);
    if (!label || !isLocalizedTag(property)) return LabelBMFontLoader::setProperty(node, property);
    // Without a table entry the label keeps its text, and the tag is still used up.
    if (auto text = localizedTagText(property)) label->setString(*text);
    return true;
}

namespace {
const eng::DefaultLoader<LocalizedLabelBMFontLoader> kLocalizedLabelBMFont{"LocalizedLabelBMFont"};
}  // namespace
