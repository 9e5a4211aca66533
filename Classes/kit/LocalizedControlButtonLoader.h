#pragma once
// "LocalizedControlButton": the node's common properties, except that the tag is not a tag: an index into the
// numbered string table whose entry, when the index lies in the table, becomes the title of every state (normal,
// highlighted, selected, disabled). The node keeps no tag.

#include "engine/scenefile/NodeLoader.h"
#include "kit/LocalizedControlButton.h"

// pending: derives from the engine's control-button loader once the scene-file reader has one.
class LocalizedControlButtonLoader : public eng::ClassLoader<LocalizedControlButton, eng::NodeLoader> {
public:
    bool setProperty(eng::Node* node, const eng::Property& property) override;
};
