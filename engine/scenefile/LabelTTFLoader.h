#pragma once
// "LabelTTF": "text", "font" (a font name the font table knows), "fontSize" (points), "dimensions" (the box to wrap
// in, [width, height]; 0 leaves a side open), "hAlign" ("left", "center", "right"), "vAlign" ("top", "center",
// "bottom"); "color" and "opacity" as every tintable node.

#include "engine/render/LabelTTF.h"
#include "engine/scenefile/NodeLoader.h"

namespace eng {

class LabelTTFLoader : public ClassLoader<LabelTTF> {
public:
    bool setProperty(Node* node, const Property& property) override;
};

}  // namespace eng
