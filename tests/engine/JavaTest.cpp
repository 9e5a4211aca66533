/*
 * Checks the two conversions that text and calls need on their way to and from Java: UTF-8 against
 * UTF-16, and method signatures against lists of value kinds. Malformed text turns into
 * replacement characters and a malformed signature is marked unusable. The last checks match
 * actual argument lists against a parsed signature.
 */
#include <gtest/gtest.h>

#include "engine/java/JavaValue.h"
#include "engine/java/Utf16.h"

using namespace eng::java;

TEST(JavaTextTest, TextsBeyondTheFirstPlaneCrossAsSurrogatePairs) {
    const std::string text = "a\xc3\xa9\xd8\xad\xe2\x9c\x93\xf0\x9f\xa6\x8a";  // a é ح ✓ 🦊
    const std::u16string units = utf8ToUtf16(text);
    // The fox is U+1F98A. Less 0x10000 that is 0xF98A; its top ten bits 0x3E give 0xD83E and its
    // low ten bits 0x18A give 0xDD8A.
    EXPECT_EQ(units, (std::u16string{u'a', 0x00E9, 0x062D, 0x2713, 0xD83E, 0xDD8A}));
    EXPECT_EQ(utf16ToUtf8(units), text);
}

TEST(JavaTextTest, MalformedTextBecomesReplacementCharacters) {
    struct Case {
        std::string utf8;
        std::u16string utf16;
    };
    // Each bad byte here gives one replacement of its own, so a sequence cut off after two bytes
    // gives two. A zero byte is ordinary text, and both strings need an explicit length to hold
    // it.
    for (const Case& c : {Case{"\xff", u"\xFFFD"}, Case{"\xc0\xaf", u"\xFFFD\xFFFD"} /* overlong */,
                          Case{"\xed\xa0\x80", u"\xFFFD\xFFFD\xFFFD"} /* a surrogate */,
                          Case{"\xf0\x9f", u"\xFFFD\xFFFD"}, Case{std::string("a\0b", 3), std::u16string(u"a\0b", 3)}})
        EXPECT_EQ(utf8ToUtf16(c.utf8), c.utf16) << c.utf8;
    EXPECT_EQ(utf16ToUtf8(std::u16string{0xD83E}), "\xef\xbf\xbd") << "a lone high surrogate";
    // Only the lone surrogate is replaced; the x after it survives.
    EXPECT_EQ(utf16ToUtf8(std::u16string{0xDD8A, u'x'}), "\xef\xbf\xbdx") << "a lone low surrogate";
}

TEST(JavaSignatureTest, SignaturesReadAsKinds) {
    struct Case {
        const char* text;
        bool usable;
        std::vector<Kind> params;
        Kind result;
    };
    // A text array is fine as a parameter but not as a result. The long and the int array are well
    // formed yet unsupported, while a class name without its semicolon, or a signature without
    // brackets or result, can't be read through.
    const Case cases[] = {
        {"()V", true, {}, Kind::Void},
        {"(Ljava/lang/String;Z)Z", true, {Kind::Text, Kind::Boolean}, Kind::Boolean},
        {"(Ljava/lang/String;Ljava/lang/String;FLjava/lang/String;Ljava/lang/String;)V",
         true,
         {Kind::Text, Kind::Text, Kind::Float, Kind::Text, Kind::Text},
         Kind::Void},
        {"([Ljava/lang/String;[Ljava/lang/String;[Ljava/lang/String;Z)V",
         true,
         {Kind::TextArray, Kind::TextArray, Kind::TextArray, Kind::Boolean},
         Kind::Void},
        {"(Ljava/lang/String;Ljava/lang/String;Ljava/util/Map;I)V",
         true,
         {Kind::Text, Kind::Text, Kind::TextMap, Kind::Int},
         Kind::Void},
        {"()Ljava/lang/String;", true, {}, Kind::Text},
        {"(J)V", false, {Kind::Unsupported}, Kind::Void},
        {"([I)V", false, {Kind::Unsupported}, Kind::Void},
        {"(Ljava/lang/String)V", false, {Kind::Unsupported}, Kind::Unsupported},
        {"()[Ljava/lang/String;", false, {}, Kind::TextArray},
        {"V", false, {}, Kind::Unsupported},
        {"()", false, {}, Kind::Unsupported},
    };
    for (const Case& c : cases) {
        const Signature s = Signature::parse(c.text);
        EXPECT_EQ(s.usable, c.usable) << c.text;
        // The kinds are compared for usable signatures alone, so those listed in the other rows
        // are not checked.
        if (c.usable) {
            EXPECT_EQ(s.params, c.params) << c.text;
            EXPECT_EQ(s.result, c.result) << c.text;
        }
    }
    const Signature s = Signature::parse("(Ljava/lang/String;I)Z");
    EXPECT_TRUE(s.accepts({std::string("a"), 1}));
    EXPECT_TRUE(s.accepts({Value{}, 1})) << "a null text";
    // The count, the order and the kind must all fit: a missing argument, swapped ones, or a float
    // where an int belongs are refused, not converted.
    EXPECT_FALSE(s.accepts({std::string("a")}));
    EXPECT_FALSE(s.accepts({1, std::string("a")}));
    EXPECT_FALSE(s.accepts({std::string("a"), 1.5f}));
}
