/*
 * Packs a poke's round and optional message into JSON text and reads the message back. The message
 * travels as base64; a text without one, or one that doesn't decode, reads as empty.
 */
#include "social/PokeExtraInfo.h"

#include <openssl/evp.h>

#include <vector>

#include "net/GameParser.h"

namespace poke_info {

// Two turns make a round: turns 1 and 2 give 1, turns 3 and 4 give 2.
int pokeRound(int turnCount) { return (turnCount - 1) / 2 + 1; }

std::string extraInfoText(int turnCount, std::string_view message) {
    auto info = eng::Dictionary::create();
    info->setText(std::to_string(pokeRound(turnCount)), "pokeRound");
    if (!message.empty()) info->setText(base64Encode(message), "pokeMsg");
    return GameParser::convertToJson(info);
}

std::string messageOf(std::string_view extraInfo) {
    const auto info = GameParser::getDictFromJSON(extraInfo);
    return info && info->stringForKey("pokeMsg") ? base64Decode(info->text("pokeMsg")) : std::string();
}

std::string base64Encode(std::string_view bytes) {
    // Four characters for each started group of three bytes, plus the terminating zero the encoder
    // writes: 5 bytes need 8 + 1.
    std::vector<unsigned char> out(4 * ((bytes.size() + 2) / 3) + 1);
    const int n = EVP_EncodeBlock(out.data(), reinterpret_cast<const unsigned char*>(bytes.data()),
                                  static_cast<int>(bytes.size()));
    return n > 0 ? std::string(reinterpret_cast<const char*>(out.data()), static_cast<size_t>(n)) : std::string();
}

std::string base64Decode(std::string_view text) {
    if (text.empty() || text.size() % 4 != 0) return {};
    std::vector<unsigned char> out(3 * (text.size() / 4) + 1);
    const int n =
        EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (n < 0) return {};
    // Four characters ending in one '=' decode to 3 bytes, of which the loop leaves 2.
    size_t size = static_cast<size_t>(n);
    // The decoder counts the padding as bytes.
    for (size_t i = text.size(); i > 0 && text[i - 1] == '=' && size > 0; --i)
        --size;
    return std::string(reinterpret_cast<const char*>(out.data()), size);
}

}  // namespace poke_info
