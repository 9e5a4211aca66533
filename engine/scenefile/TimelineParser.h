#pragma once
// Reads the timelines of a scene file into its animation manager: the file's list of timelines, and each node's
// keyframes. Errors go to the reading's SceneBuild.

#include <json/value.h>

#include "engine/scenefile/AnimationManager.h"
#include "engine/scenefile/SceneBuild.h"

namespace eng {

/// The top-level "timelines" list: names, lengths, the one played on load, callback keyframes (resolved later).
void readTimelines(const Json::Value& list, SceneBuild& build, AnimationManager& manager);
/// A node's "animations": timeline name -> property -> keyframes. The node's current values become its base values.
void readNodeAnimations(const Json::Value& animations, Node* node, Node* parent, SceneBuild& build,
                        AnimationManager& manager);
/// Resolves the callback keyframes' selectors through the file's owners, once the root exists.
void resolveTimelineCallbacks(SceneBuild& build, AnimationManager& manager);

}  // namespace eng
