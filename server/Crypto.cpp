/*
 * Hashes and signs text with OpenSSL and gives the results as lower-case hexadecimal, apart from
 * base64. A request is checked by rebuilding its signed text, hashing that with MD5 and comparing
 * the digest with "auth". A failure inside OpenSSL shows as an empty string, not an exception, so
 * callers have to look for it.
 */
#include "server/Crypto.h"

#include <openssl/evp.h>
#include <openssl/kdf.h>
#include <openssl/rand.h>

#include <array>
#include <vector>

namespace gameserver::crypto {

namespace {
// Writes the high four bits first, two digits a byte: 0xAF becomes "af".
std::string hex(const unsigned char* data, std::size_t size) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        out.push_back(digits[data[i] >> 4]);
        out.push_back(digits[data[i] & 15]);
    }
    return out;
}

std::string digest(const EVP_MD* md, const std::string& text) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> out{};
    unsigned int size = 0;
    if (EVP_Digest(text.data(), text.size(), out.data(), &size, md, nullptr) != 1) return {};
    return hex(out.data(), size);
}

// Adds the value part of one member to the signed text. Both ends must build the same bytes, so a
// change to any case here makes existing signatures fail.
void appendValue(std::string& out, const Json::Value& value) {
    switch (value.type()) {
        case Json::intValue:
            out += std::to_string(value.asInt64());
            break;
        case Json::stringValue:
            out += value.asString();
            break;
        case Json::arrayValue:
            for (const Json::Value& element : value) {
                // Elements of other types, such as reals or nested arrays, add nothing; elements
                // are joined without a separator.
                if (element.type() == Json::intValue)
                    out += std::to_string(element.asInt64());
                else if (element.isString())
                    out += element.asString();
                else if (element.isBool())
                    out += element.asBool() ? "true" : "false";
            }
            break;
        default:
            break;  // booleans, reals, unsigned numbers, null and objects add only the name
    }
}
}  // namespace

std::string md5Hex(const std::string& text) { return digest(EVP_md5(), text); }
std::string sha512Hex(const std::string& text) { return digest(EVP_sha512(), text); }

// The text is twice as long as the byte count: 16 bytes give 32 digits. Zero or a negative count
// is treated as one byte.
std::string randomHex(int bytes) {
    std::vector<unsigned char> buffer(static_cast<std::size_t>(bytes > 0 ? bytes : 1));
    if (RAND_bytes(buffer.data(), static_cast<int>(buffer.size())) != 1) return {};
    return hex(buffer.data(), buffer.size());
}

std::string base64(const std::string& bytes) {
    // Four characters for each started group of three bytes, plus one for the NUL that
    // EVP_EncodeBlock writes: 4 bytes need 4 * 2 + 1 = 9. The resize below drops the NUL and
    // leaves 8.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return out;
}

// With the constant "K", {"b": [1, "x", true], "a": 5} gives "a5b1xtrueK". The sorted order comes
// from getMemberNames, so the order in which the client sent the members does not matter.
std::string signedText(const Json::Value& request, const std::string& signingConstant) {
    std::string out;
    if (request.isObject()) {
        for (const std::string& name : request.getMemberNames()) {
            if (name == "auth") continue;
            out += name;
            appendValue(out, request[name]);
        }
    }
    return out + signingConstant;
}

bool sameText(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    unsigned char diff = 0;
    // Gathers the differences of all bytes and decides after the loop; an early exit would reveal
    // by its timing how much matched.
    for (std::size_t i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

bool signatureValid(const Json::Value& request, const std::string& signingConstant) {
    // Turns away a missing or non-text "auth" before asString is called on it.
    if (!request.isObject() || !request["auth"].isString()) return false;
    return sameText(md5Hex(signedText(request, signingConstant)), request["auth"].asString());
}

// The caller joins the parts; the salt follows them directly, without another "_".
std::string rewardToken(const std::string& joinedParts, const std::string& tokenSalt) {
    return sha512Hex(joinedParts + tokenSalt);
}

// The salt goes in as the characters of its hexadecimal text, not decoded to bytes. Decoding it,
// or changing a cost number, would give another hash for the same password, and hashes made before
// would no longer match.
std::string passwordHash(const std::string& password, const std::string& saltHex) {
    // N = 2^14, r = 8, p = 1: about 16 MiB and a few tens of milliseconds per log-in.
    std::array<unsigned char, 32> out{};
    // The 64 MiB argument is a ceiling on memory: the work needs about 128 * 16384 * 8 bytes = 16
    // MiB, and a higher N or r must still fit or hashing fails.
    if (EVP_PBE_scrypt(password.data(), password.size(), reinterpret_cast<const unsigned char*>(saltHex.data()),
                       saltHex.size(), 1u << 14, 8, 1, 64u * 1024 * 1024, out.data(), out.size()) != 1)
        return {};
    return hex(out.data(), out.size());
}

}  // namespace gameserver::crypto
