/*
 * Turns a JNI method signature into a list of kinds, checks arguments against it, and reads or
 * prints the values that travel through a call. Parsing walks the text with one shared position
 * that readType moves past each type. Argument checks and result readers match the held type
 * exactly and convert nothing. A signature has to be parsed before accepts can judge arguments.
 */
#include "engine/java/JavaValue.h"

namespace eng::java {

namespace {

// Reads one field type at `pos`; Unsupported for anything Value cannot carry.
Kind readType(std::string_view text, size_t& pos) {
    if (pos >= text.size()) return Kind::Unsupported;
    const char c = text[pos++];
    switch (c) {
        case 'V':
            return Kind::Void;
        case 'Z':
            return Kind::Boolean;
        case 'I':
            return Kind::Int;
        case 'F':
            return Kind::Float;
        case 'L': {
            const size_t end = text.find(';', pos);
            if (end == std::string_view::npos) {
                // With no closing semicolon the rest cannot be split into types, so the position
                // jumps to the end, which also stops the loop in parse.
                pos = text.size();
                return Kind::Unsupported;
            }
            const std::string_view name = text.substr(pos, end - pos);
            pos = end + 1;
            if (name == "java/lang/String") return Kind::Text;
            if (name == "java/util/Map" || name == "java/util/HashMap") return Kind::TextMap;
            return Kind::Unsupported;
        }
        case '[': {
            const size_t start = pos;
            // Reading the element moves the position past the whole array type, so parsing resumes
            // at the next parameter even when the array is refused. "[I" and an array of arrays
            // both end as Unsupported.
            const Kind element = readType(text, pos);
            return element == Kind::Text && text.substr(start, pos - start) == "Ljava/lang/String;" ? Kind::TextArray
                                                                                                    : Kind::Unsupported;
        }
        default:
            return Kind::Unsupported;
    }
}

}  // namespace

// "(ILjava/lang/String;)V" gives the parameters Int and Text, the result Void, and is usable.
Signature Signature::parse(std::string_view text) {
    Signature s;
    if (text.empty() || text.front() != '(') return s;
    size_t pos = 1;
    bool ok = true;
    while (pos < text.size() && text[pos] != ')') {
        const Kind kind = readType(text, pos);
        // A bad parameter is still recorded and parsing goes on; it only bars the signature from
        // being usable. Void is a result type and never a parameter.
        if (kind == Kind::Unsupported || kind == Kind::Void) ok = false;
        s.params.push_back(kind);
    }
    if (pos >= text.size()) return s;
    ++pos;
    s.result = readType(text, pos);
    // The position must have reached the end, so "()VV" is refused. Lists and maps can be passed
    // in but not returned.
    s.usable = ok && pos == text.size() && s.result != Kind::Unsupported && s.result != Kind::TextArray &&
               s.result != Kind::TextMap;
    return s;
}

// Numbers must match exactly: an int is refused where a float is expected. The variant's first
// alternative passes for text, lists and maps, but not for Boolean, Int or Float. Void and
// Unsupported fit nothing.
bool fits(Kind kind, const Value& value) {
    switch (kind) {
        case Kind::Boolean:
            return std::holds_alternative<bool>(value);
        case Kind::Int:
            return std::holds_alternative<int>(value);
        case Kind::Float:
            return std::holds_alternative<float>(value);
        case Kind::Text:
            return std::holds_alternative<std::string>(value) || value.index() == 0;
        case Kind::TextArray:
            return std::holds_alternative<TextList>(value) || value.index() == 0;
        case Kind::TextMap:
            return std::holds_alternative<TextMap>(value) || value.index() == 0;
        default:
            return false;
    }
}

bool Signature::accepts(const std::vector<Value>& args) const {
    if (!usable || args.size() != params.size()) return false;
    for (size_t i = 0; i < args.size(); ++i)
        if (!fits(params[i], args[i])) return false;
    return true;
}

// The fallback covers both a call that found no method and a result of another type; an int 1 is
// not read as true.
bool asBool(const std::optional<Value>& result, bool fallback) {
    if (result && std::holds_alternative<bool>(*result)) return std::get<bool>(*result);
    return fallback;
}

int asInt(const std::optional<Value>& result, int fallback) {
    if (result && std::holds_alternative<int>(*result)) return std::get<int>(*result);
    return fallback;
}

std::optional<std::string> asText(const std::optional<Value>& result) {
    if (result && std::holds_alternative<std::string>(*result)) return std::get<std::string>(*result);
    return std::nullopt;
}

std::string describe(const Value& value) {
    struct Writer {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int i) const { return std::to_string(i); }
        std::string operator()(float f) const {
            std::string s = std::to_string(f);
            // Trims the six decimals of to_string but keeps one digit after the point, so a float
            // stays distinct from an int: "2.500000" becomes "2.5" and "2.000000" becomes "2.0".
            while (s.size() > 1 && s.back() == '0' && s[s.size() - 2] != '.')
                s.pop_back();
            return s;
        }
        // Quotes inside the text are not escaped, so the output is for reading, not for parsing
        // back.
        std::string operator()(const std::string& s) const { return '"' + s + '"'; }
        std::string operator()(const TextList& list) const {
            std::string out = "[";
            for (size_t i = 0; i < list.size(); ++i)
                out += (i ? ", \"" : "\"") + list[i] + '"';
            return out + "]";
        }
        std::string operator()(const TextMap& map) const {
            std::string out = "{";
            for (size_t i = 0; i < map.size(); ++i)
                out += (i ? ", \"" : "\"") + map[i].first + "\": \"" + map[i].second + '"';
            return out + "}";
        }
    };
    return std::visit(Writer{}, value);
}

}  // namespace eng::java
