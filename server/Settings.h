#pragma once
// The shared settings file: the signing constant and the token salt that the game uses as well.

#include <optional>
#include <string>

namespace gameserver {

struct Settings {
    std::string signingConstant;
    std::string tokenSalt;
};

/// Reads the settings file; none (with a reason) when it is missing, unreadable or lacks the constant.
std::optional<Settings> readSettings(const std::string& path, std::string* error);

}  // namespace gameserver
