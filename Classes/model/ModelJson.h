#pragma once
// JSON as the model keeps it: engine values with every number as the decimal text of a 32-bit integer and booleans
// as "1" and "0"; written compactly with members in key order and a closing newline, as stored files and embedded
// request fields have it.

#include <string>
#include <string_view>

#include "engine/core/Values.h"

namespace model_json {

/// The members of a JSON object; an empty dictionary for any other text.
eng::Ref<eng::Dictionary> dictFromText(std::string_view text);
/// The members of a JSON object; null for any other text.
eng::Ref<eng::Dictionary> objectFromText(std::string_view text);
/// Dictionaries, arrays and texts; an empty array is written as null, an empty dictionary as {}.
std::string toText(const eng::Object* value);

}  // namespace model_json
