/*
 * Two independent static functions with no shared state: one refuses a whole id, the other
 * rewrites text byte by byte and refuses nothing.
 */
#include "support/SafePath.h"

bool SafePath::isSafeId(std::string_view id) {
    if (id.empty() || id == "." || id == "..") return false;
    // The explicit length 3 keeps the NUL in the searched set; without it the view would end
    // before the NUL.
    return id.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::string SafePath::encodeSegment(std::string_view segment) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    const bool onlyDots = !segment.empty() && segment.find_first_not_of('.') == std::string_view::npos;
    std::string out;
    out.reserve(segment.size());
    for (const char c : segment) {
        // A plain char above 0x7F may be negative, and byte >> 4 would then index outside kHex.
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' || byte == '~' ||
                                (byte == '.' && !onlyDots);
        if (unreserved) {
            out.push_back(c);
        } else {
            // A space, 0x20, becomes "%20".
            out.push_back('%');
            out.push_back(kHex[byte >> 4]);
            out.push_back(kHex[byte & 0x0f]);
        }
    }
    return out;
}
