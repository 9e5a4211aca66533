#pragma once
// "ScrollView": "viewSize" (the visible part), "size" (the content, that is the container's size), "direction"
// ("none", "horizontal", "vertical", "both"), "bounces", "clipsToBounds". Its children go into the container.

#include "engine/scenefile/LayerLoader.h"
#include "engine/ui/ScrollView.h"

namespace eng {

class ScrollViewLoader : public ClassLoader<ScrollView, LayerLoader> {
public:
    bool setProperty(Node* node, const Property& property) override;
};

}  // namespace eng
