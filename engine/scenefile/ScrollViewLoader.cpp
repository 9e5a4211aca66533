/*
 * Sets the properties that belong to a scroll view and passes other keys, or a node of another
 * class, up to LayerLoader, whose answer then tells whether the key is known.
 */
#include "engine/scenefile/ScrollViewLoader.h"

#include "engine/scenefile/NodeLoaderLibrary.h"

namespace eng {

bool ScrollViewLoader::setProperty(Node* node, const Property& p) {
    auto* view = dynamic_cast<ScrollView*>(node);
    if (!view) return LayerLoader::setProperty(node, p);
    const std::string_view name = p.name();
    if (name == "viewSize") {
        if (auto v = p.size()) view->setViewSize(*v);
    } else if (name == "direction") {
        constexpr ScrollDirection kinds[] = {ScrollDirection::None, ScrollDirection::Horizontal,
                                             ScrollDirection::Vertical, ScrollDirection::Both};
        // The index from choice() picks from kinds, so both lists must keep the same order:
        // "vertical" is 2 and gives ScrollDirection::Vertical.
        if (auto v = p.choice({"none", "horizontal", "vertical", "both"})) view->setDirection(kinds[*v]);
    } else if (name == "bounces") {
        if (auto v = p.flag()) view->setBounceable(*v);
    } else if (name == "clipsToBounds") {
        if (auto v = p.flag()) view->setClippingToBounds(*v);
    } else {
        return LayerLoader::setProperty(node, p);
    }
    return true;
}

namespace {
const DefaultLoader<ScrollViewLoader> kScrollView{"ScrollView"};
}  // namespace

}  // namespace eng
