#pragma once
// Text from outside is UTF-8: checked at the door, counted and cut in characters, never inside one.

#include <json/json.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace gameserver::text {

/// Well-formed UTF-8: no stray continuation bytes, overlong forms, surrogates or code points above U+10FFFF.
bool isUtf8(std::string_view text);
/// Every text of a parsed document, member names included, is well-formed UTF-8.
bool everyTextIsUtf8(const Json::Value& value);

/// Characters (code points) of well-formed UTF-8 text.
std::size_t characters(std::string_view text);
/// The first `limit` characters of the text, cut between two characters.
std::string firstCharacters(std::string_view text, std::size_t limit);

}  // namespace gameserver::text
