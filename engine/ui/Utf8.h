#pragma once
// UTF-8 text as the text fields edit it: counted, cut and deleted by whole characters (code points), and typed or
// pasted text cleaned of broken sequences and control characters before it is kept.

#include <string>
#include <string_view>

namespace eng::utf8 {

/// The number of characters; a broken sequence counts as one each byte.
size_t length(std::string_view text);
/// The first `count` characters.
std::string_view prefix(std::string_view text, size_t count);
/// Removes the last character; false when the text is empty.
bool popBack(std::string& text);
/// Valid UTF-8 only, without control characters; line breaks and tabs become spaces.
std::string clean(std::string_view text);

}  // namespace eng::utf8
