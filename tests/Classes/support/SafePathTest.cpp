/*
 * Checks which ids are accepted as a single path component and how text is percent-encoded into
 * one URL segment.
 */
#include "support/SafePath.h"

#include <gtest/gtest.h>

TEST(SafePathTest, RefusesIdsThatCouldLeaveTheirFolder) {
    // Only exactly "." and ".." are refused for their dots, so "..." passes. The explicit length
    // keeps the NUL byte inside the string.
    const std::pair<std::string, bool> cases[] = {
        {"store-12", true},   {"a.b", true},  {"...", true},   {"", false},     {".", false},
        {"..", false},        {"a/b", false}, {"a\\b", false}, {"/etc", false}, {std::string("a\0b", 3), false},
        {"Zo\xc3\xab", true},
    };
    for (const auto& [id, safe] : cases)
        EXPECT_EQ(SafePath::isSafeId(id), safe) << id;
}

TEST(SafePathTest, EncodesEverythingButUnreservedCharacters) {
    // Dots normally stay, as in "..%2Fx", but a segment made up of just "." or ".." is encoded.
    const std::pair<std::string, std::string> cases[] = {
        {"Key_1-2.3~", "Key_1-2.3~"},
        {"a b/c?d#e&f=g%", "a%20b%2Fc%3Fd%23e%26f%3Dg%25"},
        {"Zo\xc3\xab", "Zo%C3%AB"},
        {std::string("a\0\r\n", 4), "a%00%0D%0A"},
        {".", "%2E"},
        {"..", "%2E%2E"},
        {"../x", "..%2Fx"},
        {"", ""},
    };
    for (const auto& [segment, encoded] : cases)
        EXPECT_EQ(SafePath::encodeSegment(segment), encoded) << segment;
}
