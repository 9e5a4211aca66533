#include "engine/scenefile/NodeLoader.h"

#include "engine/scenefile/NodeLoaderLibrary.h"

namespace eng {

bool NodeLoader::setProperty(Node* node, const Property& p) {
    const std::string_view name = p.name();
    if (name == "name") {
        if (auto v = p.text()) node->setName(*v);
    } else if (name == "tag") {
        if (auto v = p.integer()) node->setTag(*v);
    } else if (name == "position") {
        if (auto v = p.position()) node->setPosition(*v);
    } else if (name == "anchor") {
        if (auto v = p.point()) node->setAnchorPoint(*v);
    } else if (name == "ignoreAnchor") {
        if (auto v = p.flag()) node->ignoreAnchorPointForPosition(*v);
    } else if (name == "size") {
        if (auto v = p.size()) node->setContentSize(*v);
    } else if (name == "scale") {
        if (auto v = p.scale()) {
            node->setScaleX(v->x);
            node->setScaleY(v->y);
        }
    } else if (name == "rotation") {
        if (auto v = p.number()) node->setRotation(*v);
    } else if (name == "visible") {
        if (auto v = p.flag()) node->setVisible(*v);
    } else if (name == "z") {
        if (auto v = p.integer()) node->setZOrder(*v);
    } else if (auto* tint = dynamic_cast<Tintable*>(node); tint && name == "color") {
        if (auto v = p.color()) tint->setColor(*v);
    } else if (tint && name == "opacity") {
        if (auto v = p.opacity()) tint->setOpacity(*v);
    } else {
        return false;
    }
    return true;
}

namespace {
const DefaultLoader<NodeLoader> kNode{"Node"};
}  // namespace

}  // namespace eng
