#include "engine/scenefile/LabelTTFLoader.h"

#include "engine/scenefile/NodeLoaderLibrary.h"

namespace eng {

namespace {
constexpr float kStrokeWidth = 2;  // design points
}  // namespace

bool LabelTTFLoader::setProperty(Node* node, const Property& p) {
    auto* label = dynamic_cast<LabelTTF*>(node);
    if (!label) return NodeLoader::setProperty(node, p);
    const std::string_view name = p.name();
    if (name == "text") {
        if (auto v = p.text()) label->setString(*v);
    } else if (name == "font") {
        if (auto v = p.text()) label->setFontName(*v);
    } else if (name == "fontSize") {
        if (auto v = p.number(); v && *v > 0)
            label->setFontSize(*v);
        else if (v)
            p.wrongType("a size above 0");
    } else if (name == "dimensions") {
        if (auto v = p.size()) label->setDimensions(*v);
    } else if (name == "hAlign") {
        constexpr TextAlignment kinds[] = {TextAlignment::Left, TextAlignment::Center, TextAlignment::Right};
        if (auto v = p.choice({"left", "center", "right"})) label->setHorizontalAlignment(kinds[*v]);
    } else if (name == "stroke") {
        // An outline in that colour, as thick as the game's outlined words.
        if (auto v = p.color()) label->enableStroke(*v, kStrokeWidth);
    } else if (name == "vAlign") {
        constexpr VerticalTextAlignment kinds[] = {VerticalTextAlignment::Top, VerticalTextAlignment::Center,
                                                   VerticalTextAlignment::Bottom};
        if (auto v = p.choice({"top", "center", "bottom"})) label->setVerticalAlignment(kinds[*v]);
    } else {
        return NodeLoader::setProperty(node, p);
    }
    return true;
}

namespace {
const DefaultLoader<LabelTTFLoader> kLabelTTF{"LabelTTF"};
}  // namespace

}  // namespace eng
