#pragma once
// JSON for every reader of outside data: parsing that never throws and refuses what is too deep or too large, typed
// readers that answer empty, 0 or false on a mistyped or missing value, compact writing with raw UTF-8 and members in
// byte order of their keys, and conversion to and from the engine's values.

#include <json/json.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Values.h"

namespace eng::json {

struct Limits {
    size_t maxBytes = 16 * 1024 * 1024;
    int maxDepth = 128;  // nested arrays and objects
};

/// The value of the text; none when it is not one JSON value (trailing text included) or exceeds the limits.
std::optional<Json::Value> parse(std::string_view text, const Limits& limits = {});
/// The same, answering null on failure.
Json::Value parseOrNull(std::string_view text, const Limits& limits = {});

/// The member of an object; null when the value is not an object or lacks it.
const Json::Value& member(const Json::Value& value, std::string_view key);
/// The element of an array; null when the value is not an array or the index is out of range.
const Json::Value& element(const Json::Value& value, Json::ArrayIndex index);
bool hasMember(const Json::Value& value, std::string_view key);

/// The characters of a string; empty for any other kind.
std::string asText(const Json::Value& value);
/// A number in range, a fraction cut off toward zero; 0 for any other kind or a number out of range.
int asInt(const Json::Value& value);
long long asInt64(const Json::Value& value);
/// Any number; 0 for any other kind.
double asDouble(const Json::Value& value);
/// A boolean; false for any other kind.
bool asBool(const Json::Value& value);

/// No blanks, raw UTF-8, members in byte order of their keys, no newline at the end.
std::string write(const Json::Value& value);

/// Turns a scalar (null, string, number or boolean) into an engine value; null leaves the entry out.
using ScalarConverter = std::function<Ref<Object>(const Json::Value&)>;
/// Strings as they are, integers in decimal, reals in their shortest exact form, booleans as "true" and "false",
/// null left out.
Ref<Object> defaultScalar(const Json::Value& value);

/// Objects become dictionaries (members in key order), arrays become arrays; entries whose conversion gives
/// nothing are left out. Null for a JSON null.
Ref<Object> toValue(const Json::Value& value, const ScalarConverter& scalar = defaultScalar);
/// The members of an object; an empty dictionary for anything else.
Ref<Dictionary> toDictionary(const Json::Value& value, const ScalarConverter& scalar = defaultScalar);

/// Texts become strings, arrays arrays and dictionaries objects (in key order, as JSON keeps them); anything else,
/// null included, becomes null.
Json::Value fromValue(const Object* value);

}  // namespace eng::json
