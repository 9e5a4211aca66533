#pragma once
// The two guards between outside text and the places it could steer: an id that names a file or folder, and a
// segment or parameter of an address.

#include <string>
#include <string_view>

class SafePath {
public:
    /// False for an empty id, "." or "..", or one that holds a separator ('/' or '\\') or a NUL.
    static bool isSafeId(std::string_view id);
    /// Every byte outside the unreserved characters (letters, digits, "-", ".", "_", "~") as %XX; a segment made of
    /// dots only is encoded whole, so that it never reads as "." or "..".
    static std::string encodeSegment(std::string_view segment);
};
