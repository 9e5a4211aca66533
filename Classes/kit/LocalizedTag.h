#pragma once
// What the localised node kinds make of their tag: an index into the numbered string table.

#include <optional>
#include <string>

#include "engine/scenefile/Property.h"
#include "support/LocalizationManager.h"

inline bool isLocalizedTag(const eng::Property& property) { return property.name() == "tag"; }

/// The table's entry for the tag; none when the index lies outside the table or the value is no whole number.
inline std::optional<std::string> localizedTagText(const eng::Property& property) {
    const std::optional<int> index = property.integer();
    return index ? LocalizationManager::getInstance()->getStrTableString(*index) : std::nullopt;
}
