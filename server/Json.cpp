/*
 * Turns outside JSON text into Json::Value and back, and reads single members of a value
 * leniently, with a fallback in place of an error. Both parse and write use an instance kept per
 * thread, so callers need no lock. Text from a request's field goes through embedded, parseOutside
 * and parse; text that is not UTF-8 throws on the way, while plain bad JSON yields nothing. The
 * member readers test isObject first, since indexing an array or a number by key is an error in
 * JsonCpp, and index through a const reference, which yields null for a missing member and inserts
 * none.
 */
#include "server/Json.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <sstream>

#include "server/Text.h"

namespace gameserver::json {

namespace {
// Building a reader or writer costs more than most of the documents they handle: one of each per thread.
Json::CharReader& reader() {
    thread_local const std::unique_ptr<Json::CharReader> instance = [] {
        Json::CharReaderBuilder builder;
        builder["collectComments"] = false;
        builder["stackLimit"] = 64;
        // Text after the document fails the parse: {} x is refused instead of being read as an
        // empty object.
        builder["failIfExtra"] = true;
        return std::unique_ptr<Json::CharReader>{builder.newCharReader()};
    }();
    return *instance;
}

Json::StreamWriter& writer() {
    thread_local const std::unique_ptr<Json::StreamWriter> instance = [] {
        Json::StreamWriterBuilder builder;
        builder["indentation"] = "";
        builder["emitUTF8"] = true;
        return std::unique_ptr<Json::StreamWriter>{builder.newStreamWriter()};
    }();
    return *instance;
}
}  // namespace

std::optional<Json::Value> parse(const std::string& text) {
    Json::Value value;
    std::string errors;
    // The reader throws, rather than fails, on a document nested deeper than its stack limit.
    try {
        if (!reader().parse(text.data(), text.data() + text.size(), &value, &errors)) return std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return value;
}

std::string write(const Json::Value& value) {
    std::ostringstream out;
    writer().write(value, &out);
    return std::move(out).str();
}

std::string quoted(const std::string& text) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size() + 2);
    out.push_back('"');
    for (const char c : text) {
        // Bytes from 0x80 up are negative where char is signed; without the cast they would pass
        // the test below 0x20 and be escaped.
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out.push_back('\\');
            out.push_back(c);
        } else if (u < 0x20) {
            out += "\\u00";
            out.push_back(hex[u >> 4]);
            out.push_back(hex[u & 15]);
        } else {
            out.push_back(c);
        }
    }
    out.push_back('"');
    return out;
}

std::string text(const Json::Value& object, const char* key) {
    if (!object.isObject()) return {};
    const Json::Value& v = object[key];
    if (v.isString()) return v.asString();
    // JsonCpp counts a whole real in range as an Int64 too, so 5.0 gives "5".
    if (v.isInt64()) return std::to_string(v.asInt64());
    if (v.isUInt64()) return std::to_string(v.asUInt64());
    return {};
}

std::optional<std::int64_t> integer(const Json::Value& object, const char* key) {
    if (!object.isObject()) return std::nullopt;
    const Json::Value& v = object[key];
    if (v.isInt64()) return v.asInt64();
    // isDouble accepts integers as well, so an unsigned value past the int64 range arrives here
    // and the bound refuses it; 2.5 fails the floor test.
    if (v.isDouble()) {
        const double d = v.asDouble();
        if (std::isfinite(d) && std::floor(d) == d && std::fabs(d) < 9.0e15) return static_cast<std::int64_t>(d);
        return std::nullopt;
    }
    if (v.isString()) {
        const std::string s = v.asString();
        std::int64_t n = 0;
        const char* end = s.data() + s.size();
        const auto [p, ec] = std::from_chars(s.data(), end, n);
        // The whole text must be the number: "12x" stops before the end, " 12" and "+12" do not
        // parse, and too large a value sets ec.
        if (ec == std::errc{} && p == end && !s.empty()) return n;
    }
    return std::nullopt;
}

bool truth(const Json::Value& object, const char* key) {
    if (!object.isObject()) return false;
    const Json::Value& v = object[key];
    if (v.isBool()) return v.asBool();
    if (v.isNumeric()) return v.asDouble() != 0.0;
    if (v.isString()) {
        const std::string s = v.asString();
        // These are exact matches: "False" and "0.0" count as true.
        return !(s.empty() || s == "0" || s == "false");
    }
    return false;
}

Json::Value embedded(const Json::Value& object, const char* key) {
    if (!object.isObject() || !object[key].isString()) return Json::nullValue;
    return parseOutside(object[key].asString()).value_or(Json::Value{});
}

std::optional<Json::Value> parseOutside(const std::string& text) {
    auto value = parse(text);
    if (value && !text::everyTextIsUtf8(*value)) throw NotUtf8{};
    return value;
}

Json::Value array(const Json::Value& object, const char* key) {
    if (object.isObject() && object[key].isArray()) return object[key];
    return Json::Value{Json::arrayValue};
}

Json::Value object(const Json::Value& o, const char* key) {
    if (o.isObject() && o[key].isObject()) return o[key];
    return Json::Value{Json::objectValue};
}

Json::Value error(int code, const std::string& message) {
    Json::Value pair{Json::arrayValue};
    pair.append(code);
    Json::Value detail{Json::objectValue};
    detail["message"] = message;
    pair.append(detail);
    Json::Value reply{Json::objectValue};
    // The member starts as null, and append turns it into an array. Handlers look for it to tell a
    // refusal from a reply worth storing.
    reply["errors"].append(pair);
    return reply;
}

}  // namespace gameserver::json
