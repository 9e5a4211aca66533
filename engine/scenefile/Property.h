#pragma once
// One property of a node as the scene file gives it. The typed readings check the value: a mistyped one becomes the
// file's error (naming the property and what it wants) and reads as none, so a loader can write
// `if (auto name = property.text()) sprite->setImage(*name);` and return true.

#include <json/value.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/scenefile/SceneBuild.h"

namespace eng {

class Property {
public:
    Property(std::string_view name, const Json::Value& value, Node* parent, SceneBuild& build)
        : m_name(name), m_value(value), m_parent(parent), m_build(build) {}

    std::string_view name() const { return m_name; }
    const Json::Value& value() const { return m_value; }
    /// The node the property's node will be added to; null for the file's root.
    Node* parent() const { return m_parent; }
    SceneBuild& build() const { return m_build; }

    std::optional<int> integer() const;
    std::optional<float> number() const;
    std::optional<bool> flag() const;
    std::optional<std::string> text() const;
    /// [x, y] in plain numbers (an anchor, a fraction).
    std::optional<Vec2> point() const;
    /// [x, y], each in points or as "N%" of the parent's width or height.
    std::optional<Vec2> position() const;
    /// [width, height], each in points or as "N%" of the parent's.
    std::optional<Size> size() const;
    /// A number for both axes, or [x, y].
    std::optional<Vec2> scale() const;
    /// [r, g, b] (0 to 255) or "#rrggbb".
    std::optional<Color3B> color() const;
    /// 0 to 255.
    std::optional<uint8_t> opacity() const;
    /// [x, y, width, height].
    std::optional<Rect> rect() const;
    /// One of `choices`; answers its index.
    std::optional<size_t> choice(std::initializer_list<std::string_view> choices) const;

    /// The owner's callback for the selector name this property holds; empty (and reported) when nobody has it.
    Handler<void(Object*)> menuSelector() const;
    ControlHandler controlSelector() const;

    /// Records that the value is not what the property wants; answers none for chaining.
    std::nullopt_t wrongType(std::string_view wanted) const;

private:
    Size parentSize() const;

    std::string_view m_name;
    const Json::Value& m_value;
    Node* m_parent;
    SceneBuild& m_build;
};

/// Reads a length in points or "N%" of `whole`; none when the value is neither.
std::optional<float> readLength(const Json::Value& value, float whole);

}  // namespace eng
