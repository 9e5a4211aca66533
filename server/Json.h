#pragma once
// Reading outside JSON without surprises, and writing replies the way the client's own writer does.

#include <json/json.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace gameserver::json {

/// Parses one JSON document; none when the text is not JSON or nests deeper than a request can.
std::optional<Json::Value> parse(const std::string& text);

/// Thrown when a JSON text carried inside a request's field holds text that, escapes decoded, is not UTF-8: the whole
/// request is refused as a body that is not UTF-8 would be, rather than the field being taken as absent.
struct NotUtf8 : std::runtime_error {
    NotUtf8() : std::runtime_error("The body holds text that is not UTF-8") {}
};

/// The same for a JSON text that a request carries inside a field; throws `NotUtf8` when a text in it, escapes
/// decoded, is not UTF-8.
std::optional<Json::Value> parseOutside(const std::string& text);

/// Compact text with members in byte order of their keys and no trailing newline.
std::string write(const Json::Value& value);

/// A JSON string literal of the text: quotes, backslashes and control characters escaped, other bytes kept.
std::string quoted(const std::string& text);

/// The member as text: strings as they are, integers in decimal; empty for anything else or a missing member.
std::string text(const Json::Value& object, const char* key);

/// The member as a whole number: integers, whole reals and decimal texts; none otherwise.
std::optional<std::int64_t> integer(const Json::Value& object, const char* key);

/// The member as a truth value: true, a non-zero number or a text other than "", "0" and "false".
bool truth(const Json::Value& object, const char* key);

/// A JSON text held in a request's member, parsed as `parseOutside` does; null when it is absent or does not parse.
Json::Value embedded(const Json::Value& object, const char* key);

/// An array member, or an empty array when the member is missing or of another kind.
Json::Value array(const Json::Value& object, const char* key);

/// An object member, or an empty object.
Json::Value object(const Json::Value& object, const char* key);

/// The error reply of the protocol: {"errors": [[code, {"message": message}]]}.
Json::Value error(int code, const std::string& message);

}  // namespace gameserver::json
