/*
 * Catches the tag property of its own button kind and turns it into titles; the rest goes to the
 * base loader.
 */
#include "kit/LocalizedControlButtonLoader.h"

#include "engine/scenefile/NodeLoaderLibrary.h"
#include "kit/LocalizedTag.h"

bool LocalizedControlButtonLoader::setProperty(eng::Node* node, const eng::Property& property) {
    auto* button = dynamic_cast<LocalizedControlButton*>(node);
    if (!button || !isLocalizedTag(property)) return ControlButtonLoader::setProperty(node, property);
    if (auto title = localizedTagText(property)) {
        for (auto state : {eng::ControlState::Normal, eng::ControlState::Highlighted, eng::ControlState::Selected,
                           eng::ControlState::Disabled})
            button->setTitleForState(*title, state);
    }
    // The tag counts as handled even when the table has no entry for it: the titles stay as they
    // were and the base loader never sees the tag.
    return true;
}

namespace {
const eng::DefaultLoader<LocalizedControlButtonLoader> kLocalizedControlButton{"LocalizedControlButton"};
}  // namespace
