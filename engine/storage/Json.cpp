/*
 * Wraps JsonCpp so that outside text gives plain results instead of exceptions. Text passes a size
 * check and a depth scan before the reader builds a value; member and element then step through
 * the tree, answering a shared null for what is absent, so calls can be chained and ended with a
 * typed reader. toValue and toDictionary call each other to turn a tree into engine objects, and
 * fromValue goes the other way.
 */
#include "engine/storage/Json.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <memory>

namespace eng::json {

namespace {

// The deepest nesting of arrays and objects, strings skipped; stops counting once past the limit.
bool withinDepth(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character too, so an escaped quote does not end the string and a
            // bracket after it is not counted.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

const Json::Value& nullValue() {
    // One static value, so the reference that member and element return for something absent stays
    // valid after the call.
    static const Json::Value none;
    return none;
}

}  // namespace

std::optional<Json::Value> parse(std::string_view text, const Limits& limits) {
    if (text.size() > limits.maxBytes || !withinDepth(text, limits.maxDepth)) return std::nullopt;
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    builder["allowComments"] = false;
    builder["failIfExtra"] = true;
    builder["allowSpecialFloats"] = false;
    // Slightly above the scan's limit, so nesting that the scan let through does not make the
    // reader throw.
    builder["stackLimit"] = limits.maxDepth + 2;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value value;
    std::string errors;
    try {
        if (!reader->parse(text.data(), text.data() + text.size(), &value, &errors)) return std::nullopt;
    } catch (const std::exception&) {
        // The reader signals some limits by throwing; to callers they are plain failures.
        return std::nullopt;
    }
    return value;
}

Json::Value parseOrNull(std::string_view text, const Limits& limits) {
    auto value = parse(text, limits);
    // A failure and the valid text null look the same here; parse tells them apart.
    return value ? std::move(*value) : Json::Value();
}

const Json::Value& member(const Json::Value& value, std::string_view key) {
    if (!value.isObject()) return nullValue();
    // Both ends are passed because a string_view need not end in a zero byte. JsonCpp's find
    // accepts only objects and null, hence the check above.
    const Json::Value* found = value.find(key.data(), key.data() + key.size());
    return found ? *found : nullValue();
}

const Json::Value& element(const Json::Value& value, Json::ArrayIndex index) {
    if (!value.isArray() || index >= value.size()) return nullValue();
    return value[index];
}

bool hasMember(const Json::Value& value, std::string_view key) {
    return value.isObject() && value.find(key.data(), key.data() + key.size()) != nullptr;
}

std::string asText(const Json::Value& value) {
    if (!value.isString()) return {};
    const char* begin = nullptr;
    const char* end = nullptr;
    value.getString(&begin, &end);
    return begin ? std::string(begin, end) : std::string();
}

long long asInt64(const Json::Value& value) {
    if (value.isInt64()) return value.asInt64();
    if (value.isUInt64()) return 0;  // above the signed range
    if (value.isDouble()) {
        const double d = std::trunc(value.asDouble());
        constexpr double lo = -9223372036854775808.0;
        // 2^63 itself is excluded: the largest signed value, 2^63 - 1, has no exact double, while
        // the lower bound has one. Casting a double beyond these bounds would be undefined. So 2.7
        // gives 2, -2.7 gives -2 and 1e30 gives 0.
        if (std::isfinite(d) && d >= lo && d < -lo) return static_cast<long long>(d);
    }
    return 0;
}

int asInt(const Json::Value& value) {
    const long long n = asInt64(value);
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return 0;
    return static_cast<int>(n);
}

double asDouble(const Json::Value& value) {
    // JsonCpp would convert true to 1; here a boolean counts as a mistyped value.
    if (value.isBool() || !value.isNumeric()) return 0;
    return value.asDouble();
}

bool asBool(const Json::Value& value) { return value.isBool() && value.asBool(); }

std::string write(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    builder["commentStyle"] = "None";
    return Json::writeString(builder, value);
}

Ref<Object> defaultScalar(const Json::Value& value) {
    switch (value.type()) {
        case Json::nullValue:
            return nullptr;
        case Json::stringValue:
            return String::create(asText(value));
        case Json::intValue:
            return String::create(std::to_string(value.asInt64()));
        case Json::uintValue:
            return String::create(std::to_string(value.asUInt64()));
        case Json::realValue:
            return String::create(fmt::format("{}", value.asDouble()));
        case Json::booleanValue:
            return String::create(value.asBool() ? "true" : "false");
        default:
            return nullptr;
    }
}

Ref<Object> toValue(const Json::Value& value, const ScalarConverter& scalar) {
    if (value.isObject()) return toDictionary(value, scalar);
    if (value.isArray()) {
        // Entries that convert to nothing are skipped and later ones move up, so the result can be
        // shorter than the source. With the default converter [1,null,3] gives two items, and 3
        // sits at index 1.
        auto array = Array::createWithCapacity(value.size());
        for (const auto& item : value)
            if (auto converted = toValue(item, scalar)) array->addObject(std::move(converted));
        return array;
    }
    return scalar(value);
}

Ref<Dictionary> toDictionary(const Json::Value& value, const ScalarConverter& scalar) {
    auto dictionary = Dictionary::create();
    if (!value.isObject()) return dictionary;
    for (auto it = value.begin(); it != value.end(); ++it) {
        const char* end = nullptr;
        const char* key = it.memberName(&end);
        if (auto converted = toValue(*it, scalar))
            dictionary->setObject(std::move(converted), std::string_view(key, end - key));
    }
    return dictionary;
}

Json::Value fromValue(const Object* value) {
    // A null pointer fails every cast and ends as JSON null. Numbers do not survive a round trip
    // through defaultScalar: 5 becomes a text and is written back as a string.
    if (auto* text = dynamic_cast<const String*>(value)) return Json::Value(text->value());
    if (auto* array = dynamic_cast<const Array*>(value)) {
        // Starting from an explicit array keeps an empty one as [] where a default value would be
        // null.
        Json::Value out(Json::arrayValue);
        for (const auto& item : *array)
            out.append(fromValue(item.get()));
        return out;
    }
    if (auto* dictionary = dynamic_cast<const Dictionary*>(value)) {
        Json::Value out(Json::objectValue);
        for (const auto& entry : *dictionary)
            out[entry.key] = fromValue(entry.value.get());
        return out;
    }
    return {};
}

}  // namespace eng::json
