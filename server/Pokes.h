#pragma once

#include <string>

#include "server/Games.h"

namespace gameserver {

/// Puts a poke first in the sender's "stashed" list, its extra info kept as sent.
void stashPoke(Context& ctx, Game& game, const std::string& senderId, const std::string& itemId,
               const std::string& extraInfo);

}  // namespace gameserver
