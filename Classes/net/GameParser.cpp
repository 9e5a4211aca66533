/*
 * Converts between JSON trees and the engine's value objects, and holds the small readers on which
 * the game-list and sync parsers are built. Incoming text goes through parseOrNull, then
 * jsonToCCDict or jsonToCCObject, with scalarToText deciding how a leaf becomes text. Outgoing
 * values go through one of two recursive converters that differ only in how they treat an empty
 * dictionary, and then through the JSON writer. Unusable input moves along this path as a JSON
 * null, so the last step decides whether the caller sees an empty container or a null.
 */
#include "net/GameParser.h"

#include "engine/storage/Json.h"

namespace {

// Numbers pass through a 32-bit read, so 3.7 gives "3" and 3000000000 gives "0"; values that may
// be larger, such as timestamps, need wholeNumberText. The null result for other types is what
// leaves JSON nulls out of converted containers.
eng::Ref<eng::Object> scalarToText(const Json::Value& value) {
    switch (value.type()) {
        case Json::stringValue:
            return eng::String::create(eng::json::asText(value));
        case Json::booleanValue:
            return eng::String::create(value.asBool() ? "1" : "0");
        case Json::intValue:
        case Json::uintValue:
        case Json::realValue:
            return eng::String::create(std::to_string(eng::json::asInt(value)));
        default:
            return nullptr;
    }
}

}  // namespace

eng::Ref<eng::Object> GameParser::jsonToCCObject(const Json::Value& value) {
    return eng::json::toValue(value, scalarToText);
}

eng::Ref<eng::Dictionary> GameParser::jsonToCCDict(const Json::Value& value) {
    return eng::json::toDictionary(value, scalarToText);
}

eng::Ref<eng::Array> GameParser::jsonToCCArray(const Json::Value& value) {
    // With this check first, the cast below only meets an array, and callers can iterate the
    // result without a null test.
    if (!value.isArray()) return eng::Array::create();
    return eng::cast<eng::Array>(jsonToCCObject(value));
}

Json::Value GameParser::ccObjToJSONValue(const eng::Object* object) {
    if (auto* text = dynamic_cast<const eng::String*>(object)) return Json::Value(text->value());
    if (auto* array = dynamic_cast<const eng::Array*>(object)) {
        // An empty array gives a default-constructed value, which is JSON null and not [].
        if (array->empty()) return {};
        Json::Value out(Json::arrayValue);
        for (const auto& item : *array)
            out.append(ccObjToJSONValue(item.get()));
        return out;
    }
    // There is no test for emptiness here, so {"a": {}} keeps its inner {}; ccObjToJSON turns the
    // same input into {"a": null}.
    if (auto* dictionary = dynamic_cast<const eng::Dictionary*>(object)) {
        Json::Value out(Json::objectValue);
        for (const auto& entry : *dictionary)
            out[entry.key] = ccObjToJSONValue(entry.value.get());
        return out;
    }
    return {};
}

Json::Value GameParser::ccObjToJSON(const eng::Object* object) {
    if (auto* text = dynamic_cast<const eng::String*>(object)) return Json::Value(text->value());
    if (auto* array = dynamic_cast<const eng::Array*>(object)) {
        if (array->empty()) return {};
        Json::Value out(Json::arrayValue);
        for (const auto& item : *array)
            out.append(ccObjToJSON(item.get()));
        return out;
    }
    if (auto* dictionary = dynamic_cast<const eng::Dictionary*>(object)) {
        // The test runs at each level of the recursion, but a member that becomes null keeps its
        // key in the parent.
        if (dictionary->empty()) return {};
        Json::Value out(Json::objectValue);
        for (const auto& entry : *dictionary)
            out[entry.key] = ccObjToJSON(entry.value.get());
        return out;
    }
    return {};
}

std::string GameParser::dictionaryToJsonText(const eng::Dictionary* dictionary) {
    return eng::json::write(ccObjToJSON(dictionary));
}

std::string GameParser::convertToJson(const eng::Object* object) {
    // Without this return a null object would be written as the text "null" and a newline.
    if (!object) return {};
    return convertToJson(ccObjToJSONValue(object));
}

std::string GameParser::convertToJson(const Json::Value& value) { return eng::json::write(value) + "\n"; }

eng::Ref<eng::Dictionary> GameParser::getDictFromJSON(std::string_view text) {
    // Text that fails to parse arrives as JSON null, which jsonToCCDict turns into an empty
    // dictionary; callers test for emptiness to detect failure.
    return jsonToCCDict(eng::json::parseOrNull(text));
}

eng::Ref<eng::Object> GameParser::getCCObjectFromJSON(std::string_view text) {
    return jsonToCCObject(eng::json::parseOrNull(text));
}

eng::Ref<eng::Object> GameParser::parseInAppData(std::string_view text) { return getCCObjectFromJSON(text); }

eng::Ref<eng::Dictionary> GameParser::parseRandomUserData(std::string_view text) { return getDictFromJSON(text); }

int GameParser::getGameStatus(std::string_view status) {
    if (status == "00-INPROGRESS") return 1;
    if (status == "01-COMPLETED") return 2;
    if (status == "02-RESIGNED") return 3;
    return 0;
}

std::string GameParser::textOf(const Json::Value& value) {
    // Arrays, objects and null have no scalar text, so the cast yields null and the result is an
    // empty string.
    const auto text = eng::cast<eng::String>(scalarToText(value));
    return text ? text->value() : std::string();
}

std::string GameParser::wholeNumberText(const Json::Value& value) { return std::to_string(eng::json::asInt64(value)); }

bool GameParser::isTruthy(const Json::Value& value) {
    switch (value.type()) {
        case Json::booleanValue:
            return value.asBool();
        case Json::intValue:
        case Json::uintValue:
        case Json::realValue:
            // Compared as a double so that 0.5 counts as true; an integer read would cut it to 0.
            return value.asDouble() != 0;
        case Json::stringValue:
            return !eng::json::asText(value).empty();
        case Json::arrayValue:
        case Json::objectValue:
            return value.size() > 0;
        default:
            return false;
    }
}

eng::Ref<eng::Array> GameParser::integerTexts(const Json::Value& array) {
    auto out = eng::Array::create();
    // One text is added per element, so positions match the source: [10, 20.7] becomes "10", "20".
    for (const auto& item : array)
        out->addObject(eng::String::create(std::to_string(eng::json::asInt(item))));
    return out;
}

eng::Ref<eng::Dictionary> GameParser::embeddedObject(const Json::Value& value) {
    if (!value.isString()) return nullptr;
    const Json::Value parsed = eng::json::parseOrNull(eng::json::asText(value));
    // Null, unlike the empty dictionary of getDictFromJSON, lets callers leave the key out when
    // the text holds an array, a scalar or no JSON.
    return parsed.isObject() ? jsonToCCDict(parsed) : nullptr;
}
