#pragma once
// Plays a poke's video in the app's Java player, with the poke's title, the showing screen's view data and the
// poke's handle; the player's send and close buttons come back as "sendPokeNotif" (with the poke) and
// "crossPokeNotif".

#include <string>

#include "engine/core/Values.h"

class PokeVideoPlayer {
public:
    static constexpr const char* kJavaClass = "com/ombrelune/zentrivox/VideoHandler";

    /// `item` is the store item of the poke; Java receives a handle to it, never its address.
    static void playPokeFromPath(const std::string& path, const std::string& title, eng::Object* item,
                                 const eng::Dictionary* viewData);
};
