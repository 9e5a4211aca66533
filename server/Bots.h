#pragma once
// The computer players: a handful of accounts, named as such, that one person can play against. They are the
// random opponents, turn up in searches and as social friends, accept invitations, take their turns and now
// and then chat, poke, give a gift or ask for a coin.

#include "server/BotPlayer.h"
#include "server/Context.h"

namespace gameserver {

/// Creates the computer players' accounts that are missing.
void seedBots(Context& ctx);

/// Plays the turns that wait for a computer player and have waited at least `delaySeconds`, a few at a time, the
/// longest waiting first. Returns the number of turns played.
int actBots(Context& ctx, const BotPlayer& player, double delaySeconds);

/// Now and then a computer player invites a player seen in the last minutes who has no invitation from one
/// waiting, so that the invitation screens can be reached too. Returns the number of invitations sent.
int inviteHumans(Context& ctx, const BotPlayer& player);

}  // namespace gameserver
