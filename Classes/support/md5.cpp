/*
 * Hashes a text in one OpenSSL call and spells the digest in hexadecimal; if that call fails, the
 * result is an empty string.
 */
#include "support/md5.h"

#include <openssl/evp.h>

std::string md5(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (!EVP_Digest(text.data(), text.size(), digest, &size, EVP_md5(), nullptr)) return {};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (unsigned int i = 0; i < size; ++i) {
        // The high half goes first and zeros are kept, so byte 0x0a gives "0a".
        out.push_back(kHex[digest[i] >> 4]);
        out.push_back(kHex[digest[i] & 0x0f]);
    }
    return out;
}
