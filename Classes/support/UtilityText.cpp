/*
 * Handles short texts: logging, numbers as text, cutting, trimming, checks of names and addresses,
 * and lists of friends. Lengths are counted in bytes, but the cuts go through two helpers that
 * recognise UTF-8 continuation bytes, so a character of valid text is not split. The array methods
 * build new arrays and leave the ones passed in as they were.
 */
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "support/Utility.h"

namespace {
constexpr size_t kLogBuffer = 16384;

bool isContinuationByte(unsigned char c) { return (c & 0xC0) == 0x80; }

/// The largest cut at or below `bytes` that does not fall inside a UTF-8 character.
size_t characterBoundary(std::string_view text, size_t bytes) {
    if (bytes >= text.size()) return text.size();
    // The byte just after the cut decides: in "añb" a cut at 2 would fall before the second byte
    // of "ñ", so it moves back to 1 and keeps "a".
    while (bytes > 0 && isContinuationByte(static_cast<unsigned char>(text[bytes])))
        --bytes;
    return bytes;
}

/// The length in bytes of the character that starts at `at`, its continuation bytes included.
size_t characterLength(std::string_view text, size_t at) {
    size_t end = at + 1;
    while (end < text.size() && isContinuationByte(static_cast<unsigned char>(text[end])))
        ++end;
    return end - at;
}

// Compares plain values, so the negative chars of UTF-8 text do no harm; std::isspace would need
// them cast to unsigned char first.
bool isTrimmed(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
}  // namespace

void Utility::GLog(const char* format, ...) {
    char buffer[kLogBuffer];
    va_list args;
    va_start(args, format);
    // A longer line is cut to 16383 bytes and still ends in a null, so it is logged in part; only
    // a formatting error, a negative result, drops the line.
    const int written = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (written < 0) return;
    eng::logLine(buffer);
}

eng::Ref<eng::String> Utility::itoccs(int value) { return eng::String::create(std::to_string(value)); }

eng::Ref<eng::String> Utility::ltoccs(long value) { return eng::String::create(std::to_string(value)); }

std::string Utility::itostdstr(uint32_t value) { return std::to_string(value); }

// The limit decides when to cut, but the result may be up to two bytes longer than it: "Alexander"
// with limit 5 keeps four bytes and gives "Alex...", seven bytes.
std::string Utility::limitText(std::string_view text, int limit) {
    if (limit < 0) limit = 0;
    if (text.size() <= static_cast<size_t>(limit)) return std::string(text);
    // Limit 0 is handled apart, because -1 turned into size_t would be huge and keep the whole
    // text.
    const size_t keep = limit > 0 ? characterBoundary(text, static_cast<size_t>(limit - 1)) : 0;
    return std::string(text.substr(0, keep)) + "...";
}

// Changes the string in place and returns the same one. In a text of blanks only, begin reaches
// the end, and the second loop stops at once instead of running below it.
std::string& Utility::trim(std::string& text) {
    size_t begin = 0;
    while (begin < text.size() && isTrimmed(text[begin]))
        ++begin;
    size_t end = text.size();
    while (end > begin && isTrimmed(text[end - 1]))
        --end;
    text = text.substr(begin, end - begin);
    return text;
}

std::string Utility::getFormattedName(std::string_view fullName) {
    const size_t blank = fullName.find(' ');
    if (blank == std::string_view::npos) return std::string(fullName);
    std::string result(fullName.substr(0, blank));
    const size_t next = blank + 1;
    // "John Smith" becomes "John S.", while "John S" has a single byte after the blank and becomes
    // "John". The subtraction can't wrap, as next is at most the size.
    if (fullName.size() - next >= 2) {
        result += ' ';
        result += fullName.substr(next, characterLength(fullName, next));
        result += '.';
    }
    return result;
}

bool Utility::isCharacter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool Utility::isNumber(char c) { return c >= '0' && c <= '9'; }

bool Utility::isValidEmail(const char* text) {
    if (!text || !isCharacter(text[0])) return false;
    const std::string_view email(text);
    const size_t at = email.rfind('@');
    const size_t dot = email.rfind('.');
    if (at == std::string_view::npos || dot == std::string_view::npos) return false;
    return dot > at && dot + 1 < email.size();
}

// Null means there were no friends to read; an empty array means that no entry was a dictionary
// with a "uid".
eng::Ref<eng::Array> Utility::getFriendsFbid(const eng::Array* friends) {
    if (!friends || friends->empty()) return nullptr;
    GLog("Collecting the ids of %zu friends", friends->count());
    auto ids = eng::Array::createWithCapacity(friends->count());
    for (const auto& item : *friends) {
        const auto* entry = eng::cast<eng::Dictionary>(item.get());
        if (!entry || entry->empty()) continue;
        if (auto* uid = entry->stringForKey("uid")) ids->addObject(eng::Ref<eng::Object>(uid));
    }
    GLog("Collected %zu friend ids", ids->count());
    return ids;
}

eng::Ref<eng::Array> Utility::getShuffledArrayFromArray(const eng::Array* array) {
    auto copy = eng::Array::create();
    if (!array) return copy;
    for (const auto& item : *array)
        copy->addObject(item);
    const size_t n = copy->count();
    // Makes as many random swaps as there are items, so nothing is lost or doubled. With an empty
    // array the loop never runs, and the remainder by n is never taken with 0.
    for (size_t i = 0; i < n; ++i) {
        const size_t a = eng::random().next() % n;
        const size_t b = eng::random().next() % n;
        copy->exchangeObjectAtIndex(a, b);
    }
    return copy;
}
