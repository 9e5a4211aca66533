#pragma once
// Reading and writing the values of question and answer records. Records come from other players' devices and from
// saves, so a reader never throws: a value of the wrong kind, or a number not written the way the game writes it,
// reads as none.

#include <json/json.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class RecordFields {
public:
    /// The member of an object; null when the value is not an object or lacks it.
    static const Json::Value& member(const Json::Value& record, std::string_view key);
    /// A decimal text as the game writes it ("-" only before a non-zero number, no leading zeros, at most nine
    /// digits) or a whole JSON number within the range of int.
    static std::optional<int> integer(const Json::Value& value);
    static std::optional<int> integerText(std::string_view text);
    /// The integer under the key, when it lies in [low, high].
    static std::optional<int> integerIn(const Json::Value& record, std::string_view key, int low, int high);
    /// A text value; none for any other kind.
    static std::optional<std::string> text(const Json::Value& value);

    /// The integers of an array of minCount to maxCount entries, each within [low, high]; none when any is not.
    static std::optional<std::vector<int>> integers(const Json::Value& array, size_t minCount, size_t maxCount, int low,
                                                    int high);
    /// The texts of an array of minCount to maxCount entries; none when any is not text.
    static std::optional<std::vector<std::string>> texts(const Json::Value& array, size_t minCount, size_t maxCount);

    /// An array of decimal texts.
    static Json::Value decimalTexts(const std::vector<int>& values);
    static Json::Value textArray(const std::vector<std::string>& values);
    /// True when no value occurs twice.
    static bool distinct(std::vector<int> values);
};
