#pragma once
// The "extraInfo" text that travels with a sent poke: the round it was sent in and the player's message in Base64.

#include <string>
#include <string_view>

namespace poke_info {

/// The round of a turn count: (turns - 1) / 2 + 1, truncating toward zero, so 0 to 2 give 1.
int pokeRound(int turnCount);
/// Compact JSON ending in a line feed: {"pokeMsg": Base64 of the message, "pokeRound": "N"}; no "pokeMsg" when the
/// message is empty.
std::string extraInfoText(int turnCount, std::string_view message);
/// The message of an extra-info text; empty when there is none or it is not Base64.
std::string messageOf(std::string_view extraInfo);

std::string base64Encode(std::string_view bytes);
/// Empty for text that is not padded standard Base64.
std::string base64Decode(std::string_view text);

}  // namespace poke_info
