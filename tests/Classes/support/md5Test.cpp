/*
 * Compares md5 with known digests, written as 32 lowercase hex digits.
 */
#include "support/md5.h"

#include <gtest/gtest.h>

TEST(Md5Test, MatchesTheReferenceDigests) {
    // The 80-digit text is longer than one 64-byte MD5 block, and the last case gives its length
    // so that the NUL byte is hashed too.
    const std::pair<std::string, const char*> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        {std::string("Zo\xc3\xab\0x", 6), "dc554049d8c14bcaf99b1f5053a6b2a5"},  // raw UTF-8 and a NUL byte
    };
    for (const auto& [text, digest] : cases)
        EXPECT_EQ(md5(text), digest) << text;
}
