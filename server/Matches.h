#pragma once

#include <string>

#include "server/Games.h"

namespace gameserver {

/// Stores a chat line (kind 0) or a nudge (kind 1); a saved chat line also waits for the opponent's next sync.
void postMessage(Context& ctx, const Game& game, const std::string& senderId, int kind, const std::string& text,
                 bool save);

}  // namespace gameserver
