#pragma once
// What crosses into Java: the arguments and results of a static method, and its signature read as kinds.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace eng::java {

using TextList = std::vector<std::string>;
/// Key-value pairs in order; Java receives them as a java.util.HashMap of strings.
using TextMap = std::vector<std::pair<std::string, std::string>>;

/// One argument or result. Null stands for a void result and for a null Java string, so that none and the empty
/// text stay distinct.
using Value = std::variant<std::monostate, bool, int, float, std::string, TextList, TextMap>;

enum class Kind { Void, Boolean, Int, Float, Text, TextArray, TextMap, Unsupported };

/// A method signature such as "(Ljava/lang/String;Z)Z", read as the kinds that Value can carry.
struct Signature {
    std::vector<Kind> params;
    Kind result = Kind::Unsupported;
    /// False when the text is malformed or names a type that Value cannot carry.
    bool usable = false;

    static Signature parse(std::string_view text);
    /// Whether the arguments fit the parameters one to one.
    bool accepts(const std::vector<Value>& args) const;
};

/// Whether a value can stand for an argument of the kind (null fits a text, an array or a map: Java gets null).
bool fits(Kind kind, const Value& value);

// Readers of a call's outcome; none (no such method) and a mistyped result give the fallback.
bool asBool(const std::optional<Value>& result, bool fallback = false);
int asInt(const std::optional<Value>& result, int fallback = 0);
/// The text of a string result; none for a missing method, a null string or another kind.
std::optional<std::string> asText(const std::optional<Value>& result);

/// "a", 1, true ... as one line for logs and the driver's list of calls.
std::string describe(const Value& value);

}  // namespace eng::java
