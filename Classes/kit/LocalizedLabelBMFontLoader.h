#pragma once
// "LocalizedLabelBMFont": the properties of "LabelBMFont", except that the tag is not a tag: an index into the
// numbered string table whose entry, when the index lies in the table, becomes the label's text. The node keeps no
// tag.

#include "engine/scenefile/LabelBMFontLoader.h"
#include "kit/LocalizedLabelBMFont.h"

class LocalizedLabelBMFontLoader : public eng::ClassLoader<LocalizedLabelBMFont, eng::LabelBMFontLoader> {
public:
    bool setProperty(eng::Node* node, const eng::Property& property) override;
};
