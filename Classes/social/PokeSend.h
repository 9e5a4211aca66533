#pragma once
// Sending a poke to the opponent of a match, as the poke shop and the score screen both do: "/gamebuynstash" paid in
// coins or by watched videos, with its analytics, and the reading of the reply that keeps the coins, the free-poke
// reservation and the match's stash in step. What the player sees afterwards is the caller's.

#include <string>
#include <string_view>

#include "engine/core/Values.h"
#include "net/Server.h"

class Game;
class VItem;

namespace eng {
class HttpResponse;
}

namespace poke_send {

/// Sends the item with the message to the opponent. It goes as a free poke when `asFree` is set or the watched
/// videos pay for it; `feature` names the sending screen in the currency-spent event.
void send(VItem& item, Game& game, const std::string& message, std::string_view feature, bool asFree,
          Server::Reply reply);

enum class Outcome {
    NoReply,         // no HTTP success: nothing changed; a free poke's videos stay spent
    Failed,          // unreadable, empty or refused: a free poke's videos are given back
    CoinsOutOfStep,  // error 301: the server's balance and coin clock were taken
    FreeRefused,     // error 800: the free poke's videos are spent for good
    Sent,            // coins taken, the match's stash replaced
};

struct Result {
    Outcome outcome = Outcome::NoReply;
    eng::Ref<eng::String> pokeId;  // the sent record's item; none when the stash holds no record of the player's
    std::string message;           // the sent record's message; empty without one
};

/// Reads the reply and keeps the books; `game` may be null.
Result read(const eng::HttpResponse* response, Game* game);

}  // namespace poke_send
