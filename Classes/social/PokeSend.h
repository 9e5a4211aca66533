#pragma once
// Sending a poke to the opponent of a match, as the poke shop and the score screen both do: "/gamebuynstash" paid in
// coins or by watched videos, with its analytics, and the reading of the reply that keeps the coins, the free-poke
// reservation and the match's stash in step. What the player sees afterwards is the caller's.

#include <string>
#include <string_view>

#include "engine/core/Values.h"
#include "net/Server.h"

class BinaryOptionPopup;
class FacebookDelegate;
class Game;
class VItem;

namespace eng {
class HttpResponse;
class Object;
}  // namespace eng

namespace poke_send {

/// Sends the item with the message to the opponent. It goes as a free poke when `asFree` is set or the watched
/// videos pay for it; `feature` names the sending screen in the currency-spent event.
void send(VItem& item, Game& game, const std::string& message, std::string_view feature, bool asFree,
          Server::Reply reply);

enum class Outcome {
    NoReply,         // no HTTP success: nothing changed; a free poke's videos are given back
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

/// Whether the player can send the item now: the watched videos pay for it, or the coins do.
bool mayPay(const VItem& item);

/// Reads the reply and keeps the books; `game` may be null.
Result read(const eng::HttpResponse* response, Game* game);

/// After a poke went: whether the player shares sent pokes, is signed in to the social network, and the match has
/// both players' social ids.
bool mayShare(const Game* game);
/// The texts of the question that offers to share a sent poke ("yes" is the popup's cancellation button), holding the
/// sent record's {"pokeId", "msg"}.
void setShareQuestion(BinaryOptionPopup& question, eng::Object* sent);
/// The question's "yes": publishes the sent poke's video on the opponent's wall, the answer going to `listener`.
/// False when nothing was published (no record, an unknown item, or sharing is off).
bool publishSentPoke(const Game* game, const eng::Object* sent, FacebookDelegate* listener);

}  // namespace poke_send
