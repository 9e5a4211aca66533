#include "engine/scenefile/LabelBMFontLoader.h"

#include "engine/scenefile/NodeLoaderLibrary.h"

namespace eng {

bool LabelBMFontLoader::setProperty(Node* node, const Property& p) {
    auto* label = dynamic_cast<LabelBMFont*>(node);
    if (!label) return NodeLoader::setProperty(node, p);
    const std::string_view name = p.name();
    if (name == "text") {
        if (auto v = p.text()) label->setString(*v);
    } else if (name == "font") {
        if (auto v = p.text()) label->setFntFile(*v);
    } else {
        return NodeLoader::setProperty(node, p);
    }
    return true;
}

namespace {
const DefaultLoader<LabelBMFontLoader> kLabelBMFont{"LabelBMFont"};
}  // namespace

}  // namespace eng
