#include "server/Text.h"

namespace gameserver::text {

namespace {
bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

/// The length of the well-formed character that starts at `i`, or 0.
std::size_t characterAt(std::string_view s, std::size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) return 1;
    std::size_t length = 0;
    char32_t point = 0;
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
        point = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        point = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        point = c & 0x07;
    } else {
        return 0;
    }
    if (i + length > s.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(s[i + k]);
        if (!isContinuation(next)) return 0;
        point = (point << 6) | (next & 0x3F);
    }
    const bool overlong = (length == 3 && point < 0x800) || (length == 4 && point < 0x10000);
    const bool surrogate = point >= 0xD800 && point <= 0xDFFF;
    if (overlong || surrogate || point > 0x10FFFF) return 0;
    return length;
}
}  // namespace

bool isUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t length = characterAt(s, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

bool everyTextIsUtf8(const Json::Value& value) {
    if (value.isString()) {
        const char* begin = nullptr;
        const char* end = nullptr;
        return !value.getString(&begin, &end) || isUtf8(std::string_view(begin, static_cast<std::size_t>(end - begin)));
    }
    if (value.isArray()) {
        for (const Json::Value& element : value)
            if (!everyTextIsUtf8(element)) return false;
        return true;
    }
    if (value.isObject()) {
        for (auto it = value.begin(); it != value.end(); ++it)
            if (!isUtf8(it.name()) || !everyTextIsUtf8(*it)) return false;
    }
    return true;
}

std::size_t characters(std::string_view s) {
    std::size_t count = 0;
    for (const char c : s)
        if (!isContinuation(static_cast<unsigned char>(c))) ++count;
    return count;
}

std::string firstCharacters(std::string_view s, std::size_t limit) {
    std::size_t i = 0;
    for (std::size_t kept = 0; i < s.size(); ++i) {
        if (isContinuation(static_cast<unsigned char>(s[i]))) continue;
        if (kept == limit) break;
        ++kept;
    }
    return std::string(s.substr(0, i));
}

}  // namespace gameserver::text
