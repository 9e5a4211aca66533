#pragma once
// "LocalizedControlButton": the properties of "ControlButton", except that the tag is not a tag: an index into the
// numbered string table whose entry, when the index lies in the table, becomes the title of every state (normal,
// highlighted, selected, disabled). The node keeps no tag.

#include "engine/scenefile/ControlButtonLoader.h"
#include "kit/LocalizedControlButton.h"

class LocalizedControlButtonLoader : public eng::ClassLoader<LocalizedControlButton, eng::ControlButtonLoader> {
public:
    bool setProperty(eng::Node* node, const eng::Property& property) override;
};
