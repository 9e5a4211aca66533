#include "engine/ui/Utf8.h"

namespace eng::utf8 {

namespace {
bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

/// The length of the valid sequence at `i`, or 0 when it is broken.
size_t sequenceAt(std::string_view text, size_t i) {
    const auto c = static_cast<unsigned char>(text[i]);
    size_t n = 0;
    char32_t code = 0;
    if (c < 0x80) return 1;
    if (c >= 0xC2 && c <= 0xDF) n = 2, code = c & 0x1F;
    if (c >= 0xE0 && c <= 0xEF) n = 3, code = c & 0x0F;
    if (c >= 0xF0 && c <= 0xF4) n = 4, code = c & 0x07;
    if (n == 0 || i + n > text.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        const auto b = static_cast<unsigned char>(text[i + k]);
        if (!continuation(b)) return 0;
        code = (code << 6) | (b & 0x3F);
    }
    // Overlong forms, surrogates and code points past U+10FFFF.
    if ((n == 3 && code < 0x800) || (n == 4 && code < 0x10000) || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return n;
}

/// The length of the character at `i`: a valid sequence, or one byte of a broken one.
size_t stepAt(std::string_view text, size_t i) {
    const size_t n = sequenceAt(text, i);
    return n ? n : 1;
}
}  // namespace

size_t length(std::string_view text) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); i += stepAt(text, i))
        ++count;
    return count;
}

std::string_view prefix(std::string_view text, size_t count) {
    size_t i = 0;
    for (; i < text.size() && count > 0; --count)
        i += stepAt(text, i);
    return text.substr(0, i);
}

bool popBack(std::string& text) {
    if (text.empty()) return false;
    // Walk from the start so that a broken tail loses one byte, a whole character all of its bytes.
    size_t last = 0;
    for (size_t i = 0; i < text.size(); i += stepAt(text, i))
        last = i;
    text.erase(last);
    return true;
}

std::string clean(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t n = sequenceAt(text, i);
        if (n == 0) {
            ++i;
            continue;
        }
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;  // a Windows line break is one break
            continue;
        }
        if (n == 1 && (c == '\n' || c == '\r' || c == '\t')) {
            out += ' ';
        } else if (n == 1 && (c < 0x20 || c == 0x7F)) {
            // other control characters are dropped
        } else if (n == 2 && c == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0) {
            // so are the C1 controls, U+0080 to U+009F
        } else {
            out.append(text.substr(i, n));
        }
        i += n;
    }
    return out;
}

}  // namespace eng::utf8
