/*
 * Reads untrusted record values strictly and writes them back as JSON arrays. The readers build on
 * one another: a member is looked up, its value parsed as an integer, then checked against a
 * range. A failure at any step comes back as an empty optional, so a caller has one case to
 * handle.
 */
#include "round/puzzles/RecordFields.h"

#include <algorithm>

const Json::Value& RecordFields::member(const Json::Value& record, std::string_view key) {
    // The lookup is only made on an object, since jsoncpp raises an error for other kinds. The
    // result refers into the record or to a static null, so it must not outlive the record.
    if (!record.isObject()) return Json::Value::nullSingleton();
    const Json::Value* found = record.find(key.data(), key.data() + key.size());
    return found ? *found : Json::Value::nullSingleton();
}

// Takes the sign off, checks the spelling, then builds the number digit by digit: "-120" goes
// through 1, 12 and 120 and returns -120.
std::optional<int> RecordFields::integerText(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    const std::string_view digits = negative ? text.substr(1) : text;
    // Nine digits reach at most 999999999, which fits a 32-bit int, so the loop below cannot
    // overflow.
    if (digits.empty() || digits.size() > 9) return std::nullopt;
    // With this and the next check a number has a single spelling: "0" passes, while "007" and
    // "-0" do not.
    if (digits.size() > 1 && digits.front() == '0') return std::nullopt;
    if (negative && digits == "0") return std::nullopt;
    int value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

std::optional<int> RecordFields::integer(const Json::Value& value) {
    if (value.isString()) {
        const char* begin = nullptr;
        const char* end = nullptr;
        // Reading by begin and end keeps the full length, so a zero byte inside the text is seen
        // and refused as a non-digit.
        if (!value.getString(&begin, &end)) return std::nullopt;
        return integerText(std::string_view(begin, static_cast<size_t>(end - begin)));
    }
    // A whole number within int; a fraction or a number out of range is none.
    if (value.isInt()) return value.asInt();
    return std::nullopt;
}

std::optional<int> RecordFields::integerIn(const Json::Value& record, std::string_view key, int low, int high) {
    const std::optional<int> value = integer(member(record, key));
    // A missing key has already become none here, because its null value is neither text nor a
    // number.
    if (!value || *value < low || *value > high) return std::nullopt;
    return value;
}

std::optional<std::string> RecordFields::text(const Json::Value& value) {
    if (!value.isString()) return std::nullopt;
    return value.asString();
}

std::optional<std::vector<int>> RecordFields::integers(const Json::Value& array, size_t minCount, size_t maxCount,
                                                       int low, int high) {
    // The size is checked before anything is reserved, so an overlong list costs no memory.
    if (!array.isArray() || array.size() < minCount || array.size() > maxCount) return std::nullopt;
    std::vector<int> values;
    values.reserve(array.size());
    for (const Json::Value& entry : array) {
        const std::optional<int> value = integer(entry);
        // One bad entry rejects the whole list; a partial list would shift the positions of the
        // later values.
        if (!value || *value < low || *value > high) return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

std::optional<std::vector<std::string>> RecordFields::texts(const Json::Value& array, size_t minCount,
                                                            size_t maxCount) {
    if (!array.isArray() || array.size() < minCount || array.size() > maxCount) return std::nullopt;
    std::vector<std::string> values;
    values.reserve(array.size());
    for (const Json::Value& entry : array) {
        if (!entry.isString()) return std::nullopt;
        values.push_back(entry.asString());
    }
    return values;
}

// Values of up to nine digits read back unchanged through integerText.
Json::Value RecordFields::decimalTexts(const std::vector<int>& values) {
    Json::Value array{Json::arrayValue};
    for (const int value : values)
        array.append(std::to_string(value));
    return array;
}

Json::Value RecordFields::textArray(const std::vector<std::string>& values) {
    Json::Value array{Json::arrayValue};
    for (const std::string& value : values)
        array.append(value);
    return array;
}

// Sorts its own copy, so the caller's order stays, and equal values become neighbours: 3, 1, 3
// turns into 1, 3, 3 and gives false. An empty list is distinct.
bool RecordFields::distinct(std::vector<int> values) {
    std::sort(values.begin(), values.end());
    return std::adjacent_find(values.begin(), values.end()) == values.end();
}
