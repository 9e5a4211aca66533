#pragma once
// "LabelBMFont": "text" and "font" (the bitmap-font file's name, drawn with the face the font table gives it);
// "color" and "opacity" as every tintable node.

#include "engine/render/LabelBMFont.h"
#include "engine/scenefile/NodeLoader.h"

namespace eng {

class LabelBMFontLoader : public ClassLoader<LabelBMFont> {
public:
    bool setProperty(Node* node, const Property& property) override;
};

}  // namespace eng
