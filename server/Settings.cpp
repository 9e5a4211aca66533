/*
 * Reads the whole file, parses it and takes two texts from it, giving the caller a reason at each
 * point where it can fail.
 */
#include "server/Settings.h"

#include <fstream>
#include <sstream>

#include "server/Json.h"

namespace gameserver {

std::optional<Settings> readSettings(const std::string& path, std::string* error) {
    // Binary mode hands the bytes to the parser without translating line ends.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read " + path;
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    const auto value = json::parse(text.str());
    if (!value || !value->isObject()) {
        if (error) *error = path + " is not a JSON object";
        return std::nullopt;
    }
    Settings s{json::text(*value, "signingConstant"), json::text(*value, "tokenSalt")};
    // An empty constant counts as a missing one. The token salt is not checked, so a file without
    // it is still accepted.
    if (s.signingConstant.empty()) {
        if (error) *error = path + " has no signingConstant";
        return std::nullopt;
    }
    return s;
}

}  // namespace gameserver
