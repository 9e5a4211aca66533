/*
 * Converts JSON text to engine dictionaries through scalar(), and engine values back to text
 * through toJson(). The two are not mirror images: numbers and booleans become strings on reading
 * and stay strings on writing, so true comes back out as "1" in quotes.
 */
#include "model/ModelJson.h"

#include "engine/storage/Json.h"

namespace model_json {

namespace {
eng::Ref<eng::Object> scalar(const Json::Value& value) {
    if (value.isNull()) return nullptr;
    if (value.isString()) return eng::String::create(value.asString());
    if (value.isBool()) return eng::String::create(value.asBool() ? "1" : "0");
    if (value.isNumeric()) return eng::String::create(std::to_string(eng::json::asInt(value)));
    return nullptr;
}

Json::Value toJson(const eng::Object* value) {
    if (const auto* text = dynamic_cast<const eng::String*>(value)) return Json::Value(text->value());
    if (const auto* array = dynamic_cast<const eng::Array*>(value)) {
        if (array->empty()) return Json::Value();
        Json::Value out(Json::arrayValue);
        for (const auto& item : *array)
            out.append(toJson(item.get()));
        return out;
    }
    if (const auto* dict = dynamic_cast<const eng::Dictionary*>(value)) {
        Json::Value out(Json::objectValue);
        for (const auto& entry : *dict)
            out[entry.key] = toJson(entry.value.get());
        return out;
    }
    // A null or an object of another type becomes JSON null, so its key or array place is kept.
    return Json::Value();
}
}  // namespace

eng::Ref<eng::Dictionary> objectFromText(std::string_view text) {
    const auto parsed = eng::json::parse(text);
    if (!parsed || !parsed->isObject()) return nullptr;
    return eng::json::toDictionary(*parsed, scalar);
}

eng::Ref<eng::Dictionary> dictFromText(std::string_view text) {
    // Here broken text and {} look the same; a caller that must tell them apart uses
    // objectFromText().
    auto dict = objectFromText(text);
    return dict ? dict : eng::Dictionary::create();
}

std::string toText(const eng::Object* value) {
    // Null gives an empty string without the closing newline, unlike an empty array, which gives
    // null and a newline.
    if (!value) return {};
    return eng::json::write(toJson(value)) + "\n";
}

}  // namespace model_json
