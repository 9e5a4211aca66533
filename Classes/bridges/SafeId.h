#pragma once
// pending: the shared helper of the path rule (support/), once it lands. An id from outside may name a file only
// when it is not empty, not "." or "..", and holds no separator and no NUL.

#include <string_view>

inline bool isSafeIdForPath(std::string_view id) {
    return !id.empty() && id != "." && id != ".." && id.find_first_of(std::string_view("/\\\0", 3)) == id.npos;
}
