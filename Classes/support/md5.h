#pragma once
// MD5 (RFC 1321) of a text: signs server requests and checks cache files.

#include <string>
#include <string_view>

/// 32 lower-case hexadecimal digits.
std::string md5(std::string_view text);
