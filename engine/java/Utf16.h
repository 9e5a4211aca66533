#pragma once
// UTF-8 and UTF-16, as Java strings hold them. Java's own "modified UTF-8" would break characters beyond the first
// plane (emoji), so every text crosses as UTF-16. Malformed input becomes U+FFFD, never an error.

#include <string>
#include <string_view>

namespace eng::java {

std::u16string utf8ToUtf16(std::string_view utf8);
std::string utf16ToUtf8(std::u16string_view utf16);

}  // namespace eng::java
