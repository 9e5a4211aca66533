#pragma once
// "LocalizedLabelTTF": the properties of "LabelTTF", except that the tag is not a tag: an index into the numbered
// string table whose entry, when the index lies in the table, becomes the label's text. The node keeps no tag.

#include "engine/scenefile/LabelTTFLoader.h"
#include "kit/LocalizedLabelTTF.h"

class LocalizedLabelTTFLoader : public eng::ClassLoader<LocalizedLabelTTF, eng::LabelTTFLoader> {
public:
    bool setProperty(eng::Node* node, const eng::Property& property) override;
};
